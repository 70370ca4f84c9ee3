#include "game/days/day21_controller.h"

#include "engine/reflect/registry.h"
#include "engine/tween/ease.h"
#include "game/core/sound_manager.h"
#include "game/level/cast_moves.h"
#include "game/objects/furniture_cupboards.h"
#include "game/objects/obj_dashu_controller.h"

using GuiziState = OBJguiziCanCloseController::GuiziState;

void Day21Controller::begin() {
    observe({"CatClicked", "onDragEventHandle", "MaoziClicked", "SceneChange", "onOBJGuiziClicked"});
    m_citie.collider(false);
}

void Day21Controller::SceneChange(const Notification& note) {
    logPane(note);
}

// The open door hides the magnet; it can be taken while the door is shut, and once it is in the bar nothing changes.
void Day21Controller::onOBJGuiziClicked(const Notification&) {
    if (!m_citie || m_citie->destroying()) return;
    const GuiziState state = m_guizi.as<OBJguiziCanCloseController>()->mGuiziState;
    if (state == GuiziState::guizi_Closed)
        m_citie.collider(true);
    else if (state == GuiziState::guizi_Opend)
        m_citie.collider(false);
}

void Day21Controller::onDragEventHandle(const Notification& note) {
    // clang-format off
    dropTable(note, {
        {"Imageitem16Chuizi", {"OBJmaoxiangzi", "OBJlocker"}, [this](const Drop& d) { hammerOnTheBox(d); }},
        {"Imageitem34CiTie", {"OBJempty"}, [this](const Drop& d) { magnetOnTheFloor(d); }},
        {"Imageitem33key", {"OBJlocker"}, [this](const Drop& d) { keyInThePadlock(d); }},
    });
    // clang-format on
}

// Lose story (21, 1): the blow knocks the padlock off, and the doctor is furious.
void Day21Controller::hammerOnTheBox(const Drop& d) {
    Script s = script();
    d.item.sortingOrder(5);  // in front of the furniture
    cast::hammerBlow(s, d.item, {1.784595f, -0.1499543f, 2});
    s.at(0.65f, [this] {
        m_ODashu.as<OBJdashuController>()->playDashuAngry();
        m_Locker.fadeTo(0, 0.3f, eng::Ease::InOutSine).destroy(0.3f);
    });
    s.at(2.15f, [this] { lose(1); });
}

// The magnet swings on the floor, and the key slides out to it and can be picked up.
void Day21Controller::magnetOnTheFloor(const Drop& d) {
    const Actor magnet = d.item;
    magnet.placeAt({-12.69f, -3.8f, 0}).turnBy(110).turnBackAndForth({0, 0, 100}, 0.3f, 3, eng::Ease::InOutSine);
    after(0.9f, [this, magnet] {
        m_Boxkey.moveToWorld({-13.0295f, -3.668617f, 0}, 0.5f).collider(true);
        magnet.fadeTo(0, 0.3f, eng::Ease::InOutSine).destroy(0.3f);
        unlock();
    });
}

// The padlock comes off and the box opens: the cat is out, happy.
void Day21Controller::keyInThePadlock(const Drop& d) {
    d.item.destroy();
    m_Locker.fadeTo(0, 0.3f, eng::Ease::InOutSine);
    Script s = script();
    s.at(0.3f, [this] {
        m_Locker.destroy();
        m_maoxiangzi.play("maoxiangziOpen");
    });
    s.at(0.9f, [] {
        if (SoundManager::instance) SoundManager::instance->effect_CatHappy();
    });
    s.at(2.4f, [this] { clear(); });
}

ENG_REGISTER(Day21Controller, DayController, t) {
    t.field("m_ODashu", &Day21Controller::m_ODashu)
        .required<OBJdashuController>()
        .field("m_Boxkey", &Day21Controller::m_Boxkey)
        .required()
        .field("m_Locker", &Day21Controller::m_Locker)
        .required()
        .field("m_maoxiangzi", &Day21Controller::m_maoxiangzi)
        .required()
        .field("m_citie", &Day21Controller::m_citie)
        .required()
        .field("m_guizi", &Day21Controller::m_guizi)
        .required<OBJguiziCanCloseController>()
        .handler("onDragEventHandle", &Day21Controller::onDragEventHandle)
        .handler("SceneChange", &Day21Controller::SceneChange)
        .handler("onOBJGuiziClicked", &Day21Controller::onOBJGuiziClicked);
}
