/*
 * Ends each comic in one of two ways: a timer set in start() runs out, or the skip handler clicks,
 * kills the tweens and leaves at once. Both ways call the same routing function, so a watched
 * comic and a skipped one lead to the same place. The two chapter controllers choose that place
 * from GameManager's mSceneOfLast, while the help comic has a fixed one.
 */
#include "game/menus/comic_scene_controllers.h"

#include "engine/reflect/registry.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/core/sound_manager.h"

namespace {

void click() {
    if (SoundManager::instance) SoundManager::instance->effect_btnSource();
}

// Waits the comic's length on a sequence of the controller's own object, so that leaving the scene ends the wait.
void afterComic(eng::Component* c, float seconds, void (*then)()) {
    // The callback is a plain function pointer, which is why the routing functions are static or
    // free: nothing in it refers to the controller when it fires.
    eng::tw::sequence(c->gameObject()).insertCallback(seconds, then);
}

void skip(void (*then)()) {
    click();
    eng::tw::killAll();  // the timer with the rest: it cannot fire after the skip
    then();
}

using SceneOfLast = GameManager::SceneOfLast;

SceneOfLast cameFrom() {
    // Without a GameManager the comic still has a way on, to the day start scene.
    return GameManager::instance ? GameManager::instance->mSceneOfLast : SceneOfLast::BackToWhichDayScene;
}

void helpDone() {
    eng::World::current().requestSceneLoad("01_MenuScene");
}

}  // namespace

void SpineSceneController::route() {
    eng::World& world = eng::World::current();
    switch (cameFrom()) {
        case SceneOfLast::BackToWhichDayScene:
            world.requestSceneLoad("01_WhichDayStartScene");
            break;
        case SceneOfLast::BackToManhuaScene:
            world.requestSceneLoad("00_TheManhuaScene");
            break;
        case SceneOfLast::BackToMainScene:
            // cameFrom() gives this case only when a GameManager exists, so the test merely guards
            // the calls.
            if (GameManager::instance) {
                GameManager::instance->GoBackToMenu();
                // Set after GoBackToMenu(), so this value stands whatever that call leaves in the
                // field.
                GameManager::instance->m_sceneType = GameManager::SceneType::scenetype02;
            }
            break;
    }
}

void SpineSceneController::start() {
    afterComic(this, waittime, &route);
}
void SpineSceneController::CallbackSkip() {
    skip(&route);
}

// The first two cases match SpineSceneController::route(); the last one leaves m_sceneType alone.
void SpineEnd2SceneController::route() {
    eng::World& world = eng::World::current();
    switch (cameFrom()) {
        case SceneOfLast::BackToWhichDayScene:
            world.requestSceneLoad("01_WhichDayStartScene");
            break;
        case SceneOfLast::BackToManhuaScene:
            world.requestSceneLoad("00_TheManhuaScene");
            break;
        case SceneOfLast::BackToMainScene:
            if (GameManager::instance) GameManager::instance->GoBackToAboutUS();
            break;
    }
}

void SpineEnd2SceneController::start() {
    afterComic(this, waittime, &route);
}
void SpineEnd2SceneController::CallbackSkip() {
    skip(&route);
}

void SpineHelpSceneController::start() {
    // The chapter controllers leave the sound as it is; this one makes its sound call before the
    // wait begins.
    if (SoundManager::instance) SoundManager::instance->bmgSourcePlay();
    afterComic(this, waittime, &helpDone);
}
void SpineHelpSceneController::CallbackSkip() {
    skip(&helpDone);
}

void IsLockedController::start() {
    // Done in start() and not at the end of the comic, so a skipped comic is recorded just like
    // one watched to the end.
    if (DataManager::instance) DataManager::instance->setManHua(index, DataManager::ManhuaState::r);
}

ENG_REGISTER(SpineSceneController, Component, t) {
    t.field("waittime", &SpineSceneController::waittime).handler("CallbackSkip", &SpineSceneController::CallbackSkip);
}
ENG_REGISTER(SpineEnd2SceneController, Component, t) {
    t.field("waittime", &SpineEnd2SceneController::waittime)
        .handler("CallbackSkip", &SpineEnd2SceneController::CallbackSkip);
}
ENG_REGISTER(SpineHelpSceneController, Component, t) {
    t.field("waittime", &SpineHelpSceneController::waittime)
        .handler("CallbackSkip", &SpineHelpSceneController::CallbackSkip);
}
ENG_REGISTER(IsLockedController, Component, t) {
    t.field("index", &IsLockedController::index);
}
