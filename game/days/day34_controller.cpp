#include "game/days/day34_controller.h"

#include "engine/core/log.h"
#include "engine/reflect/registry.h"
#include "engine/render/sprite_renderer.h"
#include "game/level/cast_moves.h"
#include "game/objects/furniture_windows.h"

using WindowState = OBJwindow27Controller::WindowState;

void Day34Controller::begin() {
    observe({"CatClicked", "onOBJGuiziClicked", "onDragEventHandle", "MaoziClicked", "SceneChange", "KeyClicked",
             "OBJrightchuanglian"});
}

void Day34Controller::CatClicked(const Notification&) {}
void Day34Controller::onOBJGuiziClicked(const Notification&) {}

void Day34Controller::SceneChange(const Notification& note) {
    logPane(note);
}

// With the right glass open the draught takes the balloon out of the window; the window never shuts again, so this
// happens once.
void Day34Controller::OBJrightchuanglian(const Notification&) {
    if (m_OBJWindow.as<OBJwindow27Controller>()->mWindowsRightState != WindowState::windows_Glass) return;
    eng::log("触发触发");
    after(3, [this] {
        if (auto* flight = m_Oqiqiu.as<eng::KeyframeAnimation>()) flight->play("day34qiqiufly");
    });
}

// Lose story (34, 1): the girl reaches for the key on the shelf and the police officer steps in.
void Day34Controller::KeyClicked(const Notification&) {
    eng::log("key clicked");
    lock();
    Script s = script();
    s.at(0.05f, [this] { m_OActorGirl.moveTo(16.16119f, -2.549012f, 2, eng::Ease::InOutSine); });
    s.at(2.1f, [this] { m_OBJPolice.show().moveTo(12.53f, -1.417056f, 0.2f, eng::Ease::OutSine); });
    s.at(3.15f, [this] { lose(1); });
}

void Day34Controller::onDragEventHandle(const Notification& note) {
    // clang-format off
    dropTable(note, {
        {"Imageitem34CiTieBlue", {"Imageitem33key"}, [this](const Drop& d) { magnetOnKey(d); }},
        {"Imageitem49baimao", {"OBJempty"}, [this](const Drop& d) { hairOnDesk(d); }},
        {"Imageitem33key", {"OBJlocker"}, [this](const Drop& d) { keyOnLocker(d); }},
    });
    // clang-format on
}

// The girl holds the magnet up under the shelf and the key jumps to it, into the bar.
void Day34Controller::magnetOnKey(const Drop& d) {
    d.item.destroy();
    lock();
    Script s = script();
    s.at(0.05f, [this] {
        m_OActorGirl.child(0).show();
        m_OActorGirl.moveTo(17.8284f, -3.9425f, 2, eng::Ease::InOutSine);
    });
    s.at(2.1f, [this] { toBar(m_Okey); });
    s.at(3.15f, [this] { unlock(); });
}

// The hair stays on the desk; the doctor comes out to look at it, and his door takes no more taps.
void Day34Controller::hairOnDesk(const Drop& d) {
    lock();
    d.item.placeAt({13.1773f, -0.1327267f, 2}).collider(false);
    m_ODashu.play("doctorDashuCheck").placeAt({16.04361f, -2.04812f, 0}).moveTo(14.56441f, -1.137844f, 1);
    m_ODashu.setAlpha(0.01f).fadeTo(1, 0.5f, eng::Ease::InOutSine);
    after(0.5f, [this] { unlock(); });
    OBJbangongshidoor.collider(false);
}

void Day34Controller::keyOnLocker(const Drop& d) {
    d.item.destroy();
    lock();
    Script s = script();
    cast::keyOpensTheLocker(s, d.target, m_maoxiangzi);
    s.at(2.4f, [this] { clear(); });
}

ENG_REGISTER(Day34Controller, DayController, t) {
    t.field("m_OActorGirl", &Day34Controller::m_OActorGirl)
        .required()
        .field("m_ODashu", &Day34Controller::m_ODashu)
        .required()
        .field("m_OBJPolice", &Day34Controller::m_OBJPolice)
        .required()
        .field("m_Okey", &Day34Controller::m_Okey)
        .required()
        .field("m_Oqiqiu", &Day34Controller::m_Oqiqiu)
        .required<eng::KeyframeAnimation>()
        .field("m_OBJWindow", &Day34Controller::m_OBJWindow)
        .required<OBJwindow27Controller>()
        .field("m_maoxiangzi", &Day34Controller::m_maoxiangzi)
        .required()
        .field("OBJbangongshidoor", &Day34Controller::OBJbangongshidoor)
        .required()
        .handler("CatClicked", &Day34Controller::CatClicked)
        .handler("onOBJGuiziClicked", &Day34Controller::onOBJGuiziClicked)
        .handler("onDragEventHandle", &Day34Controller::onDragEventHandle)
        .handler("SceneChange", &Day34Controller::SceneChange)
        .handler("KeyClicked", &Day34Controller::KeyClicked)
        .handler("OBJrightchuanglian", &Day34Controller::OBJrightchuanglian);
}
