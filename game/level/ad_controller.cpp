/*
 * Grants the reward for an ad request and tells the game about it. A request runs straight through
 * to the callback within the same call, so the reward is given before requestReward returns.
 * IsTiLiRequest, set first, picks the branch: a TiLi top-up through DataManager, or a message to
 * whoever waits in the current scene.
 */
#include "game/core/persistent.h"
#include "game/level/ad_controller.h"

#include "engine/reflect/registry.h"
#include "engine/runtime/engine.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "game/core/data_manager.h"
#include "game/core/notification_center.h"
#include "game/core/sound_manager.h"

eng::Ref<adController> adController::instance;

void adController::awake() {
    claimInstance(instance, this);
}

void adController::start() {
    if (eng::Transform* t = transform()->find("LoadingCanvas")) LoadingCanvas = t->gameObject();
}

void adController::requestReward(bool isTiLiRequest) {
    IsTiLiRequest = isTiLiRequest;
    request_video();
}

// Also callable by name as a handler; the flag then keeps its last value, and that decides the
// reward.
void adController::request_video() {
    callback_video();
}

void adController::callback_video() {
    hideLoading();
    if (IsTiLiRequest) {
        NotificationCenter::DefaultCenter()->PostNotification(nullptr, "hideAddTiLiYNLayer");
        if (DataManager::instance) DataManager::instance->setTiLi(20);
    } else {
        reward_logic();
    }
}

void adController::reward_logic() {
    if (SoundManager::instance && SoundManager::instance->bmgSource) SoundManager::instance->bmgSource->play();
    if (eng::World::current().activeScene() != "01_MenuScene") {
        // Outside the menu any observer may answer; in the menu only the stored button is
        // messaged, and without one nothing happens.
        NotificationCenter::DefaultCenter()->PostNotification(nullptr, "OnAdShowSuccessCallBack");
    } else if (eng::Component* button = mAchieveButtonStateController.get()) {
        button->gameObject()->sendMessage("OnAchieveAdCallBack");
    }
}

void adController::hideLoading() {
    if (SoundManager::instance) SoundManager::instance->bmgSourcePlay();
    // The callback captures this copy, not the controller, and checks it because the canvas may be
    // gone about a frame later.
    eng::Ref<eng::GameObject> canvas = LoadingCanvas;
    eng::tw::delayedCall(
        0.016f,
        [canvas] {
            if (canvas) canvas->setActive(false);
        },
        gameObject());
}

void adController::TuvoAndroidJingPing() {
    if (eng::Engine* e = eng::Engine::instance()) e->backend().hostRequest("TuvoAndroidJingPing");
}

ENG_REGISTER(adController, Component, t) {
    t.field("IsTiLiRequest", &adController::IsTiLiRequest)
        .handler("request_video", &adController::request_video)
        .handler("TuvoAndroidJingPing", &adController::TuvoAndroidJingPing);
}
