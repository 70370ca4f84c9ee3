// Day 11: four mushrooms, and only the third makes the girl grow, which wins the day. The third one lies where it
// can be taken only while the cupboard is closed; a hammer opens the crack in the wall, which holds another. A tap
// on the cat sets the girl jumping and loses. The day keeps to the middle and the right pane.
#pragma once
#include "game/level/day_controller.h"

class Day11Controller : public DayController {
    ENG_COMPONENT(Day11Controller)
  public:
    static constexpr float kLoseAfterFall = 1.5f;

    Day11Controller() : DayController(11) {}

    Actor m_OActorGirl;    // child 1: four parts that burst out (hidden at the start)
    Actor m_OCat;          // with OBJCatController
    Actor m_guizi;         // with OBJguiziCanCloseController
    Actor m_Item19mogu03;  // the third mushroom, lying in the scene

    void SceneChange(const Notification& note);
    void CatClicked(const Notification& note);
    void onDragEventHandle(const Notification& note);
    void onOBJGuiziClicked(const Notification& note);

  private:
    void begin() override;
    void hammerOnCrack(const Drop& d);
    void girlFallsOver(const Drop& d);
    void girlShrinks(const Drop& d);
    void girlGrows(const Drop& d);
    void girlBursts(const Drop& d);

    bool isArrowBtnReady = false;  // nothing today opens the left pane
};
