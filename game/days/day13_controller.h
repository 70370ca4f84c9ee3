// Day 13: a shell game in the living room. Hat 01 is lifted to show the cat beneath it, dropped again, and the
// four hats are shuffled seven times by a fixed series; the last step swaps the cat's hat with the hat that never
// moved, in a blink. Tapping the hat that holds the cat wins, any other loses. One pane.
#pragma once
#include "game/level/day_controller.h"

class OBJmaoziController;

class Day13Controller : public DayController {
    ENG_COMPONENT(Day13Controller)
  public:
    Day13Controller() : DayController(13) {}

    Actor m_maozi00;  // the four hats, each with OBJmaoziController
    Actor m_maozi01;  // "OBJmaozi01", which holds the cat
    Actor m_maozi02;
    Actor m_maozi03;

    void CatClicked(const Notification& note);
    void onDragEventHandle(const Notification& note);
    void MaoziClicked(const Notification& note);
    void SceneChange(const Notification& note);

  private:
    void begin() override;
    void playLevel();
    void randomChange();
    void changeTwoMaozi(const Actor& a, const Actor& b);
    static OBJmaoziController& hat(const Actor& a);

    float changetime = 0.36f;  // the beat of the shuffle
};
