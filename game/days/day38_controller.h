// Day 38, the first version, in the new home's living room: the cat is bored with its tuft of white fur. Open the
// right side of the window and a balloon drifts in; tied to the fur, it makes it float, and the cat is delighted.
// The fairy wand turns the fur into a lion, or the cat into a cloud of smoke.
#pragma once
#include "game/level/day_controller.h"

class Day38Controller : public DayController {
    ENG_COMPONENT(Day38Controller)
  public:
    Day38Controller() : DayController(38) {}

    Actor m_OCat;                // with OBJCatController; its first child is hidden at the start
    Actor m_Imageitem46qiqiu02;  // the balloon outside: a pick-up with a key-frame animation, untouchable at first
    Actor m_OBJWindow;           // with OBJwindow27Controller

    void CatClicked(const Notification& note);
    void onDragEventHandle(const Notification& note);
    void SceneChange(const Notification& note);
    void OBJrightchuanglian(const Notification& note);

  private:
    void begin() override;
    void balloonOnFur(const Drop& d);
    void wandOnFur(const Drop& d);
    void wandOnCat(const Drop& d);
};
