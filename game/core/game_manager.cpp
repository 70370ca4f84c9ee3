/*
 * Carries a day from its paid start to its single result and turns the game's scene jumps into
 * load requests to the world. A clear or a loss first claims the current run by its scene id, then
 * passes to the day's overlays, the sound manager and the saved progress. A load that fails comes
 * back through the callback set in awake and leads to the level selection. The paid mark must be
 * set before the day's load is requested and cleared once the day runs, because a failure in
 * between returns the stamina.
 */
#include "game/core/persistent.h"
#include "game/core/game_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/reflect/registry.h"
#include "engine/scene/scene_files.h"
#include "engine/scene/world.h"
#include "game/core/data_manager.h"
#include "game/core/level_interfaces.h"
#include "game/core/sound_manager.h"

eng::Ref<GameManager> GameManager::instance;

void GameManager::awake() {
    // A later copy leaves here, before it could replace the callback that belongs to the first
    // one.
    if (!claimInstance(instance, this)) return;
    // The callback holds a reference instead of a bare this, so it can tell when the manager is
    // gone.
    eng::Ref<GameManager> self(this);
    eng::World::current().onSceneLoadFailed = [self](const std::string& scene) {
        if (self) self->sceneLoadFailed(scene);
    };
}

bool GameManager::dayHasScene(int day) const {
    // The range is tested before the list is indexed: day 1 reads index 0, and day 0 never gets as
    // far as the subtraction.
    return day >= 1 && day <= static_cast<int>(m_list_sSceneName.size()) &&
           eng::SceneFiles::sceneExists(m_list_sSceneName[static_cast<std::size_t>(day - 1)]);
}

void GameManager::startPaidFor() {
    startPaid_ = true;
}

// A scene on the way to a day that cannot be loaded (the day card, an unseen chapter comic, the day itself) would
// leave the player where they were, the start paid for and nothing started; the way out is the level selection,
// with the stamina the start took given back.
void GameManager::sceneLoadFailed(const std::string& scene) {
    const bool day = std::find(m_list_sSceneName.begin(), m_list_sSceneName.end(), scene) != m_list_sSceneName.end();
    // Failures unrelated to starting a day are ignored. With a paid start any scene counts, which
    // covers a comic shown on the way.
    if (!day && !startPaid_ && scene != kDayStartScene) return;
    backToLevelSelection("day " + std::to_string(m_selectedLevel) + " cannot be played: " +
                         (day ? "its scene " : "the scene on the way to it, ") + scene + ", did not load");
}

void GameManager::backToLevelSelection(const std::string& why) {
    eng::log(why + "; back to the level selection");
    // The 5 points go back only for a paid start, and clearing the mark right after keeps a second
    // failure from returning them again.
    if (startPaid_ && DataManager::instance) DataManager::instance->setTiLi(5);
    startPaid_ = false;
    // Set before the menu is requested, because the scene that loads next reads it to know where
    // the player came from.
    m_sceneType = SceneType::scenetype02;
    GoBackToMenu();
}

// Asking also claims: the first call in a run stores the scene id and returns false, and later
// calls with the same id return true. With id 7, a clear followed by a loss leaves only the clear.
// It relies on each load of a day getting a new id.
bool GameManager::resultAlreadyGiven(const char* what) {
    const int scene = eng::World::current().currentSceneId();
    if (scene == resultScene_) {
        eng::log(std::string(what) + ": this run of the day already has its result; ignored");
        return true;
    }
    resultScene_ = scene;
    return false;
}

void GameManager::hideAddTiLiButton() {
    if (eng::GameObject* btn = eng::World::current().find("BtnAddTiLi")) btn->setActive(false);
}

void GameManager::loseOverlayClosed() {
    // 0 stands for no result, so the next clear or loss in this same scene is accepted.
    resultScene_ = 0;
    // The button was deactivated by hideAddTiLiButton, so findAny is needed to reach it.
    if (eng::GameObject* btn = eng::World::current().findAny("BtnAddTiLi")) btn->setActive(true);
}

