/*
 * Runs a day in which the light switch, the hammer and the flashlight decide who is found in a
 * crack. The switch handlers place the uncle and the cat and keep isCatReady in step, while the
 * hammer sets isLiefengReady, which the next switch-off reads. ShouDianDragOn tests the beam
 * against the crack and ends the day once, won or lost by isCatReady. Opening the crack while it
 * is already dark moves nobody: the light must go on and off again before the cat is there.
 */
#include "game/days/day08_controller.h"

#include "engine/core/log.h"
#include "engine/reflect/registry.h"
#include "game/core/sound_manager.h"
#include "game/level/cast_moves.h"
#include "game/level/days_controller.h"
#include "game/level/flashlight.h"
#include "game/objects/devices_switches.h"
#include "game/objects/obj_cat_controller.h"

using Light = OBJkaiguan02Controller::StateKaiGuan;
using Pane = gameCameraController::SceneState;

namespace {
// The uncle and the cat are shown and hidden by swapping these two local positions, so whenever a
// switch handler moves them, just one ends up in the crack.
constexpr eng::Vec3 kInTheCrack{0, -4, 0};
constexpr eng::Vec3 kOutOfSight{0, -30, 0};
}  // namespace

void Day08Controller::begin() {
    observe({"CatClicked", "DashuClicked", "onDragEventHandle", "SceneChange", "ShouDianDragOn", "ShouDianDragEnd",
             "KaiguanTurnOn", "KaiguanTurnOff"});
    shell().setRightBtnDisable();
}

// Reads the switch's state at the moment of the call. The component is used without a null check,
// so it relies on the required entry for m_kaiguan below.
bool Day08Controller::dark() const {
    return m_kaiguan.as<OBJkaiguan02Controller>()->mStateKaiGuan == Light::StateOff;
}

// Both taps are observed, yet they change nothing on this day.
void Day08Controller::CatClicked(const Notification&) {}
void Day08Controller::DashuClicked(const Notification&) {}

void Day08Controller::SceneChange(const Notification& note) {
    keepPaneClosed(note, ClosedPane::right);
}

void Day08Controller::onDragEventHandle(const Notification& note) {
    dropTable(note, {{"Imageitem16Chuizi", {"OBJLiefeng"}, [this](const Drop& d) { hammerOnCrack(d); }}},
              UpFront::noLock);
}

// One swing and the crack in the wall breaks open.
void Day08Controller::hammerOnCrack(const Drop& d) {
    eng::log("Imageitem16Chuizi");
    // Copied because the step below runs after this call has returned, when the reference d may no
    // longer be valid.
    const Actor crack = d.target;
    lock();
    Script s = script();
    cast::hammerBlow(s, d.item, {-3.632766f, 2.989798f, 2});
    s.at(0.65f, [this, crack] {
        crack.play("liefeng");
        // Set only at 0.65 s, with the break itself, so a switch-off handled before then still
        // counts the crack as shut.
        isLiefengReady = true;
        unlock();
    });
}

// In the dark the cat creeps into the open crack; a crack still shut leaves the spot to the uncle.
void Day08Controller::KaiguanTurnOff(const Notification&) {
    eng::log("KaiguanTurnOff");
    m_ODashu.placeLocal(isLiefengReady ? kOutOfSight : kInTheCrack);
    m_OCat.placeLocal(isLiefengReady ? kInTheCrack : kOutOfSight);
    isCatReady = isLiefengReady;
}

// In the light the cat will not show itself, and the uncle sits in the crack.
void Day08Controller::KaiguanTurnOn(const Notification&) {
    eng::log("KaiguanTurnOn");
    isCatReady = false;
    // With the crack shut both stay where they were: an uncle placed by an earlier switch-off
    // remains in it.
    if (!isLiefengReady) return;
    m_ODashu.placeLocal(kInTheCrack);
    m_OCat.placeLocal(kOutOfSight);
}

// The mask follows the finger on every drag, before any test. A find then needs the middle pane
// and a radius of 15 for the cat or 35 for the uncle.
void Day08Controller::ShouDianDragOn(const Notification& note) {
    const eng::Vec2 p = flashlight::follow(flashlight::icon(note), m_uiShoudiantongMengban, dark());
    const bool middle = m_gameCamera.as<gameCameraController>()->m_sceneState == Pane::middleScene;
    if (!middle || !flashlight::lights(p, kCrack, isCatReady ? kFoundCat : kFoundUncle)) return;
    eng::log("Win **************");
    // A hit counts only in the dark and only once, so the ending below cannot be scheduled twice.
    if (isReadyToWin || !dark()) return;
    isReadyToWin = true;
    stopObserving({"ShouDianDragOn", "ShouDianDragEnd"});
    stopPlacingDrops();
    m_OCat.as<OBJCatController>()->catsitdown();
    if (SoundManager::instance) {
        if (isCatReady)
            SoundManager::instance->effect_CatHappy();
        else
            SoundManager::instance->effect_manlaugh();
    }
    // Lose story (8, 1): the light falls on the uncle's face.
    after(2.5f, [this] {
        if (isCatReady)
            clear();
        else
            lose(1);
    });
}

// Once someone is found this handler is no longer observed, so letting go then does not put the
// mask away.
void Day08Controller::ShouDianDragEnd(const Notification& note) {
    flashlight::icon(note);
    flashlight::putAway(m_uiShoudiantongMengban);
}

// Handler names here must match the strings in begin. The actors marked required are the ones the
// code above uses unchecked.
ENG_REGISTER(Day08Controller, DayController, t) {
    t.field("m_ODashu", &Day08Controller::m_ODashu)
        .required()
        .field("m_OCat", &Day08Controller::m_OCat)
        .required<OBJCatController>()
        .field("m_gameCamera", &Day08Controller::m_gameCamera)
        .required<gameCameraController>()
        .field("m_uiShoudiantongMengban", &Day08Controller::m_uiShoudiantongMengban)
        .required()
        .field("m_kaiguan", &Day08Controller::m_kaiguan)
        .required<OBJkaiguan02Controller>()
        .field("m_OimageitemPackageController", &Day08Controller::m_OimageitemPackageController)
        .field("m_OActorGirl", &Day08Controller::m_OActorGirl)
        .field("m_Odog", &Day08Controller::m_Odog)
        .field("m_footprint", &Day08Controller::m_footprint)
        .field("m_Oclock", &Day08Controller::m_Oclock)
        .field("m_Oweibolu", &Day08Controller::m_Oweibolu)
        .field("m_fadianji", &Day08Controller::m_fadianji)
        .field("isLiefengReady", &Day08Controller::isLiefengReady)
        .field("isReadyToWin", &Day08Controller::isReadyToWin)
        .field("isCatReady", &Day08Controller::isCatReady)
        .handler("CatClicked", &Day08Controller::CatClicked)
        .handler("DashuClicked", &Day08Controller::DashuClicked)
        .handler("onDragEventHandle", &Day08Controller::onDragEventHandle)
        .handler("SceneChange", &Day08Controller::SceneChange)
        .handler("ShouDianDragOn", &Day08Controller::ShouDianDragOn)
        .handler("ShouDianDragEnd", &Day08Controller::ShouDianDragEnd)
        .handler("KaiguanTurnOn", &Day08Controller::KaiguanTurnOn)
        .handler("KaiguanTurnOff", &Day08Controller::KaiguanTurnOff);
}
