#include "game/days/day24_controller.h"

#include "engine/reflect/registry.h"
#include "engine/tween/ease.h"
#include "game/core/sound_manager.h"
#include "game/objects/devices_props.h"
#include "game/objects/furniture_fixtures.h"
#include "game/objects/obj_cat_controller.h"

void Day24Controller::begin() {
    observe({"CatClicked", "onDragEventHandle", "SceneChange", "ShitClicked"});
}

void Day24Controller::SceneChange(const Notification& note) {
    logPane(note);
}

void Day24Controller::onDragEventHandle(const Notification& note) {
    // clang-format off
    dropTable(note, {
        {"Imageitem39eliang", {"Imageitem38e"}, [this](const Drop& d) { grainForTheGoose(d); }},
        {"Imageitem08Maoliang", {"Imageitem38e"}, [this](const Drop& d) { catFoodForTheGoose(d); }},
        {"Imageitem40pengtou", {"OBJshit"}, [this](const Drop& d) { showerOnTheDroppings(d); }},
        {"Imageitem33key", {"OBJlongzi02"}, [this](const Drop& d) { keyInTheCage(d); }},
    });
    // clang-format on
}

// The goose eats, honks and leaves its droppings on the floor; it eats only once.
void Day24Controller::grainForTheGoose(const Drop& d) {
    d.item.destroy();
    mOBJE.play("giveshit");
    unlock();
    after(1, [this] {
        mOBJE.collider(false).playSound();
        m_OShit.placeAt({-1.95f, -3.4f, 2})
            .moveToWorld({-0.46f, -3.868014f, 2}, 0.5f, eng::Ease::OutSine)
            .collider(true);
    });
}

// Lose story (24, 2): the goose turns its back on the cat food and flaps off in a huff. The input stays locked.
void Day24Controller::catFoodForTheGoose(const Drop& d) {
    d.item.destroy();
    mOBJE.setScale({-1, 1, 1}).play("giveshit2");
    Script s = script();
    s.at(1, [this] { mOBJE.collider(false); });
    s.at(2, [this] { lose(2); });
}

// The shower runs over the droppings until they are gone, and the key they hid is there to take.
void Day24Controller::showerOnTheDroppings(const Drop& d) {
    d.item.destroy();
    Script s = script();
    s.at(0.05f, [this] {
        m_Ohuasa.show().playSound();
        m_Ohuasa.child(1).setAlpha(0).fadeBackAndForth(1, 0.15f, -1, eng::Ease::InOutSine);
    });
    s.at(3.1f, [this] { m_OShit.fadeTo(0, 0.3f, eng::Ease::InOutSine); });
    s.at(3.4f, [this] {
        m_OShit.destroy();
        m_Ohuasa.destroy();
        m_Okey.show();
        unlock();
    });
}

// The cage opens and the cat is free.
void Day24Controller::keyInTheCage(const Drop& d) {
    d.item.destroy();
    m_OELongzi.as<OBJlongziController>()->openLongzi();
    m_OELongzi.collider(false).child(3).hide();
    m_OCat.collider(true);
    if (SoundManager::instance) SoundManager::instance->effect_CatHappy();
    m_OCat.as<OBJCatController>()->catsitdown();
    after(1.5f, [this] { clear(); });
}

// Lose story (24, 1): the girl's picture comes over to see what was tapped, and holds her nose.
void Day24Controller::ShitClicked(const Notification&) {
    lock();
    Script s = script();
    s.at(0.01f, [this] {
        m_girlImage.fadeTo(1, 1.5f, eng::Ease::InOutSine).moveToWorld({1.048489f, -3.381335f, 0}, 1.5f);
    });
    s.at(2.22f, [this] { m_girlImage.play("girlzzshit"); });
    s.at(4.23f, [this] { lose(1); });
}

ENG_REGISTER(Day24Controller, DayController, t) {
    t.field("m_OCat", &Day24Controller::m_OCat)
        .required<OBJCatController>()
        .field("m_OELongzi", &Day24Controller::m_OELongzi)
        .required<OBJlongziController>()
        .field("mOBJE", &Day24Controller::mOBJE)
        .required()
        .field("m_OShit", &Day24Controller::m_OShit)
        .required<OBJshitController>()
        .field("m_Ohuasa", &Day24Controller::m_Ohuasa)
        .required()
        .field("m_Okey", &Day24Controller::m_Okey)
        .required()
        .field("m_girlImage", &Day24Controller::m_girlImage)
        .required()
        .handler("onDragEventHandle", &Day24Controller::onDragEventHandle)
        .handler("SceneChange", &Day24Controller::SceneChange)
        .handler("ShitClicked", &Day24Controller::ShitClicked);
}
