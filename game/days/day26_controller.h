// Day 26, the lab: the scalpel cuts a slice of the mushroom in the little pot, one of three cell samples goes into
// the test-tube rack, and the slice in the rack decides: only the third cell brings the cat. The microscope shows
// the three cells close up. Tapping the pot before it is cut loses, and so do the first two cells.
#pragma once
#include "game/level/day_controller.h"

class Day26Controller : public DayController {
    ENG_COMPONENT(Day26Controller)
  public:
    enum class CellState : int { NoCell = 0, cell01ready = 1, cell02ready = 2, cell03ready = 3 };
    static constexpr float kPotSoundDelay = 0.45f;

    Day26Controller() : DayController(26) {}

    Actor m_Oshiguanjia;           // the rack "OBJShiguanjia", with OBJShiguanjiaController
    Actor m_Ohuapeng;              // the little pot "OBJHuapengSmall", with OBJHuapengSmallController and a sound
    Actor m_xianweijingOBJLayer;   // the close-up under the microscope, laid over the shell
    Actor m_ODonghua43shoushudao;  // the scalpel cutting, hidden at first
    Actor Imageitem44qiepianmogu;  // the mushroom slice by the pot, hidden until it is cut
    CellState mCellState = CellState::NoCell;  // the sample in the rack

    void onDragEventHandle(const Notification& note);
    void SceneChange(const Notification& note);
    void XianWeiJingClicked(const Notification& note);
    void HuaPengClicked(const Notification& note);
    void callback_btnCloseXianWeiJing();

  private:
    void begin() override;
    void cellIntoTheRack(const Drop& d, CellState cell);
    void sliceIntoTheRack(const Drop& d);
    void scalpelOnThePot(const Drop& d);
};
