// The achievement window inside the lose overlay: the description and picture of the achievement a lose story
// unlocked, with a new-mark the first time. GameLoseItemController marks one achievement entry in a scene; it has
// no behaviour of its own.
#pragma once
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/ui/graphics.h"

// What the window asks of the achievement data (the persistent lose-data manager of the menus implements it).
// Without one the window still shows the description from the text table and the new-mark from the save.
class AchievementSource {
public:
    virtual ~AchievementSource() = default;
    virtual std::string achievementText(int index) const = 0;     // the description of achievement index (1-based)
    virtual std::string achievementPicture(int index) const = 0;  // its picture under assets/sprites/
    virtual bool isStoryNew(int index) const = 0;                 // still locked
};

// The live achievement data on a persistent object, or null.
AchievementSource* findAchievementSource();

class configImgWindowController : public eng::Component {
    ENG_COMPONENT(configImgWindowController)
public:
    eng::Ref<eng::Text> mText;
    eng::Ref<eng::Image> mImage;
    eng::Ref<eng::Image> mNewImage;

    void config(int index);
};

class GameLoseItemController : public eng::Component {
    ENG_COMPONENT(GameLoseItemController)
public:
    eng::Ref<eng::Image> mImage;
    std::string mTipKey;
    eng::Ref<eng::GameObject> mNew;
};
