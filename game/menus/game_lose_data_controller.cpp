/*
 * Serves the picture and description of an achievement by an index that starts at 1. awake()
 * claims the shared instance and gives DataManager its lookup function; start() builds the
 * descriptions, and update() builds them again whenever the localization generation changes.
 */
#include "game/menus/game_lose_data_controller.h"

#include <cstdio>

#include "engine/core/log.h"
#include "engine/reflect/registry.h"
#include "game/core/data_manager.h"
#include "game/core/localization.h"
#include "game/menus/achieve_and_lose_manager.h"
#include "game/core/persistent.h"

eng::Ref<GameLoseDataController> GameLoseDataController::instance;

void GameLoseDataController::awake() {
    claimInstance(instance, this);
    // The lambda captures nothing, so it does not depend on this component's lifetime.
    DataManager::achieveIndexOfLoseStory = [](const std::string& key) {
        return AchieveAndLoseManager::GetInstance().GetValue(key);
    };
}

void GameLoseDataController::start() {
    initAllAchieveKey();
}

void GameLoseDataController::update() {
    if (textsGeneration_ != LocalizationManager::GetInstance().generation()) initAllAchieveKey();
}

void GameLoseDataController::initAllAchieveKey() {
    allAchieveKey.clear();
    const LocalizationManager& texts = LocalizationManager::GetInstance();
    textsGeneration_ = texts.generation();
    // The picture list sets how many descriptions there are, which keeps both lists the same
    // length. Number 7 asks for the key "AchieveInfo_007".
    for (std::size_t i = 1; i <= allAchievePic.size(); ++i) {
        char key[32];
        std::snprintf(key, sizeof key, "AchieveInfo_%03zu", i);
        allAchieveKey.push_back(texts.GetValue(key));
    }
}

bool GameLoseDataController::isStoryNew(int index) const {
    return DataManager::instance &&
           DataManager::instance->getAchievementStateByIndex(index) == DataManager::instance->m_sAchievementLocked;
}

namespace {
std::string entry(const std::vector<std::string>& list, int index, const char* what) {
    // Index 1 reads list[0]. Zero, negative numbers and anything past the end are logged and give
    // an empty string, so callers must expect one.
    if (index < 1 || index > static_cast<int>(list.size())) {
        eng::log(std::string("GameLoseDataController: no ") + what + " for achievement " + std::to_string(index));
        return {};
    }
    return list[static_cast<std::size_t>(index - 1)];
}
}  // namespace

std::string GameLoseDataController::pictureOf(int index) const {
    return entry(allAchievePic, index, "picture");
}
std::string GameLoseDataController::descriptionOf(int index) const {
    return entry(allAchieveKey, index, "description");
}

ENG_REGISTER(GameLoseDataController, Component, t) {
    t.field("allAchievePic", &GameLoseDataController::allAchievePic);
}
