#include "game/days/day38new_controller.h"

#include "engine/core/log.h"
#include "engine/reflect/registry.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/sound_manager.h"
#include "game/level/cast_moves.h"
#include "game/level/item_names.h"
#include "game/objects/furniture_fixtures.h"
#include "game/objects/furniture_windows.h"
#include "game/objects/obj_can_pick_up_actor_controller.h"
#include "game/objects/obj_cat_controller.h"
#include "game/objects/obj_dog_controller.h"
#include "game/objects/obj_maoliang.h"

using WindowState = OBJwindow27Controller::WindowState;

void Day38newController::begin() {
    observe({"CatClicked", "onDragEventHandle", "MaoziClicked", "SceneChange", "OBJrightchuanglian", "HaiBaoClicked"});
}

void Day38newController::SceneChange(const Notification& note) {
    logPane(note);
}

// A balloon drifts past outside once the right glass can be opened; it is only something to look at.
void Day38newController::OBJrightchuanglian(const Notification&) {
    if (m_OBJWindow.as<OBJwindow27Controller>()->mWindowsRightState != WindowState::windows_Glass) return;
    eng::log("触发触发");
    after(3, [this] {
        if (auto* drift = m_Oqiqiu.as<eng::KeyframeAnimation>()) drift->play("day34qiqiufly");
    });
}

// The poster comes down and leaves the crack behind it within reach. Once it has faded it takes no more taps, so
// it can neither hide the cat in the crack from a tap nor catch the hammer meant for the crack.
void Day38newController::HaiBaoClicked(const Notification& note) {
    eng::log("HaiBaoClicked");
    const Actor poster = note.sender ? note.sender->gameObject() : nullptr;
    lock();
    poster.fadeTo(0, 0.3f, eng::Ease::InOutSine);
    after(0.3f, [this, poster] {
        poster.collider(false);
        m_liefeng.collider(true);
        unlock();
    });
}

void Day38newController::CatClicked(const Notification&) {
    if (ismaoliangReady) catResult();
}

// The cat jumps down out of the wall to its full bowl.
void Day38newController::catResult() {
    lock();
    Script s = script();
    s.at(1, [this] {
        m_OCat.sortingOrder(9).faceLeft();
        m_OCat.as<OBJCatController>()->catJumpDownGuizi();
        m_OCat.moveTo(0.6148342f, -4.286256f, 1, eng::Ease::OutSine);
    });
    s.at(2, [this] {
        if (SoundManager::instance) SoundManager::instance->effect_CatHappy();
        m_OCat.play("cathappymusic");
    });
    s.at(3.51f, [this] { clear(); });
}

void Day38newController::onDragEventHandle(const Notification& note) {
    // clang-format off
    dropTable(note, {
        {"Imageitem22gutou", {"OBJdog"}, [this](const Drop& d) { boneForTheDog(d); }},
        {"Imageitem16Chuizi", {"OBJLiefeng"}, [this](const Drop& d) { hammerOnCrack(d); }},
        {"Imageitem08Maoliang", {"OBJlajitong"}, [this](const Drop& d) { foodIntoBin(d); }},
        {"Imageitem53maoliangEmpty", {"OBJzhuozi"}, [this](const Drop& d) { bowlOnTable(d); }},
        {"Imageitem08Maoliang", {"OBJempty", "OBJzhuozi"}, [this](const Drop& d) { foodPutDown(d); }},
        {"Imageitem39maoliangbag", {}, [this](const Drop& d) {
             if (itemPrefix(d.target.name()) == "Imageitem53maoliangEmpty")
                 bagOnBowl(d);
             else
                 handBack(d.item);
         }},
    });
    // clang-format on
}

// The dog takes the bone, chews it and trots off with it out of the room; its bowl is left unguarded.
void Day38newController::boneForTheDog(const Drop& d) {
    const Actor bone = d.item;
    bone.reparent(m_Odog).placeLocal({0.37f, -2.85f, 0}).sortingOrder(5);
    Script s = script();
    s.at(0.1f, [this, bone] {
        bone.setScale({-1, 1, 1}).placeLocal({1.69f, -0.4046369f, 2});
        m_Odog.faceLeft();
        m_Odog.as<OBJDogController>()->dogeat();
    });
    s.at(1.1f, [this, bone] {
        bone.placeLocal({1.86f, 0.54f, 2});
        m_Odog.moveToWorld({-14.87f, -2.445363f, 2}, 3);
        m_Odog.as<OBJDogController>()->dogwalk();
    });
    s.at(2.6f, [this] {
        isDogReady = true;
        m_Odog.hide();
        unlock();
        m_maopeng.collider(true);
    });
}