void GameManager::GameClear() {
    // Must come first: everything below, including the 5 points of stamina, may happen only once
    // per run.
    if (resultAlreadyGiven("GameClear")) return;
    hideAddTiLiButton();
    if (DayOverlays* overlays = findDayOverlays("GameClear")) overlays->GameClear();
    if (SoundManager::instance) SoundManager::instance->effect_Clear();
    if (DataManager::instance) {
        // Progress goes to the day chosen in LoadSceneWithNum and is stored even when no overlays
        // are found.
        DataManager::instance->ClearLevel(m_selectedLevel);
        DataManager::instance->setTiLi(5);
    }
    eng::log("result: clear " + std::to_string(m_selectedLevel));
}

void GameManager::GameLose(std::int32_t level, std::int32_t story) {
    if (resultAlreadyGiven("GameLose")) return;
    hideAddTiLiButton();
    // The achievement is unlocked before the overlay opens, so whatever the overlay reads from the
    // store is already up to date.
    if (DataManager::instance) DataManager::instance->AchievementUnlockByLevelAndStory(level, story);
    if (DayOverlays* overlays = findDayOverlays("GameLose")) overlays->GameLose(level, story);
    if (SoundManager::instance) SoundManager::instance->effect_Lose();
    eng::log("result: lose " + std::to_string(level) + "-" + std::to_string(story));
}

void GameManager::GameTips(const std::string& c_text) {
    if (DayOverlays* overlays = findDayOverlays("GameTips")) overlays->setTipText(c_text);
}

void GameManager::configImgWindow(int index) {
    if (DayOverlays* overlays = findDayOverlays("configImgWindow")) overlays->configImgWindow(index);
}

void GameManager::LoadSceneWithNum(int c_iNum) {
    // Stored before the load is requested, since sceneLoadFailed names this day if the load fails
    // and GameClear credits it.
    m_selectedLevel = c_iNum;
    if (c_iNum < 1 || c_iNum > static_cast<int>(m_list_sSceneName.size())) {
        eng::log("LoadSceneWithNum: no day scene " + std::to_string(c_iNum));
        return;
    }
    eng::World::current().requestSceneLoad(m_list_sSceneName[static_cast<std::size_t>(c_iNum - 1)]);
}

// Leaves m_selectedLevel alone, so a comic shown on the way to a day does not lose the chosen day.
void GameManager::LoadSpineSceneWithNum(int c_iNum) {
    if (c_iNum < 1 || c_iNum > static_cast<int>(m_list_sSpineSceneName.size())) {
        eng::log("LoadSpineSceneWithNum: no comic scene " + std::to_string(c_iNum));
        return;
    }
    eng::World::current().requestSceneLoad(m_list_sSpineSceneName[static_cast<std::size_t>(c_iNum - 1)]);
}

void GameManager::GoBackToMenu() {
    eng::World::current().requestSceneLoad("01_MenuScene");
}
void GameManager::GoBackToAboutUS() {
    eng::World::current().requestSceneLoad("00_TheAboutUsScene");
}
void GameManager::GoToEnd() {
    eng::World::current().requestSceneLoad("00_OpenSceneSpine02");
}
void GameManager::GoToEnd02() {
    eng::World::current().requestSceneLoad("00_OpenSceneSpine03");
}

// The result id and the paid mark are not registered; they are state of the current run only.
ENG_REGISTER(GameManager, Component, t) {
    t.field("m_list_sSceneName", &GameManager::m_list_sSceneName)
        .field("m_list_sSpineSceneName", &GameManager::m_list_sSpineSceneName)
        .field("m_selectedLevel", &GameManager::m_selectedLevel)
        .field("m_DragState", &GameManager::m_DragState)
        .field("m_sceneType", &GameManager::m_sceneType)
        .field("mSceneOfLast", &GameManager::mSceneOfLast);
}
