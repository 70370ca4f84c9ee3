// Day 12: the arcade machine decides. A row of cats brings the cat down to the girl's feet, and a tap on it wins;
// a row of dogs, uncles or bombs loses. The machine stays playable, so a later bad row still loses. One pane.
#pragma once
#include "game/level/day_controller.h"

class OBJCatController;

class Day12Controller : public DayController {
    ENG_COMPONENT(Day12Controller)
  public:
    Day12Controller() : DayController(12) {}

    Actor m_OActorGirl;
    Actor m_OCat;    // with OBJCatController
    Actor m_ODashu;  // with OBJdashuController
    Actor m_Odog;
    Actor m_maoliang;  // the bowl of cat food
    Actor m_bomb;      // with OBJbombController

    void CatClicked(const Notification& note);
    void onDragEventHandle(const Notification& note);
    void ThreeSameHandle(const Notification& note);

  private:
    void begin() override;
    OBJCatController& cat() const;
    void rowOfCats();
    void rowOfDogs();
    void rowOfUncles();
    void rowOfBombs();
};
