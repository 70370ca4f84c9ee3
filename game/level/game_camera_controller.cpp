/*
 * Pans the day view one pane at a time, and opens, closes and locks the layers around it. A pan
 * goes through move, which starts the tween and lets stateChecked hide the arrows, read the pane
 * on arrival and post "SceneChange". The result calls close the player's open panels before they
 * bring up their own layer. Plain locks and the held lock share one blocker object, and lockHeld_
 * decides whether an unlock takes effect. Missing layers are skipped or logged.
 */
#include "game/level/game_camera_controller.h"

#include <vector>

#include "engine/core/log.h"
#include "engine/reflect/registry.h"
#include "engine/tween/tween.h"
#include "game/core/data_manager.h"
#include "game/core/notification_center.h"
#include "game/core/sound_manager.h"
#include "game/level/achievement_window.h"
#include "game/level/hint_layers.h"
#include "game/level/tips_layers.h"

namespace {
// An empty reference is passed over, so callers need not check which layers or buttons the scene
// has bound.
void show(const eng::Ref<eng::GameObject>& go, bool on) {
    if (go) go->setActive(on);
}
}  // namespace

void gameCameraController::start() {
    NotificationCenter* center = NotificationCenter::DefaultCenter();
    center->AddObserver(this, "ShowLoading");
    center->AddObserver(this, "HideLoading");
}

void gameCameraController::move(float dx) {
    // A count and not a flag: should a second pan start before the first ends, moving() stays true
    // until both have completed.
    ++movesUnderWay_;
    eng::Ref<gameCameraController> self(this);
    eng::tw::moveBy(transform(), {dx, 0, 0}, kMoveTime).onComplete([self] {
        if (self) --self->movesUnderWay_;
    });
    if (SoundManager::instance) SoundManager::instance->effect_btnSource();
    // Has to come after moveBy, since stateChecked relies on its timer being added second.
    stateChecked();
}

void gameCameraController::moveToRightScene() {
    move(kPaneWidth);
}

void gameCameraController::moveToLeftScene() {
    move(-kPaneWidth);
}

void gameCameraController::stateChecked() {
    // Both arrows go away for the length of the pan, so a tap on them cannot start another from
    // between two panes.
    show(m_btnArrowleft, false);
    show(m_btnArrowright, false);
    // A delayed call is a tween too: added after the move, it runs in the same frame as the move's last step, so
    // the pane is read exactly at -14.4, 0 or +14.4.
    eng::Ref<gameCameraController> self(this);
    eng::tw::delayedCall(
        kMoveTime,
        [self] {
            if (!self) return;
            // The pane is worked out first, because the arrows below depend on m_sceneState and
            // observers of "SceneChange" may read it. In the right pane only the left arrow comes
            // back; in the middle one both do.
            self->whichScene();
            show(self->m_btnArrowleft, self->m_sceneState != SceneState::leftScene);
            show(self->m_btnArrowright, self->m_sceneState != SceneState::rightScene);
            NotificationCenter::DefaultCenter()->PostNotification(self.get(), "SceneChange");
        },
        gameObject());
}

void gameCameraController::whichScene() {
    const float x = transform()->position().x;
    // The test against zero is exact: even a tiny remainder would count as a side pane. A call in
    // the middle of a pan therefore gives the side the camera is on at that moment, not the pane
    // it is heading for.
    if (x == 0)
        m_sceneState = SceneState::middleScene;
    else if (x > 0)
        m_sceneState = SceneState::rightScene;
    else
        m_sceneState = SceneState::leftScene;
}

void gameCameraController::GameLock() {
    show(m_OBJBlock, true);
}

void gameCameraController::GameUnLock() {
    // While the lock is held this does nothing, and the request is not remembered; the blocker
    // stays up until releaseLock.
    if (!lockHeld_) show(m_OBJBlock, false);
}

void gameCameraController::holdLock() {
    // A single flag, not a count: two calls of holdLock are ended by one releaseLock.
    lockHeld_ = true;
    GameLock();
}

void gameCameraController::releaseLock() {
    // Cleared before the unlock, which would otherwise see the lock as held and leave the blocker
    // up.
    lockHeld_ = false;
    GameUnLock();
}

void gameCameraController::openWithButtons(eng::GameObject* layer, std::initializer_list<const char*> buttons) {
    if (!layer) return;
    layer->setActive(true);
    std::vector<eng::Ref<eng::GameObject>> found;
    // Paths are looked up from the layer's own transform. One that finds nothing is skipped, so a
    // layer lacking one of the named buttons still opens with the rest.
    for (const char* path : buttons)
        if (eng::Transform* t = layer->transform()->find(path)) {
            t->gameObject()->setActive(false);
            found.emplace_back(t->gameObject());
        }
    eng::tw::delayedCall(
        0.5f,
        [found] {
            for (const auto& b : found) show(b, true);
        },
        gameObject());
}

void gameCameraController::GameClear() {
    closePanelsUnderResult();
    openWithButtons(m_OgameClearLayer.get(), {"scene/btnStage", "scene/btnReplay", "scene/btnNext"});
}

// The level and story numbers play no part here; the same layer opens for each of them.
void gameCameraController::GameLose(int, int) {
    closePanelsUnderResult();
    openWithButtons(m_OgameLoseLayer.get(), {"scene/btnStage", "scene/btnReplay"});
}

