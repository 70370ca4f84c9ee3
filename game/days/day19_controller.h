// Day 19: the cat sits up on the high shelf, out of the girl's reach. Each of three clothes turns the uncle into
// something else in a puff of smoke, and every one of them loses; but the second loss, the robot suit, can be closed
// and played on: a battery powers the robot, which flies off up its light beam, and the cat floats down it.
#pragma once
#include "game/level/day_controller.h"

class Day19Controller : public DayController {
    ENG_COMPONENT(Day19Controller)
  public:
    enum class DashuState : int { DashuCloth00 = 0, DashuCloth01 = 1, DashuCloth02 = 2, DashuCloth03 = 3 };
    static constexpr float kCostumeAt = 0.31f, kResultAt = 0.81f;

    Day19Controller() : DayController(19) {}

    Actor m_OActorGirl;
    Actor m_ODashu;    // the uncle "OBJdashu": a sprite animator with "smoke" and the three costumes
    Actor m_OCat;      // with OBJCatController
    Actor m_faguang;   // the glow, hidden at the start
    Actor m_guangshu;  // the light beam, no wider than a line at the start
    Actor m_BtnClose;  // the lose overlay's close button

    void CatClicked(const Notification& note);
    void onDragEventHandle(const Notification& note);
    void SceneChange(const Notification& note);

  private:
    void begin() override;
    void putOn(const Drop& d, DashuState cloth);
    void cloth01(const Drop& d);
    void cloth02(const Drop& d);
    void cloth03(const Drop& d);
    void battery(const Drop& d);

    DashuState m_dashuState = DashuState::DashuCloth00;
};
