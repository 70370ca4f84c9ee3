/*
 * Turns taps and item drops into the steps of a lab puzzle. mCellState ties the drops together: a
 * cell drop sets it once, and the slice drop reads it to choose the story the rack plays. The
 * slice stays hidden until the scalpel has cut the pot, so that cut must come before the slice can
 * be used, while the cell may go in before or after it.
 */
#include "game/days/day26_controller.h"

#include "engine/core/log.h"
#include "engine/reflect/registry.h"
#include "engine/tween/ease.h"
#include "game/level/days_controller.h"
#include "game/objects/devices_timed.h"
#include "game/objects/furniture_fixtures.h"

void Day26Controller::begin() {
    observe({"CatClicked", "onDragEventHandle", "SceneChange", "XianWeiJingClicked", "HuaPengClicked"});
    shell().setLeftBtnDisable();
    layOverShell(m_xianweijingOBJLayer);
    Imageitem44qiepianmogu.hide();
    m_ODonghua43shoushudao.hide();
    // The rack must start empty: cellIntoTheRack() accepts a sample only in this state, and
    // sliceIntoTheRack() refuses the slice in it.
    mCellState = CellState::NoCell;
}

void Day26Controller::SceneChange(const Notification& note) {
    keepPaneClosed(note, ClosedPane::left);
}

// Pairs with callback_btnCloseXianWeiJing(): the left arrow goes off together with the close-up
// appearing and comes back on when it is hidden.
void Day26Controller::XianWeiJingClicked(const Notification&) {
    eng::log("XianWeiJingClicked");
    m_xianweijingOBJLayer.show();
    shell().setLeftBtnDisable();
}

// Closing the close-up brings the left arrow back, in whichever pane the camera is.
void Day26Controller::callback_btnCloseXianWeiJing() {
    m_xianweijingOBJLayer.hide();
    shell().setLeftBtnEnable();
}

// Lose story (26, 1): the doctor pops up out of the pot, laughing.
void Day26Controller::HuaPengClicked(const Notification&) {
    lock();
    Script s = script();
    s.at(kPotSoundDelay, [this] { m_Ohuapeng.playSound(); });
    s.at(2, [this] { lose(1); });
}

void Day26Controller::onDragEventHandle(const Notification& note) {
    // clang-format off
    dropTable(note, {
        {"Imageitem45cell01", {"OBJShiguanjia"}, [this](const Drop& d) { cellIntoTheRack(d, CellState::cell01ready); }},
        {"Imageitem45cell02", {"OBJShiguanjia"}, [this](const Drop& d) { cellIntoTheRack(d, CellState::cell02ready); }},
        {"Imageitem45cell03", {"OBJShiguanjia"}, [this](const Drop& d) { cellIntoTheRack(d, CellState::cell03ready); }},
        {"Imageitem44qiepianmogu", {"OBJShiguanjia"}, [this](const Drop& d) { sliceIntoTheRack(d); }},
        {"Imageitem43shoushudao", {"OBJHuapengSmall"}, [this](const Drop& d) { scalpelOnThePot(d); }},
    });
    // clang-format on
}

// The rack takes one sample; a second one goes straight back.
void Day26Controller::cellIntoTheRack(const Drop& d, CellState cell) {
    // The first sample stays: with cell01 in the rack, a dropped cell03 is handed back and the
    // slice still plays the story of cell01.
    if (mCellState != CellState::NoCell) return handBack(d.item, 0);
    d.item.destroy();
    mCellState = cell;
    m_Oshiguanjia.play("shiguan");
    unlock();
}

// The slice meets the sample: the rack plays that sample's story, which ends the day.
void Day26Controller::sliceIntoTheRack(const Drop& d) {
    if (mCellState == CellState::NoCell) return handBack(d.item, 0);
    d.item.destroy();
    auto* rack = m_Oshiguanjia.as<OBJShiguanjiaController>();
    switch (mCellState) {
        case CellState::cell01ready:
            return rack->playcell01Dashu();
        case CellState::cell02ready:
            return rack->playcell02QiE();
        case CellState::cell03ready:
            return rack->playcell03Cat();
        // Cannot be reached, since the test at the top has already returned; it is listed so that
        // the switch names every CellState.
        case CellState::NoCell:
            return;
    }
}

// The scalpel slides down and cuts; the slice flies into the bar, and the pot can no longer be tapped.
void Day26Controller::scalpelOnThePot(const Drop& d) {
    d.item.destroy();
    eng::log("播放切蘑菇动画");
    // Goes off before the scalpel starts to slide, not at the cut 0.8 seconds later, so a tap in
    // between cannot start the lose story.
    m_Ohuapeng.collider(false);
    m_ODonghua43shoushudao.show().moveToWorld({0.7926441f, -1.600071f, 0}, 0.8f, eng::Ease::OutSine);
    // The wait equals the length of the slide above; change both together, or the slice appears
    // before the blade arrives or after a pause.
    after(0.8f, [this] {
        toBar(Imageitem44qiepianmogu.show());
        m_ODonghua43shoushudao.destroy();
        m_Ohuapeng.play("cut");
    });
}

// The handler strings repeat the names begin() passes to observe(), so rename them in both places.
// Each required() applies to the field named just before it.
ENG_REGISTER(Day26Controller, DayController, t) {
    t.field("m_Oshiguanjia", &Day26Controller::m_Oshiguanjia)
        .required<OBJShiguanjiaController>()
        .field("m_Ohuapeng", &Day26Controller::m_Ohuapeng)
        .required<OBJHuapengSmallController>()
        .field("m_xianweijingOBJLayer", &Day26Controller::m_xianweijingOBJLayer)
        .required()
        .field("m_ODonghua43shoushudao", &Day26Controller::m_ODonghua43shoushudao)
        .required()
        .field("Imageitem44qiepianmogu", &Day26Controller::Imageitem44qiepianmogu)
        .required()
        .field("mCellState", &Day26Controller::mCellState)
        .handler("onDragEventHandle", &Day26Controller::onDragEventHandle)
        .handler("SceneChange", &Day26Controller::SceneChange)
        .handler("XianWeiJingClicked", &Day26Controller::XianWeiJingClicked)
        .handler("HuaPengClicked", &Day26Controller::HuaPengClicked)
        .handler("callback_btnCloseXianWeiJing", &Day26Controller::callback_btnCloseXianWeiJing);
}
