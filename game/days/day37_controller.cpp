#include "game/days/day37_controller.h"

#include "engine/core/log.h"
#include "engine/reflect/registry.h"
#include "game/core/sound_manager.h"
#include "game/level/cast_moves.h"
#include "game/objects/devices_props.h"
#include "game/objects/devices_timed.h"
#include "game/objects/furniture_cupboards.h"

using OvenState = OBJWeiboluController::WeiboluState;

namespace {
constexpr eng::Vec3 kIceKeyInside{-1.667655f, -0.688488f, 0};
constexpr eng::Vec3 kRedKeyInside{-1.742306f, -0.7105863f, 0};
}  // namespace

void Day37Controller::begin() {
    observe({"CatClicked", "onOBJGuiziClicked", "onDragEventHandle", "MaoziClicked", "SceneChange", "onWeiboluOpen",
             "onWeiboluClose", "onTimeClicked", "KeyClicked"});
}

OBJWeiboluController& Day37Controller::oven() const {
    return *m_Oweibolu.as<OBJWeiboluController>();
}

clockController& Day37Controller::clock() const {
    return *m_Oclock.as<clockController>();
}

void Day37Controller::CatClicked(const Notification&) {}
void Day37Controller::onOBJGuiziClicked(const Notification&) {}

void Day37Controller::SceneChange(const Notification& note) {
    logPane(note);
}

// The clock times the heating, and only of a key behind a shut door.
void Day37Controller::onTimeClicked(const Notification&) {
    if (!keyInWeibolu) return;
    if (oven().mWeiboluState == OvenState::weibolu_Opend) {
        clock().clickedTimes = 0;
        return;
    }
    const int t = clock().clickedTimes;
    if (t == kHeatTaps) {
        oven().playFinished();
        heatTheKey();
    } else if (t > kHeatTaps) {
        result_bomb();
    }
}

// The ice has gone: what the door opens on now is the red-hot key.
void Day37Controller::heatTheKey() {
    if (!m_Okey) return;
    m_OIceKey.destroy();
    m_Okey.transform()->setParent(m_Oweibolu.transform(), false);
    m_Okey.placeLocal(kRedKeyInside);
    oven().itemsContained = m_Okey.get();
}

// Opening the door before the key is hot starts the heating over; at the ring the hot key is there to be taken,
// and the microwave is done with. Run past the ring, it blows up when its door is touched, key or no key.
void Day37Controller::onWeiboluOpen(const Notification&) {
    eng::log("onWeiboluOpen");
    const int t = clock().clickedTimes;
    if (t < kHeatTaps)
        clock().clickedTimes = 0;
    else if (t == kHeatTaps && keyInWeibolu)
        redKeyInside();
    else if (t > kHeatTaps && m_Okey)
        result_bomb();
}

void Day37Controller::redKeyInside() {
    if (!m_Okey) return;
    m_Okey.transform()->setParent(m_Oweibolu.transform(), false);
    m_Okey.placeLocal(kRedKeyInside).show().play("redKey");
    oven().itemsContained = m_Okey.get();
    m_Oweibolu.collider(false);
}

void Day37Controller::onWeiboluClose(const Notification&) {
    eng::log("onWeiboluClose");
    if (clock().clickedTimes > kHeatTaps) result_bomb();
}

// Lose story (37, 2): heated too long, the microwave blows up.
void Day37Controller::result_bomb() {
    lock();
    Script s = script();
    s.at(0.01f, [this] { m_bomb.placeAt({14.55813f, -1.362586f, 2}); });
    s.at(0.02f, [this] {
        m_bomb.as<OBJbombController>()->playBomb();
        m_bomb.scaleTo({2, 2, 1}, 0.5f, eng::Ease::InOutElastic);
        if (SoundManager::instance) SoundManager::instance->effect_Bomb();
    });
    s.at(1.02f, [this] {
        eng::log("gamelose 37-2");
        lose(2);
    });
}

// Lose story (37, 1): the girl takes the hot key in her bare hand.
void Day37Controller::KeyClicked(const Notification&) {
    lock();
    Script s = script();
    s.at(0.01f, [this] { m_girlImage.fadeTo(1, 0.3f, eng::Ease::InOutSine); });
    s.at(2.01f, [this] { m_girlImage.play("girlzzredkey"); });
    s.at(3.51f, [this] { lose(1); });
}

void Day37Controller::onDragEventHandle(const Notification& note) {
    // clang-format off
    dropTable(note, {
        {"Imageitem51Icekey", {"OBJWeibolu"}, [this](const Drop& d) { iceKeyIntoOven(d); }},
        {"Imageitem60shoutao", {"Imageitem33key"}, [this](const Drop& d) { gloveOnKey(d); }},
        {"Imageitem33key", {"OBJlocker"}, [this](const Drop& d) { keyOnLocker(d); }},
    }, UpFront::noLock);
    // clang-format on
}

// The door opens, the ice key goes in, the door shuts on it and the clock counts from nothing.
void Day37Controller::iceKeyIntoOven(const Drop& d) {
    lock();
    const Actor key = d.item;
    Script s = script();
    s.at(0.05f, [this, key] {
        if (oven().mWeiboluState == OvenState::weibolu_Closed) oven().playOpenGate();
        oven().itemsContained = key.get();
        key.transform()->setParent(m_Oweibolu.transform(), false);
        key.setScale({0.5f, 0.5f, 0.5f}).placeLocal(kIceKeyInside);
        m_OIceKey = key;
        keyInWeibolu = true;
    });
    s.at(2.05f, [this] {
        oven().playCloseGate();
        clock().clickedTimes = 0;
        unlock();
    });
}

// In the glove the hot key can be carried: it goes into the bar.
void Day37Controller::gloveOnKey(const Drop& d) {
    d.item.destroy();
    toBar(d.target);
}

void Day37Controller::keyOnLocker(const Drop& d) {
    d.item.destroy();
    lock();
    Script s = script();
    cast::keyOpensTheLocker(s, d.target, m_maoxiangzi);
    s.at(2.4f, [this] { clear(); });
}

ENG_REGISTER(Day37Controller, DayController, t) {
    t.field("m_Oclock", &Day37Controller::m_Oclock)
        .required<clockController>()
        .field("m_Oweibolu", &Day37Controller::m_Oweibolu)
        .required<OBJWeiboluController>()
        .field("m_Okey", &Day37Controller::m_Okey)
        .field("m_maoxiangzi", &Day37Controller::m_maoxiangzi)
        .required()
        .field("m_bomb", &Day37Controller::m_bomb)
        .required<OBJbombController>()
        .field("m_girlImage", &Day37Controller::m_girlImage)
        .required()
        .field("m_OIceKey", &Day37Controller::m_OIceKey)
        .field("keyInWeibolu", &Day37Controller::keyInWeibolu)
        .handler("CatClicked", &Day37Controller::CatClicked)
        .handler("onOBJGuiziClicked", &Day37Controller::onOBJGuiziClicked)
        .handler("onDragEventHandle", &Day37Controller::onDragEventHandle)
        .handler("SceneChange", &Day37Controller::SceneChange)
        .handler("onWeiboluOpen", &Day37Controller::onWeiboluOpen)
        .handler("onWeiboluClose", &Day37Controller::onWeiboluClose)
        .handler("onTimeClicked", &Day37Controller::onTimeClicked)
        .handler("KeyClicked", &Day37Controller::KeyClicked);
}
