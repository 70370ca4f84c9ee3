/*
 * Answers notifications for taps, drops and pane changes, and plays each result as a short timed
 * script. Progress lives in the components of the safe and its panel, not here: the password flag
 * is read from the one, the stethoscope flag set on the other. Input is locked while a result
 * plays; the stethoscope and the opened safe give it back, while winning and losing leave it
 * locked.
 */
#include "game/days/day16_controller.h"

#include "engine/reflect/registry.h"
#include "game/core/sound_manager.h"
#include "game/level/days_controller.h"
#include "game/objects/furniture_fixtures.h"
#include "game/objects/number_panels.h"
#include "game/objects/obj_cat_controller.h"

void Day16Controller::begin() {
    observe({"CatClicked", "onDragEventHandle", "DashuClicked", "SceneChange", "BaoxianguiClicked", "BaoxianguiOpen"});
    // Closes the left button for the starting pane; SceneChange keeps that side closed on later
    // pane changes.
    shell().setLeftBtnDisable();
    layOverShell(m_bombLayer);
}

// Dereferences without a check, relying on the component that the registration below requires for
// m_baoxianxiang.
OBJBaoxianguiController& Day16Controller::safe() const {
    return *m_baoxianxiang.as<OBJBaoxianguiController>();
}

void Day16Controller::SceneChange(const Notification& note) {
    keepPaneClosed(note, ClosedPane::left);
}

void Day16Controller::DashuClicked(const Notification&) {}

void Day16Controller::BaoxianguiClicked(const Notification&) {
    // Once the code has been accepted, a tap on the safe no longer brings the panel up.
    if (!safe().isPasswordRight) m_bombLayer.show();
}

// The panel took the right code and has closed itself.
void Day16Controller::BaoxianguiOpen(const Notification&) {
    safe().openOnItsCode();
    lock();
    // Input returns only after the delay the safe sets for its contents, so the cat cannot be
    // tapped before then.
    after(OBJBaoxianguiController::kContentsDelay, [this] { unlock(); });
}

void Day16Controller::onDragEventHandle(const Notification& note) {
    // clang-format off
    dropTable(note, {
        {"Imageitem25tingzhengqi", {"OBJBaoxiangui"}, [this](const Drop& d) { stethoscopeOnSafe(d); }},
        {"Imageitem16Chuizi", {"OBJBaoxiangui"}, [this](const Drop& d) { hammerOnSafe(d); }},
    });
    // clang-format on
}

// From now on the panel's wheels tell right from wrong by their click.
void Day16Controller::stethoscopeOnSafe(const Drop& d) {
    d.item.destroy();
    m_bombLayer.as<bombLayerController>()->isTingzhengqiReady = true;
    unlock();
}

// Lose story (16, 1): one swing of the hammer, and the policeman comes running.
void Day16Controller::hammerOnSafe(const Drop& d) {
    const Actor hammer = d.item;
    // With its collider off, the safe takes no tap that could raise the panel during the losing
    // story.
    m_baoxianxiang.collider(false);
    // The hammer swings back for 0.5 s, then strikes for 0.15 s, so the policeman starts at 0.65
    // s, arrives at 1.15 s and the loss follows at 1.5 s.
    hammer.placeAt({-1.889669f, -0.69f, 2}).turnTo({0, 0, 45}, 0.5f);
    lock();
    Script s = script();
    s.at(0.5f, [hammer] { hammer.turnTo({0, 0, -15}, 0.15f); });
    s.at(0.65f, [this, hammer] {
        hammer.destroy(0.5f);
        m_policeman.moveToWorld({2, 0, 2}, 0.5f);
    });
    s.at(1.5f, [this] { lose(1); });
}

void Day16Controller::CatClicked(const Notification&) {
    // A second tap must not start the winning script again.
    m_OCat.collider(false);
    lock();
    Script s = script();
    s.at(0.1f, [this] {
        if (SoundManager::instance) SoundManager::instance->effect_CatHappy();
        m_OCat.as<OBJCatController>()->catsitdown();
    });
    s.at(2.1f, [this] { clear(); });
}

ENG_REGISTER(Day16Controller, DayController, t) {
    t.field("m_OCat", &Day16Controller::m_OCat)
        .required<OBJCatController>()
        .field("m_baoxianxiang", &Day16Controller::m_baoxianxiang)
        .required<OBJBaoxianguiController>()
        .field("m_bombLayer", &Day16Controller::m_bombLayer)
        .required<bombLayerController>()
        .field("m_policeman", &Day16Controller::m_policeman)
        .handler("CatClicked", &Day16Controller::CatClicked)
        .handler("onDragEventHandle", &Day16Controller::onDragEventHandle)
        .handler("DashuClicked", &Day16Controller::DashuClicked)
        .handler("SceneChange", &Day16Controller::SceneChange)
        .handler("BaoxianguiClicked", &Day16Controller::BaoxianguiClicked)
        .handler("BaoxianguiOpen", &Day16Controller::BaoxianguiOpen);
}
