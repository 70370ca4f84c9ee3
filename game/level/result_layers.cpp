/*
 * Carries out what the buttons of the clear, lose and pause overlays do. The three share the
 * helpers at the top, which request the day-start scene, lead back to the stage list, or charge
 * stamina before a replay. Which day is meant is held in GameManager's m_selectedLevel, so going
 * on to another day means changing that number as well as requesting the scene. The pause overlay
 * can put a question in between: ask() stores the pending action in asked_, and a yes takes it out
 * again and passes it to act().
 */
#include "game/level/result_layers.h"

#include <string>

#include "engine/core/log.h"
#include "engine/reflect/registry.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/core/localization.h"
#include "game/core/notification_center.h"
#include "game/core/sound_manager.h"

namespace {
const char* const kDayStartScene = "01_WhichDayStartScene";

void buttonSound() {
    if (SoundManager::instance) SoundManager::instance->effect_btnSource();
}

void loadDayStart() {
    eng::World::current().requestSceneLoad(kDayStartScene);
}

// Without a GameManager only the log line is written. The scene type is assigned after
// GoBackToMenu, so this value stands even if that call sets the field itself.
void backToStageList() {
    eng::log("clickedcallback_BtnStage");
    if (!GameManager::instance) return;
    GameManager::instance->GoBackToMenu();
    GameManager::instance->m_sceneType = GameManager::SceneType::scenetype02;
}

// A replay that costs stamina: paid in full or not at all; without enough, the add-stamina offer opens instead.
void paidReplay() {
    // The charge comes first and its result decides everything after it: when setTiLi refuses the
    // 5 points, or there is no DataManager to ask, neither the sound nor the scene load happens.
    if (!DataManager::instance || !DataManager::instance->setTiLi(-5)) {
        NotificationCenter::DefaultCenter()->PostNotification(nullptr, "showAddTiLiYNLayer");
        return;
    }
    // Reached only once the stamina has been taken, and called before the scene load is requested.
    if (GameManager::instance) GameManager::instance->startPaidFor();
    buttonSound();
    loadDayStart();
}
}  // namespace

// ---- clear overlay

void GameClearLayerController::start() {
    // Days 1 to 20 leave the girl's animator alone; from day 21 on her clip is switched. The path
    // is looked up from this overlay's own transform, so the girl has to sit below it under
    // "scene".
    if (!GameManager::instance || GameManager::instance->m_selectedLevel <= 20) return;
    eng::Transform* girl = transform()->find("scene/GirlWinGame");
    auto* animator = girl ? girl->gameObject()->getComponent<eng::SpriteAnimator>() : nullptr;
    if (animator)
        animator->play("girlzzWinGame");
    else
        eng::log("GameClearLayerController: no scene/GirlWinGame animator");
}

void GameClearLayerController::clickedcallback_BtnStage() {
    backToStageList();
}

// m_selectedLevel is left as it is, so the same day is meant again, and no stamina is charged
// here.
void GameClearLayerController::callback_btnReplay() {
    buttonSound();
    loadDayStart();
}

void GameClearLayerController::callback_btnNext() {
    buttonSound();
    GameManager* gm = GameManager::instance.get();
    if (!gm) return;
    // The number is raised before the tests, so 21 and 41 mean that day 20 or day 40 was just
    // cleared. Clearing day 7 gives 8 and requests the day start; clearing day 20 gives 21 and
    // goes to GoToEnd instead.
    gm->m_selectedLevel += 1;
    // The end of each chapter goes through its comic; the comic then returns to the menu.
    if (gm->m_selectedLevel == 21) {
        // Set before the comic is opened, because the comic's controller picks its destination
        // from this field when it ends.
        gm->mSceneOfLast = GameManager::SceneOfLast::BackToMainScene;
        gm->GoToEnd();
    } else if (gm->m_selectedLevel == 41) {
        gm->mSceneOfLast = GameManager::SceneOfLast::BackToMainScene;
        gm->GoToEnd02();
    } else {
        loadDayStart();
    }
}

void GameClearLayerController::callback_btnShare() {}

// ---- lose overlay

void GameLoseLayerController::clickedcallback_BtnStage() {
    backToStageList();
}

void GameLoseLayerController::callback_btnReplay() {
    paidReplay();
}

// Takes no stamina, unlike the replay button of the same overlay.
void GameLoseLayerController::callback_btnNext() {
    buttonSound();
    loadDayStart();
    if (GameManager* gm = GameManager::instance.get())
        gm->m_selectedLevel = gm->m_selectedLevel <= 20 ? gm->m_selectedLevel + 1 : 20;
}

// The overlay is already inactive when GameManager hears of it, so loseOverlayClosed runs with the
// overlay hidden.
void GameLoseLayerController::clickedcallback_BtnClose() {
    eng::log("clickedcallback_BtnClose");
    gameObject()->setActive(false);
    if (GameManager::instance) GameManager::instance->loseOverlayClosed();
}

void GameLoseLayerController::clickedcallback_BtnClose_level19() {
    clickedcallback_BtnClose();
}

