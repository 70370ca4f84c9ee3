/*
 * Runs a day in which the item dropped on the girl decides the ending. Drops go through a table to
 * one handler per item: the hammer plays a short script and gives control back, while each
 * mushroom is used up and leads to a win or a loss once its animation has played. Cupboard clicks
 * switch the collider of the mushroom lying in the scene, and a tap on the cat leads straight to a
 * loss.
 */
#include "game/days/day11_controller.h"

#include "engine/core/log.h"
#include "engine/reflect/registry.h"
#include "game/level/cast_moves.h"
#include "game/level/days_controller.h"
#include "game/objects/furniture_cupboards.h"
#include "game/objects/furniture_fixtures.h"
#include "game/objects/obj_cat_controller.h"

using GuiziState = OBJguiziCanCloseController::GuiziState;

void Day11Controller::begin() {
    observe({"CatClicked", "onDragEventHandle", "DashuClicked", "SceneChange", "onOBJGuiziClicked"});
    shell().setLeftBtnDisable();
    // It starts out of reach and stays so until onOBJGuiziClicked() finds the cupboard closed.
    m_Item19mogu03.collider(false);
}

void Day11Controller::SceneChange(const Notification& note) {
    keepPaneClosed(note, ClosedPane::left, isArrowBtnReady);
}

// The third mushroom can be reached only while the cupboard is shut; once it is in the bar, nothing changes.
void Day11Controller::onOBJGuiziClicked(const Notification&) {
    if (!m_Item19mogu03 || m_Item19mogu03->destroying()) return;
    const GuiziState state = m_guizi.as<OBJguiziCanCloseController>()->mGuiziState;
    // Only the two named states switch the collider; in any other state it keeps its last setting.
    if (state == GuiziState::guizi_Closed)
        m_Item19mogu03.collider(true);
    else if (state == GuiziState::guizi_Opend)
        m_Item19mogu03.collider(false);
}

// Lose story (11, 4): the girl jumps twice on the spot.
void Day11Controller::CatClicked(const Notification&) {
    lock();
    // The jump's target is her own position, so she lands where she stood. Its 1.5 s match the
    // delay before the loss below.
    m_OActorGirl.play("girlJump").jumpTo(m_OActorGirl.transform()->position(), 0.3f, 2, 1.5f);
    after(1.5f, [this] { lose(4); });
}

// No noLock is passed here, and the handlers never call lock() themselves. hammerOnCrack() unlocks
// when it is done; the mushroom handlers do not, because each of them ends the day.
void Day11Controller::onDragEventHandle(const Notification& note) {
    if (!dragsBegun()) return;
    // clang-format off
    dropTable(note, {
        {"Imageitem16Chuizi", {"OBJLiefeng"}, [this](const Drop& d) { hammerOnCrack(d); }},
        {"Imageitem19mogu01", {"OBJActorGirl"}, [this](const Drop& d) { girlFallsOver(d); }},
        {"Imageitem19mogu02", {"OBJActorGirl"}, [this](const Drop& d) { girlShrinks(d); }},
        {"Imageitem19mogu03", {"OBJActorGirl"}, [this](const Drop& d) { girlGrows(d); }},
        {"Imageitem19mogu04", {"OBJActorGirl"}, [this](const Drop& d) { girlBursts(d); }},
    });
    // clang-format on
}

// One swing of the hammer cracks the wall open and shows what it held.
void Day11Controller::hammerOnCrack(const Drop& d) {
    // The script's steps run after this method has returned, so they capture a copy of the target
    // instead of the reference d.
    const Actor crack = d.target;
    Script s = script();
    cast::hammerBlow(s, d.item, {-3.632766f, 2.989798f, 2});
    s.at(0.65f, [crack] { crack.play("liefeng"); });
    s.at(0.75f, [this, crack] {
        if (auto* liefeng = crack.as<OBJliefengController>()) liefeng->setItemVisiable();
        unlock();
    });
}

// Lose story (11, 1).
void Day11Controller::girlFallsOver(const Drop& d) {
    d.item.destroy();
    // The fall takes 0.8 s of the 1.5 s wait, so she lies still for 0.7 s before the loss.
    m_OActorGirl.turnTo({0, 0, -90}, 0.8f, eng::Ease::InSine);
    after(kLoseAfterFall, [this] { lose(1); });
}

// Lose story (11, 2).
void Day11Controller::girlShrinks(const Drop& d) {
    d.item.destroy();
    // The negative x mirrors her while both axes shrink to half size; a positive x would turn her
    // the other way. girlGrows() keeps the same sign.
    m_OActorGirl.scaleTo({-0.5f, 0.5f, 0.5f}, 0.8f, eng::Ease::InSine);
    after(kLoseAfterFall, [this] { lose(2); });
}

// The win: she grows tall, and the cat sits down beside her.
void Day11Controller::girlGrows(const Drop& d) {
    d.item.destroy();
    m_OActorGirl.scaleTo({-1.4f, 1.4f, 1.4f}, 0.8f, eng::Ease::InSine);
    // The constant is named for losing but times the win as well: she is full size at 0.8 s, and
    // the cat sits down at 1.5 s.
    after(kLoseAfterFall, [this] {
        m_OCat.as<OBJCatController>()->catsitdown();
        clear();
    });
}

// Lose story (11, 3): four parts burst out of her, and she falls over.
void Day11Controller::girlBursts(const Drop& d) {
    d.item.destroy();
    const Actor parts = m_OActorGirl.child(1);
    if (!parts) eng::log(m_OActorGirl.name() + ": no burst parts");
    parts.show();
    for (int i = 0; i < 4; ++i) parts.child(i).scaleTo({1.5f, 1.5f, 1.5f}, 0.8f, eng::Ease::InSine);
    Script s = script();
    // The parts finish swelling at 0.8 s, she falls from 0.9 s to 1.7 s, and the loss comes 0.8 s
    // after that.
    s.at(0.9f, [this] { m_OActorGirl.turnTo({0, 0, -90}, 0.8f, eng::Ease::InSine); });
    s.at(2.5f, [this] { lose(3); });
}

// The cat and the cupboard are required together with their controllers, because the handlers use
// those casts without a null check.
ENG_REGISTER(Day11Controller, DayController, t) {
    t.field("m_OActorGirl", &Day11Controller::m_OActorGirl)
        .required()
        .field("m_OCat", &Day11Controller::m_OCat)
        .required<OBJCatController>()
        .field("m_guizi", &Day11Controller::m_guizi)
        .required<OBJguiziCanCloseController>()
        .field("m_Item19mogu03", &Day11Controller::m_Item19mogu03)
        .handler("SceneChange", &Day11Controller::SceneChange)
        .handler("CatClicked", &Day11Controller::CatClicked)
        .handler("onDragEventHandle", &Day11Controller::onDragEventHandle)
        .handler("onOBJGuiziClicked", &Day11Controller::onOBJGuiziClicked);
}
