#include "game/days/day23_controller.h"

#include "engine/reflect/registry.h"
#include "engine/tween/ease.h"
#include "game/level/cast_moves.h"
#include "game/objects/furniture_fixtures.h"
#include "game/objects/obj_cat_controller.h"

void Day23Controller::begin() {
    observe({"CatClicked", "onDragEventHandle", "SceneChange", "onOBJGuiziClicked"});
    mOBJE.collider(false);
}

void Day23Controller::SceneChange(const Notification& note) {
    logPane(note);
}

void Day23Controller::onDragEventHandle(const Notification& note) {
    // clang-format off
    dropTable(note, {
        {"Imageitem35xiaoxindihua", {"OBJempty"}, [this](const Drop& d) {
             d.item.destroy();
             after(0.1f, [this] { unlock(); });
         }},
        {"Imageitem33key", {"OBJlongzi"}, [this](const Drop& d) { keyInTheDogsCage(d); }},
        {"Imageitem33key", {"OBJlongzi02"}, [this](const Drop& d) { keyInTheGoosesCage(d); }},
        {"Imageitem38e", {"OBJempty"}, [this](const Drop& d) { gooseOnTheFloor(d); }},
        {"Imageitem16Chuizi", {"OBJLiefeng"}, [this](const Drop& d) {
             if (isDashuInFront) handBack(d.item);
             else hammerOnTheCrack(d);
         }},
    });
    // clang-format on
}

// Lose story (23, 1): the dog's cage opens and the dog barks at the girl.
void Day23Controller::keyInTheDogsCage(const Drop& d) {
    d.item.destroy();
    m_ODogLongzi.as<OBJlongziController>()->openLongzi();
    m_ODogLongzi.child(3).hide();
    mOBJdogdemu.play("demuAngry");
    Script s = script();
    s.at(0.5f, [this] { mOBJdogdemu.playSound(); });
    s.at(1.5f, [this] { lose(1); });
}

// The goose's cage opens, and the goose can be picked up.
void Day23Controller::keyInTheGoosesCage(const Drop& d) {
    d.item.destroy();
    mOBJE.collider(true);
    m_OELongzi.as<OBJlongziController>()->openLongzi();
    m_OELongzi.child(3).hide();
    unlock();
}

// The goose stands on the floor of the right pane, and the doctor leaves the crack to come and look at it.
void Day23Controller::gooseOnTheFloor(const Drop& d) {
    d.item.placeAt({13.30353f, -0.8706934f, 2}).collider(false);
    isDashuInFront = false;
    m_ODashu.play("doctorDashuCheck")
        .placeAt({16.04361f, -2.04812f, 2})
        .moveToWorld({14.56441f, -1.137844f, 2}, 1)
        .setAlpha(0.01f)
        .fadeTo(1, 0.5f, eng::Ease::InOutSine);
    after(0.5f, [this] { unlock(); });
}

// With the doctor away, one blow breaks the crack open and the cat inside can be tapped.
void Day23Controller::hammerOnTheCrack(const Drop& d) {
    const Actor crack = d.target;
    crack.collider(false);
    m_OCat.collider(true);
    Script s = script();
    d.item.sortingOrder(5);  // in front of the furniture
    cast::hammerBlow(s, d.item, {-3.061299f, -2.102882f, 2});
    s.at(0.65f, [crack] { crack.play("liefeng"); });
    s.at(0.75f, [this, crack] {
        isCatInLiefeng = true;
        if (auto* liefeng = crack.as<OBJliefengController>()) liefeng->setItemVisiable();
        unlock();
    });
}

// The girl comes over to the cat.
void Day23Controller::CatClicked(const Notification&) {
    if (!isCatInLiefeng) return;
    lock();
    m_OCat.as<OBJCatController>()->catsitdown();
    Script s = script();
    s.at(0.01f, [this] { m_OActorGirl.play("girlzzwalk").moveTo(-1.992004f, -1.496569f, 2, eng::Ease::OutSine); });
    s.at(2.11f, [this] { m_OActorGirl.setScale({0.8f, 0.8f, 0.8f}).play("girlzzWinGame"); });
    s.at(3.21f, [this] { clear(); });
}

ENG_REGISTER(Day23Controller, DayController, t) {
    t.field("m_OActorGirl", &Day23Controller::m_OActorGirl)
        .required()
        .field("m_ODashu", &Day23Controller::m_ODashu)
        .required()
        .field("m_OCat", &Day23Controller::m_OCat)
        .required<OBJCatController>()
        .field("m_ODogLongzi", &Day23Controller::m_ODogLongzi)
        .required<OBJlongziController>()
        .field("mOBJdogdemu", &Day23Controller::mOBJdogdemu)
        .required()
        .field("m_OELongzi", &Day23Controller::m_OELongzi)
        .required<OBJlongziController>()
        .field("mOBJE", &Day23Controller::mOBJE)
        .required()
        .handler("CatClicked", &Day23Controller::CatClicked)
        .handler("onDragEventHandle", &Day23Controller::onDragEventHandle)
        .handler("SceneChange", &Day23Controller::SceneChange);
}
