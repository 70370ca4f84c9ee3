#include "game/days/day17_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/reflect/registry.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/sound_manager.h"
#include "game/objects/devices_props.h"
#include "game/objects/devices_switches.h"
#include "game/objects/obj_can_pick_up_actor_controller.h"
#include "game/objects/obj_cat_controller.h"

namespace {
constexpr float kSnipSoundDelay = 0.5f;
// Both cuts also hide the wire this long after its fade starts, so changing the value moves the
// two together: 0.8 + 0.5 gives 1.3 s.
constexpr float kWireFadeTime = 0.5f;
}  // namespace

void Day17Controller::begin() {
    observe({"CatClicked", "onDragEventHandle", "SceneChange", "KaiguanTurnOff"});
}

// A tap on the cat changes nothing here; the level is won only through KaiguanTurnOff.
void Day17Controller::CatClicked(const Notification&) {}

void Day17Controller::SceneChange(const Notification& note) {
    logPaneChange(note);
}

// The scissors appear twice, and the wire they are dropped on decides which cut runs.
void Day17Controller::onDragEventHandle(const Notification& note) {
    // clang-format off
    dropTable(note, {
        {"Imageitem29Kaiguan02", {"OBJzhadan"}, [this](const Drop& d) { switchOnBomb(d); }},
        {"Imageitem06Jiandao", {"OBJRed"}, [this](const Drop& d) { cutRed(d); }},
        {"Imageitem06Jiandao", {"OBJBlue"}, [this](const Drop& d) { cutBlue(d); }},
    });
    // clang-format on
}

// The switch stays on the bomb for good: it can be tapped now, but no longer picked up.
void Day17Controller::switchOnBomb(const Drop& d) {
    // As a child of the bomb, the switch follows its movement and scale.
    d.item->transform()->setParent(m_zhadan.transform());
    d.item.placeAt({-2.589617f, -1.347886f, 2});
    if (auto* sw = d.item.as<OBJkaiguan03Controller>()) sw->isReadySwitch = true;
    if (auto* pick = d.item.as<OBJCanPickUpActorController>()) d.item->removeComponent(pick);
    unlock();
}

// Starts the cutting animation at once and the sound half a second later. Either component may be
// absent: without the animation the cut goes on silently, without a sound it is logged. Callers
// time the wire's fade themselves, at 0.8 s.
void Day17Controller::snip(Actor scissors, eng::Vec3 at) {
    scissors.placeAt(at);
    if (auto* cut = scissors.as<OBJJiandaoController>()) cut->playjianduan();
    if (auto* snd = scissors.as<eng::AudioSource>())
        snd->playDelayed(kSnipSoundDelay);
    else
        eng::log(scissors.name() + ": no sound of its own");
}

// Lose story (17, 1), the red wire: the bomb goes off a second after the wire has gone.
void Day17Controller::cutRed(const Drop& d) {
    // The steps below run after this handler has returned, so they capture a copy of the item
    // instead of the reference d.
    const Actor scissors = d.item;
    snip(scissors, {-0.2882786f, -1.498214f, 2});
    Script s = script();
    s.at(0.8f, [this, scissors] {
        scissors.destroy(0.2f);
        m_red.fadeTo(0.01f, kWireFadeTime, eng::Ease::InOutSine);
    });
    s.at(0.8f + kWireFadeTime, [this] { m_red.hide(); });
    // Counted from the cut, the fade runs from 0.8 to 1.3 s, the blast starts at 1.81 s and the
    // loss comes at 2.81 s.
    s.at(1.8f, [this] { result_bomb(); });
}

// Lose story (17, 1), the blue wire: the bomb goes off as soon as it is cut.
void Day17Controller::cutBlue(const Drop& d) {
    const Actor scissors = d.item;
    if (auto* r = scissors.as<eng::SpriteRenderer>()) r->sortingOrder = 8;
    snip(scissors, {-0.2882795f, -2.44f, 2});
    Script s = script();
    s.at(0.8f, [this, scissors] {
        scissors.destroy(0.2f);
        m_blue.fadeTo(0.1f, kWireFadeTime, eng::Ease::InOutSine);
    });
    s.at(0.8f + kWireFadeTime, [this] { m_blue.hide(); });
    // Here the blast starts at 0.82 s, while the wire is still fading, and the loss comes at 1.82
    // s.
    s.at(0.81f, [this] { result_bomb(); });
}

void Day17Controller::result_bomb() {
    Script s = script();
    s.at(0.01f, [this] {
        // What is left of the wires goes up with the bomb, not floating over its fireball.
        m_red.hide();
        m_blue.hide();
        m_zhadan.as<OBJzhadanController>()->playBomb();
        m_zhadan.scaleTo({2, 2, 1}, 0.5f, eng::Ease::InOutElastic);
        if (SoundManager::instance) SoundManager::instance->effect_Bomb();
    });
    s.at(1.01f, [this] { lose(1); });
}

// The switch on the bomb was turned off: the bomb is harmless and goes, and the cat runs to where it stood.
void Day17Controller::KaiguanTurnOff(const Notification&) {
    // This story starts from a notification and not from a drop, so it locks the input itself and
    // keeps it locked up to the win.
    lock();
    Script s = script();
    s.at(0.5f, [this] {
        m_zhadan.destroy(0.2f);
        m_red.destroy(0.2f);
        m_blue.destroy(0.2f);
    });
    s.at(1.5f, [this] {
        m_OCat.as<OBJCatController>()->catRun();
        // The run lasts 1 s, from 1.5 to 2.5 s, which is when the cat sits down; a longer run
        // needs the later steps moved too.
        m_OCat.moveTo(-2.31f, -1.92f, 1);
    });
    s.at(2.5f, [this] {
        if (SoundManager::instance) SoundManager::instance->effect_CatHappy();
        m_OCat.as<OBJCatController>()->catsitdown();
    });
    s.at(3, [this] { clear(); });
}

// The bomb's and the cat's controllers are used above without a null check, which is why both are
// required here.
ENG_REGISTER(Day17Controller, DayController, t) {
    t.field("m_OCat", &Day17Controller::m_OCat)
        .required<OBJCatController>()
        .field("m_zhadan", &Day17Controller::m_zhadan)
        .required<OBJzhadanController>()
        .field("m_red", &Day17Controller::m_red)
        .required()
        .field("m_blue", &Day17Controller::m_blue)
        .required()
        .handler("CatClicked", &Day17Controller::CatClicked)
        .handler("onDragEventHandle", &Day17Controller::onDragEventHandle)
        .handler("SceneChange", &Day17Controller::SceneChange)
        .handler("KaiguanTurnOff", &Day17Controller::KaiguanTurnOff);
}
