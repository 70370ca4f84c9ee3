#include "game/days/day25_controller.h"

#include "engine/reflect/registry.h"
#include "engine/tween/ease.h"
#include "game/core/sound_manager.h"
#include "game/level/days_controller.h"
#include "game/level/game_camera_controller.h"
#include "game/objects/obj_cat_controller.h"
#include "game/objects/obj_girl_controller.h"

void Day25Controller::begin() {
    observe({"CatClicked", "onDragEventHandle", "SceneChange"});
    shell().setLeftBtnDisable();
}

void Day25Controller::SceneChange(const Notification& note) {
    keepPaneClosed(note, ClosedPane::left);
}

void Day25Controller::onDragEventHandle(const Notification& note) {
    // clang-format off
    dropTable(note, {
        {"Imageitem42lansepengtuliao", {"OBJdogdemu"}, [this](const Drop& d) { sprayOnTheDog(d); }},
        {"Imageitem42lansepengtuliao", {"OBJActorGirl"}, [this](const Drop& d) { sprayOnTheGirl(d); }},
        {"Imageitem34CiTieBlue", {"OBJActorGirl"}, [this](const Drop& d) { magnetForTheGirl(d); }},
    }, UpFront::noLock);
    // clang-format on
}

// A puff of paint: the cloud shows, hisses and its mist flickers four times.
void Day25Controller::sprayCloud(Actor cloud) {
    cloud.show().playSound();
    cloud.child(0).setAlpha(0).fadeBackAndForth(1, 0.2f, 4, eng::Ease::InOutSine);
}

// The dog turns blue, and the blue magnet will draw it.
void Day25Controller::sprayOnTheDog(const Drop& d) {
    d.item.destroy();
    Script s = script();
    s.at(0.05f, [this] { sprayCloud(m_OpengwuguanDog); });
    s.at(1.6f, [this] {
        m_OpengwuguanDog.hide();
        m_ODemuDog.child(0).hide();
        m_ODemuDog.child(1).show();
        isDogCiTieReady = true;
    });
}

// Lose story (25, 1): the paint goes all over the girl.
void Day25Controller::sprayOnTheGirl(const Drop& d) {
    d.item.destroy();
    lock();
    Script s = script();
    s.at(0.05f, [this] { sprayCloud(m_Opengwuguan); });
    s.at(0.6f, [this] { m_OActorGirl.as<OBJGirlController>()->girlPengwuguan(); });
    s.at(1.05f, [this] { lose(1); });
}

// The girl walks over holding out the magnet, and the camera follows her to the middle pane; the room stays free
// all the while. A blue dog is drawn away to the left and the cat jumps down; any other dog runs at her barking
// (lose story 2). Each step reads whether the dog is blue at its own moment: the spray may still be drying.
void Day25Controller::magnetForTheGirl(const Drop& d) {
    d.item.destroy();
    Script s = script();
    s.at(0.05f, [this] {
        m_OActorGirl.setScale({1, 1, 1}).play("girlzzwalk").moveTo(3.128261f, -0.6641349f, 2, eng::Ease::OutSine);
    });
    // Unless the player is on the way already: a second pan on top of theirs would carry on into the closed pane.
    s.at(kPanStart, [this] {
        auto* camera = m_gameCamera.as<gameCameraController>();
        if (!camera->moving()) camera->moveToLeftScene();
    });
    s.at(2.05f, [this] { m_OActorGirl.setScale({1.2f, 1.2f, 1.2f}).play("girlzzidle").child(0).show(); });
    s.at(2.1f, [this] {
        if (isDogCiTieReady) {
            m_ODemuDog.play("demuAngry").playSound().moveToWorld({-13.31f, -0.8456507f, 0}, 1, eng::Ease::InSine);
            return;
        }
        m_ODemuDog.moveToWorld({1.068731f, -0.8456507f, 0}, 0.25f, eng::Ease::InSine);
        after(0.25f, [this] { m_ODemuDog.play("demuAngry").playSound(); });
    });
    s.at(4.1f, [this] {
        if (!isDogCiTieReady) return lose(2);
        m_OCat.moveToWorld({-2.705f, -2.227f, 2}, 0.4f);
        m_OCat.as<OBJCatController>()->catJumpDownGuizi();
        if (SoundManager::instance) SoundManager::instance->effect_CatHappy();
    });
    s.at(5.1f, [this] {
        if (isDogCiTieReady) clear();
    });
}

ENG_REGISTER(Day25Controller, DayController, t) {
    t.field("m_OActorGirl", &Day25Controller::m_OActorGirl)
        .required<OBJGirlController>()
        .field("m_OCat", &Day25Controller::m_OCat)
        .required<OBJCatController>()
        .field("m_gameCamera", &Day25Controller::m_gameCamera)
        .required<gameCameraController>()
        .field("m_ODemuDog", &Day25Controller::m_ODemuDog)
        .required()
        .field("m_OpengwuguanDog", &Day25Controller::m_OpengwuguanDog)
        .required()
        .field("m_Opengwuguan", &Day25Controller::m_Opengwuguan)
        .required()
        .field("m_OELongzi", &Day25Controller::m_OELongzi)
        .field("isDogCiTieReady", &Day25Controller::isDogCiTieReady)
        .handler("onDragEventHandle", &Day25Controller::onDragEventHandle)
        .handler("SceneChange", &Day25Controller::SceneChange);
}
