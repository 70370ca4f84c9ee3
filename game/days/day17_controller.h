// Day 17: a time bomb with a red and a blue wire stands between the girl's cat and safety. Cutting either wire sets
// it off; the switch from the attic, fitted to the bomb and turned off, defuses it and the cat comes running.
#pragma once
#include "game/level/day_controller.h"

class Day17Controller : public DayController {
    ENG_COMPONENT(Day17Controller)
  public:
    Day17Controller() : DayController(17) {}

    Actor m_OCat;    // with OBJCatController
    Actor m_zhadan;  // the bomb "OBJzhadan", with OBJzhadanController
    Actor m_red;     // the red wire "OBJRed"
    Actor m_blue;    // the blue wire "OBJBlue"

    void CatClicked(const Notification& note);
    void onDragEventHandle(const Notification& note);
    void SceneChange(const Notification& note);
    void KaiguanTurnOff(const Notification& note);

  private:
    void begin() override;
    void switchOnBomb(const Drop& d);
    void cutRed(const Drop& d);
    void cutBlue(const Drop& d);
    void snip(Actor scissors, eng::Vec3 at);
    void result_bomb();
};
