/*
 * Runs the bathroom day from two inputs: items dropped on the scene and a tap on the cat. Each
 * drop handler uses up its item and releases the input again. The day keeps no progress flag of
 * its own: the figure's drop changes the sign's controller, and the tap on the cat reads that
 * controller's state to choose between clearing the day and losing it.
 */
#include "game/days/day22_controller.h"

#include "engine/reflect/registry.h"
#include "engine/tween/ease.h"
#include "game/objects/devices_props.h"
#include "game/objects/furniture_fixtures.h"
#include "game/objects/obj_cat_controller.h"

using SignState = OBJxiaoxindihuaController::XiaoxindihuaState;

void Day22Controller::begin() {
    observe({"CatClicked", "onDragEventHandle", "MaoziClicked", "SceneChange", "onOBJGuiziClicked"});
    // The sign is in the scene from the start, so its state can be read even if it was never put
    // down.
    m_OXiaoxindihuaNolabel.hide();
}

void Day22Controller::SceneChange(const Notification& note) {
    logPane(note);
}

void Day22Controller::onDragEventHandle(const Notification& note) {
    // clang-format off
    dropTable(note, {
        {"Imageitem35xiaoxindihua", {"OBJempty"}, [this](const Drop& d) { signOnTheFloor(d); }},
        {"Imageitem37xiaoren", {"OBJXiaoxindihuaNolabel"}, [this](const Drop& d) { figureOnTheSign(d); }},
        {"Imageitem13Saozhou", {"OBJempty"}, [this](const Drop& d) { broomOnTheFloor(d); }},
    });
    // clang-format on
}

// The sign stands where the floor is wet, still without its figure.
void Day22Controller::signOnTheFloor(const Drop& d) {
    d.item.destroy();
    m_OXiaoxindihuaNolabel.show();
    after(0.1f, [this] { unlock(); });
}

void Day22Controller::figureOnTheSign(const Drop& d) {
    d.item.destroy();
    // Goes through the same controller that CatClicked later asks for its state.
    m_OXiaoxindihuaNolabel.as<OBJxiaoxindihuaController>()->playShowLabel();
    unlock();
}

// A few sweeps to and fro, and the floor sparkles (it stays as wet as it was).
void Day22Controller::broomOnTheFloor(const Drop& d) {
    const Actor broom = d.item;
    // The input is released while the broom still moves, so its collider goes off first. Three
    // sweeps of 1 s end just as the 3 s callback destroys it.
    broom.collider(false)
        .placeLocal({-11.54449f, 0.3529075f, 2})
        .moveBackAndForth({-18, 0.3529075f, 2}, 1, 3, eng::Ease::InOutSine);
    unlock();
    after(3, [this, broom] {
        broom.destroy();
        m_ODiBan.as<OBJDiBanController>()->starTurn();
    });
}

// The girl comes over: carefully with the sign and its figure up, or she slips on the wet floor (lose story 1).
void Day22Controller::CatClicked(const Notification&) {
    m_OCat.nudge(0, 0.2f);
    m_OCat.as<OBJCatController>()->catsitdown();
    // Nothing here unlocks again, as both branches end the day.
    lock();
    Script s = script();
    // Read once, at the tap; any state but label_showed leads to the slip.
    const SignState sign = m_OXiaoxindihuaNolabel.as<OBJxiaoxindihuaController>()->mXiaoxindihuaState;
    if (sign == SignState::label_showed) {
        s.at(0.01f, [this] { m_OActorGirl.play("girlzzwalk").moveTo(-12.33505f, 1.91809f, 4, eng::Ease::Linear); });
        s.at(4.01f, [this] { m_OActorGirl.setScale({0.8f, 0.8f, 0.8f}).play("girlzzWinGame"); });
        s.at(5.01f, [this] { clear(); });
        return;
    }
    // Each step starts as the move before it ends: 0.01 + 2 = 2.01, then 2.01 + 1 = 3.01.
    s.at(0.01f, [this] { m_OActorGirl.play("girlzzwalk").moveTo(-15.43184f, -0.727085f, 2, eng::Ease::InSine); });
    s.at(2.01f, [this] { m_OActorGirl.play("girlzzHuadao").moveTo(-12.12357f, -0.0258579f, 1, eng::Ease::OutSine); });
    s.at(3.01f, [this] { lose(1); });
}

ENG_REGISTER(Day22Controller, DayController, t) {
    // The handlers use the controllers named here without a null check.
    t.field("m_OActorGirl", &Day22Controller::m_OActorGirl)
        .required()
        .field("m_OCat", &Day22Controller::m_OCat)
        .required<OBJCatController>()
        .field("m_OXiaoxindihuaNolabel", &Day22Controller::m_OXiaoxindihuaNolabel)
        .required<OBJxiaoxindihuaController>()
        .field("m_ODiBan", &Day22Controller::m_ODiBan)
        .required<OBJDiBanController>()
        .handler("CatClicked", &Day22Controller::CatClicked)
        .handler("onDragEventHandle", &Day22Controller::onDragEventHandle)
        .handler("SceneChange", &Day22Controller::SceneChange);
}
