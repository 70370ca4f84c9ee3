/*
 * Runs the bath as a chain of states kept in mCatState, where each accepted drop on the cat moves
 * it one step on. Drying the dog takes it from nomal to doglevel, and shampoo, shower and dryer
 * then lead through xiangbo and water to dry. A drop on the cat out of turn is handed back and
 * changes nothing. Steps that take time lock the input first and do their work in a timed script,
 * so the state changes when the effect ends, not when the item lands.
 */
#include "game/days/day32_controller.h"

#include "engine/core/log.h"
#include "engine/reflect/registry.h"
#include "game/objects/obj_can_pick_up_actor_controller.h"
#include "game/objects/obj_cat_controller.h"
#include "game/objects/obj_dog_controller.h"

void Day32Controller::begin() {
    observe({"CatClicked", "onDragEventHandle", "SceneChange", "DogClicked", "XiangboClicked"});
    // The field is registered for reflection too, so the chain is put at its start here whatever
    // value it held.
    mCatState = CatState::nomal;
}

void Day32Controller::CatClicked(const Notification&) {}

void Day32Controller::SceneChange(const Notification& note) {
    logPane(note);
}

// Lose story (32, 1). While the dryer blows on the dog the input is locked, so a tap cannot wake it then.
void Day32Controller::DogClicked(const Notification&) {
    dogBarks();
}

// The dog guards the shampoo; once it has left, the shampoo's own pick-up takes the tap.
void Day32Controller::XiangboClicked(const Notification&) {
    if (mCatState == CatState::nomal) dogBarks();
}

// The lock comes before the script, so no second tap can start another bark in the second before
// the day is lost.
void Day32Controller::dogBarks() {
    lock();
    Script s = script();
    s.at(0.05f, [this] { m_Odemu.playSound().play("dogAngry"); });
    s.at(1.1f, [this] {
        eng::log("gamelose 32-1");
        lose(1);
    });
}

// A device is switched on: it shows, hums, and its water or air flickers.
void Day32Controller::flicker(const Actor& device) {
    device.show().playSound();
    // The fade is not stopped here: the callers end it by destroying the device at kBlowTime.
    device.child(1).setAlpha(0).fadeBackAndForth(1, 0.15f, -1, eng::Ease::InOutSine);
}

void Day32Controller::onDragEventHandle(const Notification& note) {
    // clang-format off
    dropTable(note, {
        {"Imageitem56xiangbo", {"OBJCat"}, [this](const Drop& d) { shampooOnCat(d); }},
        {"Imageitem40pengtou", {"OBJCat"}, [this](const Drop& d) { showerOnCat(d); }},
        {"Imageitem55fengtong", {"OBJCat"}, [this](const Drop& d) { dryerOnCat(d); }},
        {"Imageitem55fengtong", {"OBJdogdemu"}, [this](const Drop& d) { dryerOnDog(d); }},
    }, UpFront::noLock);
    // clang-format on
}

// Nothing here takes time, so foam and state change at once and no lock is needed. The state is
// tested before the item is destroyed, since a refused bottle must still exist to be handed back.
void Day32Controller::shampooOnCat(const Drop& d) {
    if (mCatState != CatState::doglevel) return handBack(d.item);
    d.item.destroy();
    mCatState = CatState::xiangbo;
    m_OCat.child(0).show();
}

void Day32Controller::showerOnCat(const Drop& d) {
    if (mCatState != CatState::xiangbo) return handBack(d.item);
    lock();
    d.item.destroy();
    Script s = script();
    s.at(0.05f, [this] { flicker(m_Ohuasa); });
    // The foam from shampooOnCat is rinsed off and the state moves on only now, 3.1 seconds in;
    // the input stays locked until both are done.
    s.at(kBlowTime, [this] {
        m_OCat.child(0).hide();
        m_OCat.play("catwater");
        mCatState = CatState::water;
        m_Ohuasa.destroy();
        unlock();
    });
}

// The win: dry and happy.
void Day32Controller::dryerOnCat(const Drop& d) {
    if (mCatState != CatState::water) return handBack(d.item);
    lock();
    d.item.destroy();
    Script s = script();
    s.at(0.05f, [this] { flicker(m_Ofengtong); });
    s.at(kBlowTime, [this] {
        m_OCat.child(0).hide();
        m_OCat.as<OBJCatController>()->cathappymusic();
        mCatState = CatState::dry;
        m_Ofengtong.destroy();
    });
    // The blowing ends at 3.1, which leaves the happy cat 1.55 seconds on screen. The input is not
    // unlocked, as the day ends here.
    s.at(4.65f, [this] { clear(); });
}

// Dried, the dog is happy and trots off; the dryer comes back, needed again for the cat.
void Day32Controller::dryerOnDog(const Drop& d) {
    // Hidden rather than destroyed, because this same actor goes back into the bar at the end of
    // the script.
    const Actor dryer = d.item;
    dryer.hide();
    lock();
    Script s = script();
    s.at(0.05f, [this] { flicker(m_Ofengtong02); });
    s.at(kBlowTime, [this] {
        m_Ofengtong02.destroy();
        m_Odemu.play("dogHappy");
    });
    s.at(4.65f, [this, dryer] {
        m_Odemu.destroy();
        toBar(dryer);
        // State and pick-up change in the same step: from here XiangboClicked no longer barks and
        // the shampoo can be lifted.
        mCatState = CatState::doglevel;
        if (auto* pick = m_Oxiangbo.as<OBJCanPickUpActorController>()) pick->setEnabled(true);
    });
}

ENG_REGISTER(Day32Controller, DayController, t) {
    t.field("m_OCat", &Day32Controller::m_OCat)
        .required<OBJCatController>()
        .field("m_Ohuasa", &Day32Controller::m_Ohuasa)
        .required()
        .field("m_Ofengtong", &Day32Controller::m_Ofengtong)
        .required()
        .field("m_Ofengtong02", &Day32Controller::m_Ofengtong02)
        .required()
        .field("m_Odemu", &Day32Controller::m_Odemu)
        .required<OBJDogController>()
        .field("m_Oxiangbo", &Day32Controller::m_Oxiangbo)
        .required<OBJCanPickUpActorController>()
        .field("mCatState", &Day32Controller::mCatState)
        .handler("CatClicked", &Day32Controller::CatClicked)
        .handler("onDragEventHandle", &Day32Controller::onDragEventHandle)
        .handler("SceneChange", &Day32Controller::SceneChange)
        .handler("DogClicked", &Day32Controller::DogClicked)
        .handler("XiangboClicked", &Day32Controller::XiangboClicked);
}