// Unlike the overload above, this one leaves the buttons as they are, with no half-second delay
// before they can be pressed.
void gameCameraController::GameLose() {
    closePanelsUnderResult();
    show(m_OgameLoseLayer, true);
}

// A result takes over the screen: the pause overlay, the hint question and the skip offer the player may have open
// beneath it close, so that only the result's buttons are there to press.
void gameCameraController::closePanelsUnderResult() {
    show(m_OpauseLayer, false);
    show(m_OquestionLayer, false);
    show(m_skipLayer, false);
}

void gameCameraController::setTipText(const std::string& c_text) {
    // The text goes through the layer's own component; with either the layer or the component
    // absent, the text is only logged.
    auto* tips = m_OtipLayer ? m_OtipLayer->getComponent<tipsLayerController>() : nullptr;
    if (tips)
        tips->setTipsText(c_text);
    else
        eng::log("gameCameraController: no tips layer for \"" + c_text + "\"");
}

void gameCameraController::setSkipTipsText(const std::string& c_text) {
    auto* skip = m_skipLayer ? m_skipLayer->getComponent<skipLayer>() : nullptr;
    if (skip)
        skip->setTipsText(c_text);
    else
        eng::log("gameCameraController: no skip layer");
}

void gameCameraController::configImgWindow(int index) {
    auto* window = m_imgWindow ? m_imgWindow->getComponent<configImgWindowController>() : nullptr;
    if (window)
        window->config(index);
    else
        eng::log("gameCameraController: no achievement window");
}

void gameCameraController::callback_btnTipsLayer_true() {
    show(m_OtipLayer, true);
}
void gameCameraController::callback_btnTipsLayer_false() {}

void gameCameraController::callback_btnPauseLayer_true() {
    show(m_OpauseLayer, true);
}
void gameCameraController::callback_btnPauseLayer_false() {}

void gameCameraController::callback_btnQuestionLayer_true() {
    DataManager* data = DataManager::instance.get();
    // With no save data or no tokens left, the question layer opens and the player chooses there.
    // With a token the layer is not opened at all.
    if (!data || data->getNoticeLeftNum() <= 0) {
        show(m_OquestionLayer, true);
        return;
    }
    // A token buys the next hint at once: the grant reaches the shell like any other.
    NotificationCenter* center = NotificationCenter::DefaultCenter();
    center->PostNotification(nullptr, "OnAdShowSuccessCallBack");
    // The token is spent before the counters are told, because they read the number from
    // DataManager when "NoticeLeftNumChanged" arrives and would otherwise show the old one.
    data->NoticeLeft_used();
    center->PostNotification(nullptr, "NoticeLeftNumChanged");
}
void gameCameraController::callback_btnQuestionLayer_false() {}

void gameCameraController::ShowLoading() {
    if (!m_loadingLayer) return;
    m_loadingLayer->setActive(true);
    eng::Ref<eng::GameObject> layer = m_loadingLayer;
    // The layer goes away after three seconds even if no "HideLoading" arrives.
    eng::tw::delayedCall(
        3.0f, [layer] { show(layer, false); }, gameObject());
}

void gameCameraController::HideLoading() {
    show(m_loadingLayer, false);
}

void gameCameraController::postMessage() {
    NotificationCenter::DefaultCenter()->PostNotification(this, "printShow");
}

ENG_REGISTER(gameCameraController, Component, t) {
    using G = gameCameraController;
    // The handler names "ShowLoading" and "HideLoading" are the same strings start gives to
    // AddObserver, so a rename has to be made in both places.
    t.field("m_OgameLoseLayer", &G::m_OgameLoseLayer)
        .field("m_OgameClearLayer", &G::m_OgameClearLayer)
        .field("m_OtipLayer", &G::m_OtipLayer)
        .field("m_OquestionLayer", &G::m_OquestionLayer)
        .field("m_OpauseLayer", &G::m_OpauseLayer)
        .field("m_btnArrowleft", &G::m_btnArrowleft)
        .field("m_btnArrowright", &G::m_btnArrowright)
        .field("m_OBJBlock", &G::m_OBJBlock)
        .field("m_skipLayer", &G::m_skipLayer)
        .field("m_imgWindow", &G::m_imgWindow)
        .field("m_loadingLayer", &G::m_loadingLayer)
        .field("m_OgameADLayer", &G::m_OgameADLayer)
        .field("m_btnPause", &G::m_btnPause)
        .field("m_btnQuestion", &G::m_btnQuestion)
        .field("m_sceneState", &G::m_sceneState)
        .handler("moveToRightScene", &G::moveToRightScene)
        .handler("moveToLeftScene", &G::moveToLeftScene)
        .handler("callback_btnTipsLayer_true", &G::callback_btnTipsLayer_true)
        .handler("callback_btnTipsLayer_false", &G::callback_btnTipsLayer_false)
        .handler("callback_btnPauseLayer_true", &G::callback_btnPauseLayer_true)
        .handler("callback_btnPauseLayer_false", &G::callback_btnPauseLayer_false)
        .handler("callback_btnQuestionLayer_true", &G::callback_btnQuestionLayer_true)
        .handler("callback_btnQuestionLayer_false", &G::callback_btnQuestionLayer_false)
        .handler("ShowLoading", &G::ShowLoading)
        .handler("HideLoading", &G::HideLoading)
        .handler("postMessage", &G::postMessage);
}
