#include "game/days/day38_controller.h"

#include "engine/core/log.h"
#include "engine/reflect/registry.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/sound_manager.h"
#include "game/level/days_controller.h"
#include "game/objects/furniture_windows.h"
#include "game/objects/obj_cat_controller.h"

using WindowState = OBJwindow27Controller::WindowState;
using Pane = gameCameraController::SceneState;

void Day38Controller::begin() {
    observe({"CatClicked", "onDragEventHandle", "SceneChange", "OBJrightchuanglian"});
    m_Imageitem46qiqiu02.collider(false);
}

void Day38Controller::CatClicked(const Notification&) {}

void Day38Controller::SceneChange(const Notification& note) {
    eng::log("SceneChange");
    const Pane pane = paneOf(note);
    if (pane == Pane::rightScene) eng::log("rightScene");
    if (pane == Pane::middleScene) eng::log("middleScene");
}

// With the right glass ready to open, a balloon drifts in through the window and can be caught once it is inside.
void Day38Controller::OBJrightchuanglian(const Notification&) {
    if (m_OBJWindow.as<OBJwindow27Controller>()->mWindowsRightState != WindowState::windows_Glass) return;
    eng::log("触发触发");
    Script s = script();
    s.at(10, [this] {
        if (auto* drift = m_Imageitem46qiqiu02.as<eng::KeyframeAnimation>()) drift->play("qiqiupiao");
    });
    s.at(13, [this] { m_Imageitem46qiqiu02.collider(true); });
}

void Day38Controller::onDragEventHandle(const Notification& note) {
    // clang-format off
    dropTable(note, {
        {"Imageitem46qiqiu02", {"Imageitem49baimao"}, [this](const Drop& d) { balloonOnFur(d); }},
        {"Imageitem41xiannvbang", {"Imageitem49baimao"}, [this](const Drop& d) { wandOnFur(d); }},
        {"Imageitem41xiannvbang", {"OBJCat"}, [this](const Drop& d) { wandOnCat(d); }},
    });
    // clang-format on
}

// The fur rises on the balloon's string and bobs over the cat, which sits down to watch it, in love.
void Day38Controller::balloonOnFur(const Drop& d) {
    consume(d.item);
    const Actor fur = d.target;
    fur.child(0).show();
    fur.moveToWorld({-1.461686f, 0.9857882f, 0}, 1);
    Script s = script();
    s.at(1.05f, [this] {
        if (SoundManager::instance) SoundManager::instance->effect_CatHappy();
        m_OCat.as<OBJCatController>()->catsitdown();
        m_OCat.child(0).show().scaleBackAndForth({1.2f, 1.2f, 1}, 0.5f, -1, Actor::kDefaultEase);
    });
    s.at(2.6f, [this] { clear(); });
}

// Lose story (38, 1): a wave of the wand, and the fur is a lion.
void Day38Controller::wandOnFur(const Drop& d) {
    consume(d.item);
    d.target.play("baimao2shizi");
    if (SoundManager::instance) SoundManager::instance->effect_catsmoke();
    after(1.5f, [this] {
        eng::log("gamelose 38-1");
        lose(1);
    });
}

// Lose story (38, 2): the wand on the cat ends in a puff of smoke.
void Day38Controller::wandOnCat(const Drop& d) {
    consume(d.item);
    if (SoundManager::instance) SoundManager::instance->effect_catsmoke();
    m_OCat.play("catSmoke");
    after(1.5f, [this] {
        eng::log("gamelose 38-2");
        lose(2);
    });
}

ENG_REGISTER(Day38Controller, DayController, t) {
    t.field("m_OCat", &Day38Controller::m_OCat)
        .required<OBJCatController>()
        .field("m_Imageitem46qiqiu02", &Day38Controller::m_Imageitem46qiqiu02)
        .required<eng::KeyframeAnimation>()
        .field("m_OBJWindow", &Day38Controller::m_OBJWindow)
        .required<OBJwindow27Controller>()
        .handler("CatClicked", &Day38Controller::CatClicked)
        .handler("onDragEventHandle", &Day38Controller::onDragEventHandle)
        .handler("SceneChange", &Day38Controller::SceneChange)
        .handler("OBJrightchuanglian", &Day38Controller::OBJrightchuanglian);
}
