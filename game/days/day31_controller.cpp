#include "game/days/day31_controller.h"

#include "engine/core/log.h"
#include "engine/reflect/registry.h"
#include "game/core/sound_manager.h"
#include "game/level/item_names.h"
#include "game/objects/obj_can_pick_up_actor_controller.h"
#include "game/objects/obj_cat_controller.h"
#include "game/objects/obj_maoliang.h"

namespace {
// It can no longer be picked up.
void fixInPlace(const Actor& item) {
    if (auto* pick = item.as<OBJCanPickUpActorController>()) item->removeComponent(pick);
}
}  // namespace

void Day31Controller::begin() {
    observe({"CatClicked", "onDragEventHandle", "SceneChange", "onOBJGuiziClicked", "EmptyMaoliangClicked"});
}

void Day31Controller::CatClicked(const Notification&) {}
void Day31Controller::onOBJGuiziClicked(const Notification&) {}
void Day31Controller::EmptyMaoliangClicked(const Notification&) {}

void Day31Controller::SceneChange(const Notification& note) {
    logPane(note);
}

// The empty bowl set on the spot comes back: fixed there, it would leave neither a bowl for the fish nor a place to
// set one down, and the day could no longer be won.
void Day31Controller::onDragEventHandle(const Notification& note) {
    // clang-format off
    dropTable(note, {
        {"Imageitem08Maoliang", {"OBJlajitong"}, [this](const Drop& d) { foodIntoBin(d); }},
        {"Imageitem53maoliangEmpty", {"OBJempty"}},
        {"Imageitem08Maoliang", {"OBJempty"}, [this](const Drop& d) { foodSetDown(d); }},
        {"Imageitem52fishegg", {"effectqipao"}, [this](const Drop& d) { eggIntoBubbles(d); }},
        {"Imageitem53maoliangEmpty", {}, [this](const Drop& d) { bowlOnFish(d); }},
        {"Imageitem54maoliangWater", {"OBJempty"}, [this](const Drop& d) { fishForTheCat(d); }},
    }, UpFront::noLock);
    // clang-format on
}

// A bowl on the spot by the cat's shelf; the spot takes one.
void Day31Controller::setDown(const Drop& d) {
    d.target.collider(false);
    d.item.placeAt({-11.60623f, -4.145082f, 0});
}

// The food goes into the bin and the bowl comes back empty.
void Day31Controller::foodIntoBin(const Drop& d) {
    d.item.destroy();
    m_OMaoliangEmpty.show();
    if (auto* bowl = m_OMaoliangEmpty.as<OBJmaoliang>()) bowl->dropmaoliang();
    lock();
    after(1.55f, [this] { toBar(m_OMaoliangEmpty); });
}

// Lose story (31, 1): the dog smells the food, comes over and eats it.
void Day31Controller::foodSetDown(const Drop& d) {
    setDown(d);
    lock();
    Script s = script();
    s.at(0.05f, [this] {
        eng::log("dog catoon");
        m_Odog.moveTo(-13.91204f, -3.398511f, 2);
    });
    s.at(2.05f, [this] { m_Odog.play("dogeat"); });
    s.at(2.55f, [this] {
        eng::log("gamelose 31-1");
        lose(1);
    });
}

void Day31Controller::eggIntoBubbles(const Drop& d) {
    const Actor egg = d.item;
    egg.placeAt({2.1f, -0.59f, 0});
    fixInPlace(egg);
    d.target.collider(false);
    m_yugang.playSound();
    after(3.05f, [this, egg] {
        if (SoundManager::instance) SoundManager::instance->effect_catsmoke();
        egg.play("eggToFish");
        isFish = true;
    });
}

// The empty bowl scoops the fish up once it has hatched; on the egg before that, or anywhere else, it comes back.
void Day31Controller::bowlOnFish(const Drop& d) {
    if (itemPrefix(d.target.name()) != "Imageitem52fishegg") return handBack(d.item);
    lock();
    if (!isFish) {
        const Actor bowl = d.item;
        after(kItemDelay, [this, bowl] {
            unlock();
            toBar(bowl);
        });
        return;
    }
    d.item.destroy();
    m_OMaoliangWater.show().play("emptyToFish");
    const Actor fish = d.target;
    Script s = script();
    s.at(0.5f, [fish] { fish.destroy(); });
    s.at(1.0f, [this] {
        unlock();
        toBar(m_OMaoliangWater);
    });
}

// The win: the cat jumps down to its fish.
void Day31Controller::fishForTheCat(const Drop& d) {
    lock();
    setDown(d);
    fixInPlace(d.item);
    after(1.05f, [this] {
        const float z = m_OCat.transform()->position().z;
        m_OCat.as<OBJCatController>()->catJumpDownGuizi();
        m_OCat.faceLeft().moveToWorld({-11.79462f, -3.131903f, z}, 1, eng::Ease::OutSine);
        if (SoundManager::instance) SoundManager::instance->effect_CatHappy();
    });
    after(2.6f, [this] { clear(); });
}

ENG_REGISTER(Day31Controller, DayController, t) {
    t.field("m_OCat", &Day31Controller::m_OCat)
        .required<OBJCatController>()
        .field("m_OMaoliangEmpty", &Day31Controller::m_OMaoliangEmpty)
        .required<OBJmaoliang>()
        .field("m_OMaoliangWater", &Day31Controller::m_OMaoliangWater)
        .required()
        .field("m_Odog", &Day31Controller::m_Odog)
        .required()
        .field("m_yugang", &Day31Controller::m_yugang)
        .field("isFish", &Day31Controller::isFish)
        .handler("CatClicked", &Day31Controller::CatClicked)
        .handler("onDragEventHandle", &Day31Controller::onDragEventHandle)
        .handler("SceneChange", &Day31Controller::SceneChange)
        .handler("onOBJGuiziClicked", &Day31Controller::onOBJGuiziClicked)
        .handler("EmptyMaoliangClicked", &Day31Controller::EmptyMaoliangClicked);
}
