// Day 22, the bathroom: the floor is wet. Stand the wet-floor sign on it and stick its little figure on, and the
// girl walks over carefully when the cat is tapped; without the figure on the sign she slips. The broom only makes
// the floor sparkle.
#pragma once
#include "game/level/day_controller.h"

class Day22Controller : public DayController {
    ENG_COMPONENT(Day22Controller)
  public:
    Day22Controller() : DayController(22) {}

    Actor m_OActorGirl;
    Actor m_OCat;                  // with OBJCatController
    Actor m_OXiaoxindihuaNolabel;  // the sign without its figure, with OBJxiaoxindihuaController; hidden at first
    Actor m_ODiBan;                // the floor, with OBJDiBanController

    void CatClicked(const Notification& note);
    void onDragEventHandle(const Notification& note);
    void SceneChange(const Notification& note);

  private:
    void begin() override;
    void signOnTheFloor(const Drop& d);
    void figureOnTheSign(const Drop& d);
    void broomOnTheFloor(const Drop& d);
};
