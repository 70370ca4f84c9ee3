/*
 * Counts the balloons dropped on the uncle and runs two timed sequences, one bringing in the
 * balloon from outside and one ending the day. Opening the right glass starts the first, which
 * makes that balloon reachable. Each balloon drop goes through balloonOnUncle(), where qiqiuNum is
 * both the index of the next picture to show and the count that triggers upAndAway().
 */
#include "game/days/day27_controller.h"

#include "engine/core/log.h"
#include "engine/reflect/registry.h"
#include "engine/render/sprite_renderer.h"
#include "game/objects/furniture_windows.h"

using WindowState = OBJwindow27Controller::WindowState;

namespace {
// An actor without a key-frame animation is skipped quietly.
void animate(const Actor& a, const char* name) {
    if (auto* anim = a.as<eng::KeyframeAnimation>()) anim->play(name);
}
}  // namespace

void Day27Controller::begin() {
    observe({"CatClicked", "onDragEventHandle", "SceneChange", "OBJrightchuanglian"});
    // Out of reach until OBJrightchuanglian() turns the collider back on.
    m_Imageitem46qiqiu02.collider(false);
}

// A tap on the cat has no effect on this day, though begin() observes it.
void Day27Controller::CatClicked(const Notification&) {}

void Day27Controller::SceneChange(const Notification& note) {
    logPane(note);
}

// The day hears the right curtain before the window steps it, so this is the tap that opens the right glass; the
// window never comes back to that state, so the balloon drifts in once.
void Day27Controller::OBJrightchuanglian(const Notification&) {
    if (m_OBJWindow.as<OBJwindow27Controller>()->mWindowsRightState != WindowState::windows_Glass) return;
    eng::log("触发触发");
    Script s = script();
    s.at(kDriftInAfter, [this] { animate(m_Imageitem46qiqiu02, "qiqiupiao"); });
    // Comes 3 seconds after the drift starts (13 - 10), so the balloon cannot be grabbed earlier
    // in its flight.
    s.at(kReachableAfter, [this] { m_Imageitem46qiqiu02.collider(true); });
}

void Day27Controller::onDragEventHandle(const Notification& note) {
    const auto balloon = [this](const Drop& d) { balloonOnUncle(d); };
    // clang-format off
    dropTable(note, {
        {"Imageitem46qiqiu01", {"OBJdashu"}, balloon},
        {"Imageitem46qiqiu02", {"OBJdashu"}, balloon},
        {"Imageitem46qiqiu03", {"OBJdashu"}, balloon},
        {"Imageitem45cell02", {"OBJdashu"}, [](const Drop&) {}},
    }, UpFront::noLock);
    // clang-format on
}

// The balloons differ only in name: each shows the next of the uncle's three, and the third carries him off.
void Day27Controller::balloonOnUncle(const Drop& d) {
    d.item.destroy();
    // Uses the count before it is raised: the first drop shows child 0 and makes it 1, the third
    // shows child 2 and makes it 3, which starts the ascent. The uncle's children 0 to 2 must
    // therefore be the balloons.
    d.target.child(qiqiuNum).show();
    if (++qiqiuNum == 3) upAndAway(d.target);
}

// The times all count from the start of the script and follow the lengths of the moves: the uncle
// rises for 2.1 seconds, the girl then walks for 2 seconds, and at 4.1 she has arrived and plays
// her winning clip. Changing one length means shifting the later steps.
void Day27Controller::upAndAway(const Actor& uncle) {
    uncle.moveLocalY(10, 2.1f);
    Script s = script();
    s.at(0.05f, [this] {
        animate(m_SpriteZhuziLeft, "zhuziup");
        animate(m_SpriteZhuziRight, "zhuzidown");
    });
    s.at(2.1f, [this] { m_OActorGirl.play("girlzzwalk").moveTo(1.8f, -1.5f, 2, eng::Ease::Linear); });
    s.at(4.1f, [this] {
        m_OActorGirl.setScale({0.6f, 0.6f, 0.6f}).play("girlzzWinGame");
        m_OCat.destroy();
    });
    // Leaves the winning clip one second on screen before the day is cleared.
    s.at(5.1f, [this] { clear(); });
}

ENG_REGISTER(Day27Controller, DayController, t) {
    t.field("m_OActorGirl", &Day27Controller::m_OActorGirl)
        .required()
        .field("m_OCat", &Day27Controller::m_OCat)
        .field("m_SpriteZhuziLeft", &Day27Controller::m_SpriteZhuziLeft)
        .required<eng::KeyframeAnimation>()
        .field("m_SpriteZhuziRight", &Day27Controller::m_SpriteZhuziRight)
        .required<eng::KeyframeAnimation>()
        .field("m_Imageitem46qiqiu02", &Day27Controller::m_Imageitem46qiqiu02)
        .required<eng::KeyframeAnimation>()
        .field("m_OBJWindow", &Day27Controller::m_OBJWindow)
        .required<OBJwindow27Controller>()
        .field("qiqiuNum", &Day27Controller::qiqiuNum)
        .handler("CatClicked", &Day27Controller::CatClicked)
        .handler("onDragEventHandle", &Day27Controller::onDragEventHandle)
        .handler("SceneChange", &Day27Controller::SceneChange)
        .handler("OBJrightchuanglian", &Day27Controller::OBJrightchuanglian);
}