// One swing and the wall cracks open: the cat is in there, and can now be tapped.
void Day38newController::hammerOnCrack(const Drop& d) {
    eng::log("Imageitem16Chuizi");
    Script s = script();
    cast::hammerBlow(s, d.item, {-0.945297f, 6.236712f, 2});
    d.item.sortingOrder(7);
    s.at(0.65f, [this] { m_liefeng.play("liefeng"); });
    s.at(0.75f, [this] {
        m_liefeng.as<OBJliefengController>()->setItemVisiable();
        unlock();
        m_OCat.collider(true);
        isliefengReady = true;
    });
}

// The dog's food goes into the bin; the bowl it was in comes back empty, into the bar.
void Day38newController::foodIntoBin(const Drop& d) {
    consume(d.item);
    m_OMaoliangEmpty.show();
    if (auto* bowl = m_OMaoliangEmpty.as<OBJmaoliang>()) bowl->dropmaoliang();
    after(1.55f, [this] { toBar(m_OMaoliangEmpty); });
}

// The empty bowl stays on the table for good, and the table takes nothing more.
void Day38newController::bowlOnTable(const Drop& d) {
    const Actor bowl = d.item;
    bowl.sortingOrder(8).placeAt({2, 1.4f, 0});
    if (auto* pick = bowl.as<OBJCanPickUpActorController>()) pick->setEnabled(false);
    m_zhuozi.collider(false);
    unlock();
}

// Lose story (38, 1): food within the dog's reach; it comes back for it and eats the lot.
void Day38newController::foodPutDown(const Drop& d) {
    const Actor food = d.item;
    food.placeAt({0, -3.3f, 0});
    Script s = script();
    s.at(0.05f, [this] {
        eng::log("dog catoon");
        m_Odog.show();
        m_Odog.child(0).hide();
        m_Odog.setScale({1, 1, 1});
        m_Odog.moveTo(-1.94f, -2.6f, 2);
        m_Odog.play("dogwalk");
    });
    s.at(2.05f, [this] { m_Odog.play("dogeat"); });
    s.at(3.05f, [food] { food.play("fullToEmpty"); });
    s.at(4.05f, [this] { lose(1); });
}

// The bowl on the table is filled; the cat comes down at once if the crack is open, else when tapped.
void Day38newController::bagOnBowl(const Drop& d) {
    consume(d.item);
    d.target.play("emptyToFull");
    if (isliefengReady) return catResult();
    ismaoliangReady = true;
    unlock();
}

// No step calls it: the dog going back to its own bowl and emptying it.
void Day38newController::dogeatResult() {
    if (isDogReady) return;
    lock();
    Script s = script();
    s.at(0.05f, [this] {
        eng::log("dog catoon");
        m_Odog.moveTo(13.1f, -3.3f, 2);
        m_Odog.play("dogwalk");
    });
    s.at(2.05f, [this] { m_Odog.play("dogeat"); });
    s.at(3.05f, [this] { m_maopeng.play("fullToEmpty"); });
    s.at(4.05f, [this] { lose(1); });
}

ENG_REGISTER(Day38newController, DayController, t) {
    t.field("m_OCat", &Day38newController::m_OCat)
        .required<OBJCatController>()
        .field("m_Oqiqiu", &Day38newController::m_Oqiqiu)
        .field("m_OBJWindow", &Day38newController::m_OBJWindow)
        .required<OBJwindow27Controller>()
        .field("m_liefeng", &Day38newController::m_liefeng)
        .required<OBJliefengController>()
        .field("m_Odog", &Day38newController::m_Odog)
        .required<OBJDogController>()
        .field("m_maopeng", &Day38newController::m_maopeng)
        .field("m_OMaoliangEmpty", &Day38newController::m_OMaoliangEmpty)
        .field("m_zhuozi", &Day38newController::m_zhuozi)
        .field("isDogReady", &Day38newController::isDogReady)
        .field("isliefengReady", &Day38newController::isliefengReady)
        .field("ismaoliangReady", &Day38newController::ismaoliangReady)
        .handler("CatClicked", &Day38newController::CatClicked)
        .handler("onDragEventHandle", &Day38newController::onDragEventHandle)
        .handler("SceneChange", &Day38newController::SceneChange)
        .handler("OBJrightchuanglian", &Day38newController::OBJrightchuanglian)
        .handler("HaiBaoClicked", &Day38newController::HaiBaoClicked);
}
