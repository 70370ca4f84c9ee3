/*
 * Fills in the level selection from saved progress. Each panel maps position i in mBtnList to day
 * firstDay_ + i, so the order of the buttons matters; on start it first refreshes the skipped-day
 * marks and then picks the day to preview. The progress label works apart from the panels,
 * counting cleared days when enabled and again when the language generation changes.
 */
#include "game/menus/chapter_panels.h"

#include "engine/reflect/registry.h"
#include "engine/ui/graphics.h"
#include "game/core/cleared_days.h"
#include "game/core/data_manager.h"
#include "game/core/localization.h"
#include "game/menus/level_button_state_controller.h"

void ChapterPanelBase::start() {
    updateRedPoint();
    previewNextDay();
}

// Walks from the last button down and stops at the first one whose day has the strPass state,
// which gives the highest such day. In a panel starting at 21, index 4 is day 25. The i-- > 0 form
// keeps the unsigned index from wrapping and skips an empty list. If no day matches, no preview is
// requested.
void ChapterPanelBase::previewNextDay() {
    if (!DataManager::instance) return;
    for (std::size_t i = mBtnList.size(); i-- > 0;) {
        const int day = firstDay_ + static_cast<int>(i);
        auto* button = mBtnList[i] ? mBtnList[i]->getComponent<LevelButtonStateController>() : nullptr;
        if (button && DataManager::instance->getLevelState(day) == DataManager::instance->strPass) {
            button->showPreview(day);
            return;
        }
    }
}

void ChapterPanelBase::updateRedPoint() {
    if (!DataManager::instance) return;
    const std::vector<dataTips> tips = DataManager::instance->getTipsList();  // read once for the whole panel
    for (std::size_t i = 0; i < mBtnList.size(); ++i) {
        eng::GameObject* button = mBtnList[i].get();
        eng::Transform* mark = button ? button->transform()->child(2) : nullptr;
        if (!mark) continue;
        // Hidden first, so a repeated call also clears a mark that no longer applies. Days count
        // from 1 and the list from 0: day 21 reads tips[20], and a day beyond the list stays
        // unmarked.
        mark->gameObject()->setActive(false);
        const std::size_t day = static_cast<std::size_t>(firstDay_) + i;
        if (day >= 1 && day <= tips.size() && tips[day - 1].v_tips == -1) mark->gameObject()->setActive(true);
    }
}

ENG_REGISTER(chapter01PanelController, Component, t) {
    t.field("mBtnList", &chapter01PanelController::mBtnList);
}
ENG_REGISTER(chapter02PanelController, Component, t) {
    t.field("mBtnList", &chapter02PanelController::mBtnList);
}
ENG_REGISTER(chapter03PanelController, Component, t) {
    t.field("mBtnList", &chapter03PanelController::mBtnList);
}
ENG_REGISTER(HelpPanelController, Component, t) {
    t.field("mBtnList", &HelpPanelController::mBtnList);
}
void ChapterProgressLabel::onEnable() {
    auto* text = gameObject()->getComponent<eng::Text>();
    if (!text) return;
    int cleared = 0;
    // Each cleared day adds 1. With firstDay 21 the loop covers days 21 to 40.
    for (int day = firstDay; day < firstDay + kDays; ++day) cleared += ClearedDays::isCleared(day);
    const LocalizationManager& lm = LocalizationManager::GetInstance();
    text->setText(LocalizationManager::withNumber(lm.GetValue("MenuChapterProgress"), cleared));
    language_ = lm.generation();
}

// onEnable stores the generation it used, so the recount runs once per language change rather than
// on each update.
void ChapterProgressLabel::update() {
    if (language_ != LocalizationManager::GetInstance().generation()) onEnable();
}

ENG_REGISTER(ChapterProgressLabel, Component, t) {
    t.field("firstDay", &ChapterProgressLabel::firstDay);
}
ENG_REGISTER(imageChapterController, Component, t) {
    t.field("mSpriteList", &imageChapterController::mSpriteList);
}