// ---- pause overlay

void pauseLayerController::start() {
    if (m_Day && GameManager::instance) m_Day->setText(std::to_string(GameManager::instance->m_selectedLevel));
}

// Hiding the overlay with OK or back also ends up here, so a question left open is dropped and its
// pending action does not survive until the overlay is shown again.
void pauseLayerController::onDisable() {
    closeQuestion();
}

// Asked::Nothing matches neither test, so a yes without a pending question does nothing.
void pauseLayerController::act(Asked what) {
    if (what == Asked::Replay) paidReplay();
    if (what == Asked::Stage) backToStageList();
}

// The question layer is optional: without it the action runs straight away. With it, nothing is
// charged or left until callback_confirmYes; a second call before the answer replaces the pending
// action.
void pauseLayerController::ask(Asked what, const char* key) {
    if (!m_confirm) {
        act(what);
        return;
    }
    buttonSound();
    asked_ = what;
    if (m_confirmText) m_confirmText->setText(LocalizationManager::GetInstance().GetValue(key));
    m_confirm->setActive(true);
}

// Can be called repeatedly: the answer paths call it, and onDisable calls it again when the
// overlay goes away.
void pauseLayerController::closeQuestion() {
    asked_ = Asked::Nothing;
    if (m_confirm && m_confirm->activeSelf()) m_confirm->setActive(false);
}

void pauseLayerController::callback_btnReplay() {
    ask(Asked::Replay, "uiReplayAsk");
}

void pauseLayerController::callback_btnStage() {
    ask(Asked::Stage, "uiStageAsk");
}

void pauseLayerController::callback_confirmYes() {
    // Copied first because closeQuestion resets asked_. After a replay question, asked_ is Nothing
    // by the time act() runs, while the copy still says Replay and the 5 stamina are charged.
    const Asked what = asked_;
    closeQuestion();
    act(what);
}

void pauseLayerController::callback_confirmNo() {
    buttonSound();
    closeQuestion();
}

void pauseLayerController::callback_btnOk() {
    gameObject()->setActive(false);
}

void pauseLayerController::callback_BtnBack() {
    gameObject()->setActive(false);
}

void pauseLayerController::callback_BtnShow() {
    gameObject()->setActive(true);
}

// Opens the overlay as well, so a caller need not show it first; setDayText below changes only its
// text and leaves visibility alone.
void pauseLayerController::setTipsText(const std::string& c_text) {
    gameObject()->setActive(true);
    if (m_TipsText) m_TipsText->setText(c_text);
}

void pauseLayerController::setDayText(const std::string& c_text) {
    if (m_Day) m_Day->setText(c_text);
}

ENG_REGISTER(GameClearLayerController, Component, t) {
    t.handler("clickedcallback_BtnStage", &GameClearLayerController::clickedcallback_BtnStage)
        .handler("callback_btnReplay", &GameClearLayerController::callback_btnReplay)
        .handler("callback_btnNext", &GameClearLayerController::callback_btnNext)
        .handler("callback_btnShare", &GameClearLayerController::callback_btnShare);
}

ENG_REGISTER(GameLoseLayerController, Component, t) {
    t.handler("clickedcallback_BtnStage", &GameLoseLayerController::clickedcallback_BtnStage)
        .handler("callback_btnReplay", &GameLoseLayerController::callback_btnReplay)
        .handler("callback_btnNext", &GameLoseLayerController::callback_btnNext)
        .handler("clickedcallback_BtnClose", &GameLoseLayerController::clickedcallback_BtnClose)
        .handler("clickedcallback_BtnClose_level19", &GameLoseLayerController::clickedcallback_BtnClose_level19);
}

// The strings are separate from the C++ names, so renaming a member does not rename its entry
// here. The two text setters are registered as handlers too, although they take a string where the
// button callbacks take nothing.
ENG_REGISTER(pauseLayerController, Component, t) {
    t.field("m_TipsText", &pauseLayerController::m_TipsText)
        .field("m_Day", &pauseLayerController::m_Day)
        .field("m_btnReplay", &pauseLayerController::m_btnReplay)
        .field("m_btnStage", &pauseLayerController::m_btnStage)
        .field("m_btnOk", &pauseLayerController::m_btnOk)
        .field("m_confirm", &pauseLayerController::m_confirm)
        .field("m_confirmText", &pauseLayerController::m_confirmText)
        .handler("callback_btnReplay", &pauseLayerController::callback_btnReplay)
        .handler("callback_btnStage", &pauseLayerController::callback_btnStage)
        .handler("callback_confirmYes", &pauseLayerController::callback_confirmYes)
        .handler("callback_confirmNo", &pauseLayerController::callback_confirmNo)
        .handler("callback_btnOk", &pauseLayerController::callback_btnOk)
        .handler("callback_BtnBack", &pauseLayerController::callback_BtnBack)
        .handler("callback_BtnShow", &pauseLayerController::callback_BtnShow)
        .handler("setTipsText", &pauseLayerController::setTipsText)
        .handler("setDayText", &pauseLayerController::setDayText);
}
