#include "game/days/day36_controller.h"

#include "engine/reflect/registry.h"
#include "game/core/sound_manager.h"
#include "game/level/days_controller.h"
#include "game/objects/number_panels.h"

using Pane = gameCameraController::SceneState;

void Day36Controller::begin() {
    observe(
        {"CatClicked", "onDragEventHandle", "DashuClicked", "SceneChange", "InputBoxClicked", "InputBoxClickedRight"});
    shell().setLeftBtnDisable();
    shell().setRightBtnDisable();
    layOverShell(m_bombLayer);
}

void Day36Controller::CatClicked(const Notification&) {}

// The day is played in its start pane; should the camera ever stand in the right one, the way back is offered.
void Day36Controller::SceneChange(const Notification& note) {
    const Pane pane = paneOf(note);
    if (pane == Pane::rightScene)
        shell().setLeftBtnEnable();
    else if (pane == Pane::middleScene)
        shell().setLeftBtnDisable();
}

void Day36Controller::InputBoxClicked(const Notification&) {
    m_bombLayer.show();
}

// The panel took the code and has closed itself: the box lets the cat out.
void Day36Controller::InputBoxClickedRight(const Notification&) {
    lock();
    m_bombLayer.hide();
    if (SoundManager::instance) SoundManager::instance->effect_Cheer();
    Script s = script();
    s.at(0.05f, [this] {
        m_OCat.show().play("catSmoke36");
        if (SoundManager::instance) SoundManager::instance->effect_catsmoke();
    });
    s.at(0.55f, [this] {
        m_OActorGirl.moveToWorld({4.011272f, -1.481939f, 0}, 0.1f)
            .setScale({1, 1, 1})
            .play("girlzzDun")
            .sortingOrder(4);
        if (SoundManager::instance) SoundManager::instance->effect_CatHappy();
    });
    s.at(1.55f, [this] { clear(); });
}

void Day36Controller::onDragEventHandle(const Notification& note) {
    // clang-format off
    dropTable(note, {
        {"Imageitem25tingzhengqi", {"OBJBaoxiangui"}, [this](const Drop& d) { stethoscopeOnBox(d); }},
        // The hammer stays where it was put down: the box is not to be broken.
        {"Imageitem16Chuizi", {"OBJBaoxiangui"}, [](const Drop&) {}},
    }, UpFront::noLock);
    // clang-format on
}

// A panel that tells digits by their click listens through the stethoscope from now on; the number panel has a
// fixed code and no use for it.
void Day36Controller::stethoscopeOnBox(const Drop& d) {
    d.item.destroy();
    if (auto* panel = m_bombLayer.as<bombLayerController>()) panel->isTingzhengqiReady = true;
}

ENG_REGISTER(Day36Controller, DayController, t) {
    t.field("m_OActorGirl", &Day36Controller::m_OActorGirl)
        .required()
        .field("m_OCat", &Day36Controller::m_OCat)
        .required()
        .field("m_bombLayer", &Day36Controller::m_bombLayer)
        .required()
        .handler("CatClicked", &Day36Controller::CatClicked)
        .handler("onDragEventHandle", &Day36Controller::onDragEventHandle)
        .handler("SceneChange", &Day36Controller::SceneChange)
        .handler("InputBoxClicked", &Day36Controller::InputBoxClicked)
        .handler("InputBoxClickedRight", &Day36Controller::InputBoxClickedRight);
}
