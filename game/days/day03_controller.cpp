#include "game/days/day03_controller.h"

#include "engine/core/log.h"
#include "engine/reflect/registry.h"
#include "engine/render/sprite_renderer.h"
#include "game/level/cast_moves.h"
#include "game/objects/obj_cat_controller.h"
#include "game/objects/obj_dashu_controller.h"

using CatState = OBJCatController::GameActorsState;

void Day03Controller::begin() {
    observe({"CatClicked", "onDragEventHandle"});
}

OBJCatController& Day03Controller::cat() const {
    return *m_OCat.as<OBJCatController>();
}

void Day03Controller::CatClicked(const Notification&) {
    if (cat().mGameActorsState == CatState::ActorReadyToWin) {
        if (m_OActorGirl.playing("girlDuanZheMaoLiang") || m_OActorGirl.playing("girlDun")) return;
        lock();
        Script s = script();
        cast::girlKneelsBeside(s, m_OActorGirl, {2, -2.4f}, cast::Side::left);
        s.at(1.01f, [this] { clear(); });
    } else if (cat().mGameActorsState == CatState::ActorsStayOnGuizi) {
        // Lose story (3, 3): the girl climbs after the cat.
        lock();
        Script s = script();
        s.at(0.01f, [this] { m_OActorGirl.play("girlDuanZheMaoLiang").moveTo(2.9f, -1, 3); });
        s.at(3.01f, [this] {
            cat().catStayedOnGuizi();
            m_OActorGirl.play("girlJump").jumpTo({2.9f, -1, 0}, 0.3f, 3, 2.5f);
        });
        s.at(6.01f, [this] { lose(3); });
    }
}

void Day03Controller::onDragEventHandle(const Notification& note) {
    // clang-format off
    dropTable(note, {
        {"Imageitem06Jiandao", {"OBJdashu"}, [this](const Drop& d) { scissorsOnUncle(d); }},
        {DropRow::kAnyItem, {"OBJdashu"}},
        {"Imageitem07doumaobang", {"OBJCat"}, [this](const Drop& d) { featherStickOnCat(d); }},
        {"Imageitem05Zhentou02", {"OBJempty"}, [this](const Drop& d) { pillowOnLandingSpot(d); }},
        {"Imageitem08Maoliang", {"OBJempty", "OBJCat"}, [this](const Drop& d) {
             if (isZhenTouReady) handBack(d.item);
             else foodOffered(d);
         }},
    });
    // clang-format on
}

// Lose story (3, 4): the uncle's show; the input stays locked under the lose overlay.
void Day03Controller::scissorsOnUncle(const Drop& d) {
    m_ODashu.as<OBJdashuController>()->playShow();
    consume(d.item);
    after(2.5f, [this] { lose(4); });
}

// The girl teases with the stick; the cat jumps down and lands on the pillow if it lies there, or hurts itself.
void Day03Controller::featherStickOnCat(const Drop& d) {
    m_OCat.collider(false);
    d.item.destroy();
    lock();
    Script s = script();
    cast::girlTeasesWithTheFeatherStick(s, m_OActorGirl);
    s.at(3.01f, [this] {
        cat().catStayedOnGuizi();
        m_OCat.nudge(0, -0.2f);
    });
    s.at(5.01f, [this] {
        cat().catJumpDownGuizi();
        m_OCat.moveTo(2.4f, -2.4f, 1, eng::Ease::OutSine);
    });
    s.at(6.01f, [this] {
        if (!isZhenTouReady) cat().catFailGuizi();
    });
    s.at(7.01f, [this] {
        if (!isZhenTouReady) return lose(2);
        cat().mGameActorsState = CatState::ActorReadyToWin;
        m_OCat.collider(true);
        unlock();
    });
}

// The pillow stays where it was dropped, on the landing spot.
void Day03Controller::pillowOnLandingSpot(const Drop& d) {
    isZhenTouReady = true;
    d.item.placeAt({2.4f, -2.8f, 2});
    unlock();
    // It lies on the floor: the cat lands on it, so it draws behind the cat.
    auto* picture = d.item.as<eng::SpriteRenderer>();
    auto* catPicture = m_OCat.as<eng::SpriteRenderer>();
    if (picture && catPicture) picture->sortingOrder = catPicture->sortingOrder - 1;
}

// Lose story (3, 1): the dog smells the food, comes and eats it; the cat looks on from above.
void Day03Controller::foodOffered(const Drop& d) {
    const Actor food = d.item;
    Script s = script();
    s.at(0.05f, [this, food] {
        eng::log("dog catoon");
        food.placeAt({0, -4, 2});
        m_Odog.moveTo(-2, -3.3f, 3);
    });
    s.at(3.05f, [this] { m_Odog.play("dogeat"); });
    s.at(4.05f, [this, food] {
        food.play("fullToEmpty");
        m_OCat.setScale({1.2f, 1.2f, 1});
        cat().catStayedOnGuizi();
    });
    s.at(5.05f, [this] { lose(1); });
}

ENG_REGISTER(Day03Controller, DayController, t) {
    t.field("m_OActorGirl", &Day03Controller::m_OActorGirl)
        .required()
        .field("m_ODashu", &Day03Controller::m_ODashu)
        .required<OBJdashuController>()
        .field("m_OCat", &Day03Controller::m_OCat)
        .required<OBJCatController>()
        .field("m_Odog", &Day03Controller::m_Odog)
        .field("isZhenTouReady", &Day03Controller::isZhenTouReady)
        .handler("CatClicked", &Day03Controller::CatClicked)
        .handler("onDragEventHandle", &Day03Controller::onDragEventHandle);
}
