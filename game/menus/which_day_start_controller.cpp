/*
 * Fills in the day card from GameManager's selected level and then leaves the scene. The cover has
 * two ways out, a delayed call queued at its start and a pointer press polled in its update. Both
 * end in loadDay, which reads the selected level afresh and picks the next scene.
 */
#include "game/menus/which_day_start_controller.h"

#include "engine/core/time.h"
#include "engine/platform/input.h"
#include "engine/reflect/registry.h"
#include "engine/tween/tween.h"
#include "game/core/game_manager.h"
#include "game/core/sound_manager.h"
#include "game/menus/tip_image_controller.h"

void WhichDayStartController::start() {
    if (SoundManager::instance) SoundManager::instance->bmgSourcePlay();
    setDay();
    if (m_tipsImage && GameManager::instance)
        if (auto* tip = m_tipsImage->getComponent<TipImageController>())
            tip->changeTheImage(GameManager::instance->m_selectedLevel);
}

void WhichDayStartController::setDay() {
    // Without a GameManager the text is left as it was.
    if (m_whichday && GameManager::instance)
        m_whichday->setText(std::to_string(GameManager::instance->m_selectedLevel));
}

void imgMengbanController::start() {
    shownAt_ = eng::Time::time();
    if (mTapHint) mTapHint->setActive(false);
    // The callback runs after start has returned, so it captures a reference it can test instead
    // of a bare this.
    eng::Ref<imgMengbanController> self(this);
    eng::tw::delayedCall(
        kShowTime,
        [self] {
            if (self) self->loadDay();
        },
        gameObject());
}

void imgMengbanController::update() {
    // At 0.5 s, below kTapAfter, this returns before the pointers are read.
    if (leaving_ || eng::Time::time() - shownAt_ < kTapAfter) return;
    if (mTapHint && !mTapHint->activeSelf()) mTapHint->setActive(true);
    for (const eng::PointerState& p : eng::Input::current().pointers())
        if (p.down) {
            loadDay();
            return;
        }
}

void imgMengbanController::loadDay() {
    if (leaving_) return;
    // Set before any scene is requested, so a tap and the timer cannot both request one.
    leaving_ = true;
    // Only the number is looked at: the day's state is not. A replay from the ending day comes here with day 0, or
    // with day 41 once the last day's next has played the last comic: no day card can open those.
    GameManager* gm = GameManager::instance.get();
    if (!gm) return;
    // The cast keeps the comparison signed; with 40 scene names, days 1 to 40 load.
    if (gm->m_selectedLevel < 1 || gm->m_selectedLevel > static_cast<int>(gm->m_list_sSceneName.size()))
        gm->backToLevelSelection("the day card has no day " + std::to_string(gm->m_selectedLevel));
    else
        gm->LoadSceneWithNum(gm->m_selectedLevel);
}

ENG_REGISTER(WhichDayStartController, Component, t) {
    t.field("m_whichday", &WhichDayStartController::m_whichday)
        .field("m_tipsImage", &WhichDayStartController::m_tipsImage);
}
ENG_REGISTER(imgMengbanController, Component, t) {
    t.field("mTapHint", &imgMengbanController::mTapHint);
}
