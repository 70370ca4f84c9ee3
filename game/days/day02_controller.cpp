#include "game/days/day02_controller.h"

#include "engine/reflect/registry.h"
#include "game/level/cast_moves.h"
#include "game/level/days_controller.h"
#include "game/objects/obj_cat_controller.h"
#include "game/objects/obj_dashu_controller.h"

using CatState = OBJCatController::GameActorsState;

void Day02Controller::begin() {
    observe({"CatClicked", "onDragEventHandle", "SceneChange"});
    shell().setLeftBtnDisable();
    // The cat keeps out of sight for the first seconds; hidden, it takes neither taps nor drops.
    m_OCat.hide();
    after(kCatHiddenFor, [this] { m_OCat.show(); });
}

OBJCatController& Day02Controller::cat() const {
    return *m_OCat.as<OBJCatController>();
}

void Day02Controller::SceneChange(const Notification& note) {
    keepPaneClosed(note, ClosedPane::left);
}

// No lock: the feather stick has already brought the cat down.
void Day02Controller::CatClicked(const Notification&) {
    if (cat().mGameActorsState == CatState::ActorsZhayanjing) return;
    if (m_OActorGirl.playing("girlDuanZheMaoLiang") || m_OActorGirl.playing("girlDun")) return;
    Script s = script();
    cast::girlKneelsBeside(s, m_OActorGirl, {2, -2.4f}, cast::Side::left);
    s.at(1.01f, [this] { clear(); });
}

void Day02Controller::onDragEventHandle(const Notification& note) {
    if (!dragsBegun()) return;
    // clang-format off
    dropTable(note, {
        {"Imageitem06Jiandao", {"OBJdashu"}, [this](const Drop& d) { scissorsOnUncle(d); }},
        {"Imageitem07doumaobang", {"OBJCat"}, [this](const Drop& d) { featherStickOnCat(d); }},
    });
    // clang-format on
}

// Lose story (2, 1): the uncle's show; the input stays locked under the lose overlay.
void Day02Controller::scissorsOnUncle(const Drop& d) {
    m_ODashu.as<OBJdashuController>()->playShow();
    consume(d.item);
    after(2.5f, [this] { lose(1); });
}

// The girl comes with the food and teases; the cat jumps down to the floor, ready to be tapped.
void Day02Controller::featherStickOnCat(const Drop& d) {
    consume(d.item);
    Script s = script();
    cast::girlTeasesWithTheFeatherStick(s, m_OActorGirl);
    s.at(3.51f, [this] {
        m_OCat.moveTo(2.4f, -2.4f, 0.5f);
        cat().catJumpDownGuizi();
        cat().mGameActorsState = CatState::ActorReadyToWin;
    });
    s.at(4.01f, [this] { unlock(); });  // when the cat has landed
}

ENG_REGISTER(Day02Controller, DayController, t) {
    t.field("m_OActorGirl", &Day02Controller::m_OActorGirl)
        .required()
        .field("m_ODashu", &Day02Controller::m_ODashu)
        .required<OBJdashuController>()
        .field("m_OCat", &Day02Controller::m_OCat)
        .required<OBJCatController>()
        .handler("SceneChange", &Day02Controller::SceneChange)
        .handler("CatClicked", &Day02Controller::CatClicked)
        .handler("onDragEventHandle", &Day02Controller::onDragEventHandle);
}
