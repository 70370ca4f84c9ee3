// Day 33: the cat's speech bubble asks for three ornaments. Each one dropped on a spot of the bubble fills it (any
// ornament fits any spot, each spot takes one); with the third the cat sings and the day is won. Blue spray paint
// on the cat loses it. The blue bow lies ringed on the shelf: picking it up takes the ring away.
#pragma once
#include "game/level/day_controller.h"

class Day33Controller : public DayController {
    ENG_COMPONENT(Day33Controller)
  public:
    static constexpr int kSpots = 3;

    Day33Controller() : DayController(33) {}

    Actor m_OCat;         // with OBJCatController
    Actor m_Oduihua01;    // the speech bubble: child n - 1 holds, as its first child, spot n's picture (hidden)
    Actor m_BtnPause;     // the pause button
    Actor m_tuliaoIMG;    // the paint splash: its own sound, and its picture as its first child
    Actor m_OBJYuanQuan;  // the ring around the blue bow
    int zaoxingNum = 0;   // ornaments placed so far

    void CatClicked(const Notification& note);
    void onDragEventHandle(const Notification& note);
    void SceneChange(const Notification& note);
    void OBJchachablueClicked(const Notification& note);

  private:
    void begin() override;
    void ornamentOnSpot(const Drop& d);
    void paintOnCat(const Drop& d);
};
