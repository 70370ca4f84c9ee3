/*
 * Reads the achievement list from DataManager at each refresh and shows it as a red dot and a
 * number. Neither component refreshes by itself; both wait for a call to their registered handler.
 * Entries are compared with DataManager's own state strings, and the count is also written back to
 * it.
 */
#include "game/menus/achievement_badges.h"

#include <algorithm>

#include "engine/reflect/registry.h"
#include "engine/scene/game_object.h"
#include "engine/ui/graphics.h"
#include "game/core/data_manager.h"

void btnAchievementRedPointController::updateRedPoint() {
    setPointByBool(isHaveNewAchievementByLevelAndStory());
}

bool btnAchievementRedPointController::isHaveNewAchievementByLevelAndStory() {
    // Without data nothing counts as new, so the dot is turned off.
    if (!DataManager::instance) return false;
    const auto list = DataManager::instance->getachievementList();
    const std::string& fresh = DataManager::instance->m_sAchievementUnLockedNew;
    return std::any_of(list.begin(), list.end(), [&](const dataAchievement& a) { return a.v_ste == fresh; });
}

void btnAchievementRedPointController::setPointByBool(bool bflag) {
    // The dot is hidden through its alpha and the object stays active. The colour is set whole, so
    // a tint given elsewhere is lost.
    if (auto* image = gameObject()->getComponent<eng::Image>()) image->color = eng::Color(1, 0, 0, bflag ? 1.0f : 0.0f);
}

void lblAchievementNumController::updateAchievementNum() {
    const int n = getTheUnlockedAchievementNumByLevelAndStory();
    if (auto* text = gameObject()->getComponent<eng::Text>()) text->setText(std::to_string(n));
}

int lblAchievementNumController::getTheUnlockedAchievementNumByLevelAndStory() {
    if (!DataManager::instance) return 0;
    DataManager& dm = *DataManager::instance;
    const auto list = dm.getachievementList();
    // New and already read entries both count as unlocked: two new, three read and ten locked ones
    // give 5.
    const int n = static_cast<int>(std::count_if(list.begin(), list.end(), [&](const dataAchievement& a) {
        return a.v_ste == dm.m_sAchievementUnLockedNew || a.v_ste == dm.m_sAchievementUnLockedReaded;
    }));
    // Refreshing the label also updates this shared total, which therefore holds the result of the
    // latest count.
    dm.AllAchievementNum = n;
    return n;
}

ENG_REGISTER(btnAchievementRedPointController, Component, t) {
    t.handler("updateRedPoint", &btnAchievementRedPointController::updateRedPoint);
}
ENG_REGISTER(lblAchievementNumController, Component, t) {
    t.handler("updateAchievementNum", &lblAchievementNumController::updateAchievementNum);
}
