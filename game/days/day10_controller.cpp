/*
 * Turns the day's drops and pane changes into progress or an ending. begin() subscribes to the
 * notifications by name, and onDragEventHandle() picks a handler for each drop by the item's name
 * and the target's name. The arrow and the remote leave play running, while the feather stick
 * takes the lock and ends the day after a delay. isArrowBtnReady links the arrow's drop to
 * SceneChange(), which passes it on with every pane change.
 */
#include "game/days/day10_controller.h"

#include "engine/core/log.h"
#include "engine/reflect/registry.h"
#include "game/core/sound_manager.h"
#include "game/level/days_controller.h"
#include "game/objects/devices_switches.h"
#include "game/objects/obj_cat_controller.h"
#include "game/objects/obj_dashu_controller.h"

void Day10Controller::begin() {
    observe({"CatClicked", "DashuClicked", "onDragEventHandle", "SceneChange"});
    shell().setLeftBtnDisable();
}

// Taps on the cat and the uncle are observed but change nothing today; both count only as drop
// targets.
void Day10Controller::CatClicked(const Notification&) {}
void Day10Controller::DashuClicked(const Notification&) {}

void Day10Controller::SceneChange(const Notification& note) {
    keepPaneClosed(note, ClosedPane::left, isArrowBtnReady);
}

// With UpFront::noLock the table takes no lock before a handler runs, so the two feather stick
// handlers call lock() themselves. The arrow and the remote never lock, and so need no unlock().
void Day10Controller::onDragEventHandle(const Notification& note) {
    // clang-format off
    dropTable(note, {
        {"Imageitem14Arrow", {"OBJempty"}, [this](const Drop& d) { arrowOnItsSpot(d); }},
        {"Imageitem20yaokongqi", {"OBJdianshiji"}, [this](const Drop& d) { remoteOnTelevision(d); }},
        {"Imageitem07doumaobang", {"OBJdashu"}, [this](const Drop& d) { featherStickOnUncle(d); }},
        {"Imageitem07doumaobang", {"OBJCat"}, [this](const Drop& d) { featherStickOnCat(d); }},
    }, UpFront::noLock);
    // clang-format on
}

void Day10Controller::arrowOnItsSpot(const Drop& d) {
    // The button that begin() disabled and the flag that SceneChange() reads must change together,
    // or the button and the pane would disagree.
    shell().setLeftBtnEnable();
    d.item.destroy();
    isArrowBtnReady = true;
    if (SoundManager::instance) SoundManager::instance->effect_btnSource();
}

// The television steps to its next picture; the remote always comes back.
void Day10Controller::remoteOnTelevision(const Drop& d) {
    if (auto* tv = d.target.as<OBJdianshiController>()) tv->hitObjState();
    handBack(d.item);
}

// Lose story (10, 1): tickled, the uncle dives laughing under the bed.
void Day10Controller::featherStickOnUncle(const Drop& d) {
    // A target without the controller skips only the dive; the laugh, the lock and the loss still
    // follow.
    if (auto* uncle = d.target.as<OBJdashuController>()) uncle->playDashuchuangdixia();
    if (SoundManager::instance) SoundManager::instance->effect_manlaugh();
    d.item.destroy();
    lock();
    after(1.5f, [this] {
        eng::log("gamelose 10-1");
        lose(1);
    });
}

// The cat plays with the stick; the girl comes over from the middle pane and kneels beside it.
void Day10Controller::featherStickOnCat(const Drop& d) {
    if (auto* cat = d.target.as<OBJCatController>()) cat->play01();
    d.item.destroy();
    lock();
    Script s = script();
    // The walk starts at 0.1 s and takes 2 s, so the kneeling step at 2.1 s begins as she arrives.
    // That move ends at 2.35 s, which leaves 0.75 s to see the pair before the win at 3.1 s.
    s.at(0.1f, [this] { m_OActorGirl.play("girlDuanZheMaoLiang").moveTo(-16, -3, 2); });
    s.at(2.1f, [this] { m_OActorGirl.play("girlDun").moveTo(-14.74f, -3, 0.25f); });
    s.at(3.1f, [this] { clear(); });
}

ENG_REGISTER(Day10Controller, DayController, t) {
    t.field("m_OActorGirl", &Day10Controller::m_OActorGirl)
        .required()
        .field("m_OimageitemPackageController", &Day10Controller::m_OimageitemPackageController)
        .field("m_ODashu", &Day10Controller::m_ODashu)
        .field("m_OCat", &Day10Controller::m_OCat)
        .field("m_Odog", &Day10Controller::m_Odog)
        .field("m_footprint", &Day10Controller::m_footprint)
        .field("m_Oclock", &Day10Controller::m_Oclock)
        .field("m_Oweibolu", &Day10Controller::m_Oweibolu)
        .field("m_gameCamera", &Day10Controller::m_gameCamera)
        .field("m_fadianji", &Day10Controller::m_fadianji)
        .field("m_uiShoudiantongMengban", &Day10Controller::m_uiShoudiantongMengban)
        .field("m_kaiguan", &Day10Controller::m_kaiguan)
        .field("isArrowBtnReady", &Day10Controller::isArrowBtnReady)
        .handler("CatClicked", &Day10Controller::CatClicked)
        .handler("DashuClicked", &Day10Controller::DashuClicked)
        .handler("onDragEventHandle", &Day10Controller::onDragEventHandle)
        .handler("SceneChange", &Day10Controller::SceneChange);
}
