#include "game/days/day40_controller.h"

#include "engine/core/log.h"
#include "engine/reflect/registry.h"
#include "game/core/sound_manager.h"
#include "game/objects/devices_props.h"
#include "game/objects/devices_switches.h"
#include "game/objects/number_panels.h"

using ComputerState = OBJComputerController::ComputerState;

void Day40Controller::begin() {
    observe({"CatClicked", "onDragEventHandle", "MaoziClicked", "SceneChange", "qukuanjiClicked", "ATMClickedRight"});
    layOverShell(m_qukuanjiLayer);
    layOverShell(m_qrcodeLayer);
}

void Day40Controller::CatClicked(const Notification&) {}

void Day40Controller::SceneChange(const Notification& note) {
    logPane(note);
}

void Day40Controller::qukuanjiClicked(const Notification&) {
    m_qukuanjiLayer.show();
}

// The panel took the right code: the machine pays out, and the money flies into the bar.
void Day40Controller::ATMClickedRight(const Notification&) {
    eng::log("give Money");
    m_bigMoney.show();
    after(0.2f, [this] { toBar(m_bigMoney); });
}

void Day40Controller::onDragEventHandle(const Notification& note) {
    // clang-format off
    dropTable(note, {
        {"Imageitem16Chuizi", {"OBJmaoxiangzi"}, [this](const Drop& d) { hammerOnCarrier(d); }},
        {"Imageitem16Chuizi", {"OBJqukuanji"}, [this](const Drop& d) { hammerOnMachine(d); }},
        {"Imageitem59iphone", {"OBJComputer"}, [this](const Drop& d) { phoneOnComputer(d); }},
        {"Imageitem58money02", {"OBJdashu"}, [this](const Drop& d) { bigMoneyForTheDoctor(d); }},
        {"Imageitem58money01", {"OBJdashu"}, [this](const Drop& d) { smallMoneyForTheDoctor(d); }},
        {"Imageitem16Chuizi", {"OBJdashu"}, [this](const Drop& d) { hammerOnTheDoctor(d); }},
    });
    // clang-format on
}

// The hammer is raised and brought down at `at`; the blow brings the police officer running to `policeTo`. The
// hammer stays where it struck, under the lose overlay.
void Day40Controller::hammerSwing(const Actor& hammer, eng::Vec2 at, eng::Vec3 policeTo) {
    hammer.sortingOrder(5).placeAt({at.x, at.y, 2}).turnTo({0, 0, 45}, 0.5f);
    lock();
    Script s = script();
    s.at(0.5f, [hammer] { hammer.turnTo({0, 0, -15}, 0.15f); });
    s.at(0.65f, [this, policeTo] { m_police.moveToWorld(policeTo, 0.5f); });
}

// Lose story (40, 1).
void Day40Controller::hammerOnCarrier(const Drop& d) {
    m_ODashu.child(0).hide();
    m_ODashu.play("doctorDashuShengqi");
    hammerSwing(d.item, {1.180197f, 0.7053959f}, {-2, 0, 0});
    after(1.5f, [this] {
        eng::log("gamelose 40-1");
        lose(1);
    });
}

// Lose story (40, 2).
void Day40Controller::hammerOnMachine(const Drop& d) {
    hammerSwing(d.item, {-15.01038f, 4.223349f}, {-16.22f, 0, 0});
    after(1.5f, [this] {
        eng::log("gamelose 40-2");
        lose(2);
    });
}

// On the lit computer the phone shows its picture; a dark screen gives it nothing to show, and it comes back.
void Day40Controller::phoneOnComputer(const Drop& d) {
    if (m_Computer.as<OBJComputerController>()->mComputerState == ComputerState::closed) return handBack(d.item, 0);
    consume(d.item);
    m_qrcodeLayer.show();
    unlock();
}

// The bill is paid: the doctor opens the carrier and the cat is free.
void Day40Controller::bigMoneyForTheDoctor(const Drop& d) {
    consume(d.item);
    Script s = script();
    s.at(0.5f, [this] {
        m_ODashu.child(0).hide();
        m_maoxiangzi.play("maoxiangziOpen");
        if (SoundManager::instance) SoundManager::instance->effect_CatHappy();
    });
    s.at(2, [this] { clear(); });
}

// Lose story (40, 3): that little note is not enough.
void Day40Controller::smallMoneyForTheDoctor(const Drop& d) {
    consume(d.item);
    Script s = script();
    s.at(0.5f, [this] {
        m_ODashu.child(0).hide();
        m_ODashu.play("doctorDashuShengqi");
    });
    s.at(2, [this] {
        eng::log("gamelose 40-3");
        lose(3);
    });
}

// Lose story (40, 4): the hammer on the doctor himself makes him angrier still.
void Day40Controller::hammerOnTheDoctor(const Drop& d) {
    consume(d.item);
    Script s = script();
    s.at(0.5f, [this] {
        m_ODashu.child(0).hide();
        m_ODashu.play("doctorDashuShengqi2");
    });
    s.at(2, [this] { lose(4); });
}

ENG_REGISTER(Day40Controller, DayController, t) {
    t.field("m_ODashu", &Day40Controller::m_ODashu)
        .required()
        .field("m_qukuanjiLayer", &Day40Controller::m_qukuanjiLayer)
        .required<NumberqukuanjiLayerController>()
        .field("m_qrcodeLayer", &Day40Controller::m_qrcodeLayer)
        .required()
        .field("m_Computer", &Day40Controller::m_Computer)
        .required<OBJComputerController>()
        .field("m_bigMoney", &Day40Controller::m_bigMoney)
        .field("m_maoxiangzi", &Day40Controller::m_maoxiangzi)
        .field("m_police", &Day40Controller::m_police)
        .handler("CatClicked", &Day40Controller::CatClicked)
        .handler("onDragEventHandle", &Day40Controller::onDragEventHandle)
        .handler("SceneChange", &Day40Controller::SceneChange)
        .handler("qukuanjiClicked", &Day40Controller::qukuanjiClicked)
        .handler("ATMClickedRight", &Day40Controller::ATMClickedRight);
}
