// The trash can beside the inventory bar. It opens while a drag icon comes within `mfflag` of it; an item released
// over the open can asks the yes/no question: yes throws the item away for good, no puts it into the scene where it
// was let go (from where it comes back to the bar if it touches nothing).
#pragma once
#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "game/core/notification.h"

class ImageItemPackageController;

class ImgLajitongController : public eng::Component {
    ENG_COMPONENT(ImgLajitongController)
public:
    enum class ImgLajitongState : int { lajitong_close = 0, lajitong_open = 1 };

    eng::Ref<eng::GameObject> mDragingItem;  // the icon of the drag in progress
    eng::Vec2 mSelf, mItem;                  // last measured positions of the can and of the icon
    float mDistance = 0;
    eng::Ref<eng::GameObject> mGameMenu;
    float mfflag = 2.0f;  // open distance, world units
    std::string mImgLajitongOpen = "ui/lajitong_open.svg";
    std::string mImgLajitongClose = "ui/lajitong_close.svg";
    ImgLajitongState mImgLajitongState = ImgLajitongState::lajitong_close;

    void start() override;
    void update() override;

    void onDragingItemLoaded(const Notification& note);
    void onDropYes(const Notification& note);
    void onDropNo(const Notification& note);
    static float getDistance(eng::Vec2 startPoint, eng::Vec2 endPoint);

private:
    void showPicture(const std::string& sprite);
    ImageItemPackageController* bar() const;
};
