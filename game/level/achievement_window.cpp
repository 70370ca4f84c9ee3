/*
 * Fills the achievement window for one index in a single config() call. The data source is looked
 * up afresh on each call; when none is found, the text table and the save stand in for it. The
 * widgets are written last, by the same code for both cases, and an unbound one is skipped.
 */
#include "game/level/achievement_window.h"

#include <cstdio>

#include "engine/core/log.h"
#include "engine/reflect/registry.h"
#include "engine/scene/world.h"
#include "game/core/data_manager.h"
#include "game/core/localization.h"

AchievementSource* findAchievementSource() {
    AchievementSource* found = nullptr;
    eng::World::current().forEachObject([&](eng::GameObject* go) {
        // The walk goes on over the remaining objects, but the first match is kept.
        if (!found && go->persistent())
            if (auto* s = go->getComponent<AchievementSource>()) found = s;
    });
    return found;
}

void configImgWindowController::config(int index) {
    std::string text, picture;
    bool isNew = false;
    if (const AchievementSource* source = findAchievementSource()) {
        text = source->achievementText(index);
        picture = source->achievementPicture(index);
        isNew = source->isStoryNew(index);
    } else {
        char key[32];
        // Pads to three digits: index 7 gives AchieveInfo_007.
        std::snprintf(key, sizeof key, "AchieveInfo_%03d", index);
        text = LocalizationManager::GetInstance().GetValue(key);
        // New means still locked in the save, so fill the window before the achievement is
        // recorded as unlocked.
        isNew = DataManager::instance &&
                DataManager::instance->getAchievementStateByIndex(index) == DataManager::instance->m_sAchievementLocked;
        eng::log("configImgWindowController: no achievement data; achievement " + std::to_string(index) +
                 " shows no picture");
    }
    if (mText) mText->setText(text);
    // An empty picture path leaves the image as it is. The native size is taken after the sprite
    // is set, since it depends on it.
    if (mImage && !picture.empty()) {
        mImage->setSprite(picture);
        mImage->setNativeSize();
    }
    if (mNewImage) mNewImage->gameObject()->setActive(isNew);
}

ENG_REGISTER(configImgWindowController, Component, t) {
    t.field("mText", &configImgWindowController::mText)
        .field("mImage", &configImgWindowController::mImage)
        .field("mNewImage", &configImgWindowController::mNewImage)
        .handler("config", &configImgWindowController::config);
}

ENG_REGISTER(GameLoseItemController, Component, t) {
    t.field("mImage", &GameLoseItemController::mImage)
        .field("mTipKey", &GameLoseItemController::mTipKey)
        .field("mNew", &GameLoseItemController::mNew);
}
