// The three-reel arcade machine: the lever starts the reels, each reel steps once a frame and stops by itself after
// a drawn number of steps, and when reel 3 stops the machine checks the three middle pictures; three of a kind
// blink, play the win sounds and post "ThreeSameHandle" from reel 1's middle picture. The button switches to manual
// play, where a tap on a picture steps its reel once.
#pragma once
#include <cstdint>
#include <string>

#include "engine/scene/component.h"
#include "game/objects/tappable.h"
#include "engine/scene/game_object.h"
#include "game/core/notification.h"

class OBJanniuController;

// One picture on a reel.
class LineItemController : public Tappable {
    ENG_COMPONENT(LineItemController)
  public:
    enum class ItemContent : int { itemDog = 0, itemCat = 1, itemDashu = 2, itemBomb = 3 };
    static const char* contentName(ItemContent c);  // "itemDog" …
    static const char* clipOf(ItemContent c);       // "dog" …

    eng::Ref<eng::GameObject> OBJyouxiji;
    std::string whichLine;  // "LineItemClicked01" … the reel it belongs to
    ItemContent m_itemContent = ItemContent::itemDog;

    void start() override;
    void onTap() override;
    bool takesTaps() const override;
    void changeContent(int c_itemContent);
    void changetoNextState();
};

class OBJyouxijiController : public eng::Component {
    ENG_COMPONENT(OBJyouxijiController)
  public:
    static constexpr int kStepsFrom = 60, kStepsTo = 80;  // drawn in [60, 80)
    static constexpr int kReel2Extra = 40, kReel3Extra = 80;
    static constexpr float kWinSoundDelay = 0.8f;

    eng::Ref<eng::GameObject> OBJanniu;
    eng::Ref<eng::GameObject> OBJyaogan;
    eng::Ref<eng::GameObject> OBJLine01;
    eng::Ref<eng::GameObject> OBJLine02;
    eng::Ref<eng::GameObject> OBJLine03;
    int randtime01 = -1, randtime02 = -1, randtime03 = -1;
    bool controllFlag01 = false, controllFlag02 = false, controllFlag03 = false;

    void start() override;
    void update() override;

    void LineItemClicked01(const Notification& note);
    void LineItemClicked02(const Notification& note);
    void LineItemClicked03(const Notification& note);
    void shakeYaogan(const Notification& note);
    void resetRandomNum();
    void checkResult();
    void blink(LineItemController* item);

    // The picture in place `index` (0 to 2) of reel `reel` (1 to 3), or none.
    LineItemController* pictureOf(int reel, int index) const;
    bool manualMode() const;

  private:
    void stepReel(int reel);
};

// The lever.
class OBJyaoganController : public Tappable {
    ENG_COMPONENT(OBJyaoganController)
  public:
    eng::Ref<eng::GameObject> OBJyouxiji;

    void onTap() override;
    bool takesTaps() const override;
    void hitObjState();
};

// The manual-play button.
class OBJanniuController : public Tappable {
    ENG_COMPONENT(OBJanniuController)
  public:
    eng::Ref<eng::GameObject> OBJyouxiji;
    bool shoudongFlag = false;

    void onTap() override;
    bool takesTaps() const override;
    void hitObjState();
    void setAnniuDown();
    void setAnniuUp();
};
