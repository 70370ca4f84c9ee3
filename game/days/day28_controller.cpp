#include "game/days/day28_controller.h"

#include "engine/core/log.h"
#include "engine/reflect/registry.h"
#include "engine/render/sprite_renderer.h"
#include "game/level/days_controller.h"
#include "game/objects/obj_cat_controller.h"

void Day28Controller::begin() {
    observe({"CatClicked", "onDragEventHandle", "SceneChange", "onOBJGuiziClicked"});
    shell().setRightBtnDisable();
}

OBJCatController& Day28Controller::cat() const {
    return *m_OCat.as<OBJCatController>();
}

void Day28Controller::SceneChange(const Notification& note) {
    keepPaneClosed(note, ClosedPane::right);
}

void Day28Controller::onOBJGuiziClicked(const Notification&) {
    eng::log("onOBJGuiziClicked");
}

// Lose story (28, 2): the girl jumps for the cat, three times, and cannot reach it.
void Day28Controller::CatClicked(const Notification&) {
    lock();
    cat().catStayedOnGuizi();
    Script s = script();
    s.at(0.05f, [this] { m_OActorGirl.moveTo(1.57f, 0.83f, 1); });
    s.at(1.1f, [this] { m_OActorGirl.setScale({1.1f, 1.1f, 1}).play("girlzzjump"); });
    s.at(1.35f, [this] { m_OActorGirl.jumpTo({1.57f, 1.2f, 0}, 2.5f, 3, 2); });
    s.at(3.6f, [this] {
        eng::log("gamelose 28-2");
        lose(2);
    });
}

void Day28Controller::onDragEventHandle(const Notification& note) {
    // clang-format off
    dropTable(note, {
        {"Imageitem49baimao", {"OBJdashu"}, [this](const Drop& d) { furOnUncle(d); }},
        {"Imageitem05Zhentou02", {"OBJempty"}, [this](const Drop& d) { pillowOnLandingSpot(d); }},
        {"Imageitem47aixin", {"OBJCat"}, [this](const Drop& d) { heartOnCat(d); }},
    }, UpFront::noLock);
    // clang-format on
}

void Day28Controller::furOnUncle(const Drop& d) {
    d.item.placeAt({-1.865135f, -1.595942f, 0}).play("baimao").collider(false);
    cat().catStayedOnGuizi();
    isBaiMaoReady = true;
}

// It lies on the floor: the cat lands on it, so it draws behind the cat.
void Day28Controller::pillowOnLandingSpot(const Drop& d) {
    d.item.placeAt({1.536345f, -2.392309f, 0}).collider(false);
    if (auto* catPicture = m_OCat.as<eng::SpriteRenderer>()) d.item.sortingOrder(catPicture->sortingOrder - 1);
    d.target.collider(false);
    isZhenTouReady = true;
}

// With the fur on the uncle the heart calls the cat down: onto the pillow if it lies there, else onto the floor
// (lose story 28, 1). Before the fur the heart comes back, and so does the cat's collider: it stays where it sat, and
// left without one the day could be neither won nor lost.
void Day28Controller::heartOnCat(const Drop& d) {
    lock();
    m_OCat.collider(false);
    if (!isBaiMaoReady) {
        handBack(d.item);
        after(kItemDelay, [this] { m_OCat.collider(true); });
        return;
    }
    d.item.destroy();
    cat().catStayedOnGuizi();
    m_OCat.child(0).show().scaleBackAndForth({1.5f, 1.5f, 1}, 0.15f, -1, Actor::kDefaultEase);
    Script s = script();
    s.at(2.05f, [this] {
        m_OCat.child(0).hide();
        m_OCat.child(1).show();
        cat().catJumpDownGuizi();
        m_OCat.moveTo(1.554817f, -2.069276f, 1, eng::Ease::OutSine);
    });
    s.at(3.05f, [this] {
        if (isZhenTouReady) return;
        m_OCat.child(1).hide();
        cat().catFailGuizi();
    });
    s.at(4.05f, [this] {
        if (isZhenTouReady) return clear();
        eng::log("gamelose 28-1");
        lose(1);
    });
}

ENG_REGISTER(Day28Controller, DayController, t) {
    t.field("m_OActorGirl", &Day28Controller::m_OActorGirl)
        .required()
        .field("m_OCat", &Day28Controller::m_OCat)
        .required<OBJCatController>()
        .field("isBaiMaoReady", &Day28Controller::isBaiMaoReady)
        .field("isZhenTouReady", &Day28Controller::isZhenTouReady)
        .handler("CatClicked", &Day28Controller::CatClicked)
        .handler("onDragEventHandle", &Day28Controller::onDragEventHandle)
        .handler("SceneChange", &Day28Controller::SceneChange)
        .handler("onOBJGuiziClicked", &Day28Controller::onOBJGuiziClicked);
}
