// Day 5: the cat will not sit still. A paper ball on the floor keeps it busy batting while the girl lies down; then
// a book sets her reading, and the cat jumps up onto her and settles: the day is won. The book before the ball comes
// back to the bar. A tap on the uncle sets off his frozen show and loses. The day keeps to the middle and the right
// pane.
#pragma once
#include "game/level/day_controller.h"

class OBJCatController;
class OBJGirlController;

class Day05Controller : public DayController {
    ENG_COMPONENT(Day05Controller)
  public:
    Day05Controller() : DayController(5) {}

    Actor m_OActorGirl;                   // with OBJGirlController; her collider object is "OBJActorGirl"
    Actor m_OCat;                         // with OBJCatController and an audio source
    Actor m_ODashu;                       // bound, not used: the uncle is reached through his tap
    Actor m_Odog;                         // bound, not used
    Actor m_OimageitemPackageController;  // bound, not used

    void CatClicked(const Notification& note);
    void onDragEventHandle(const Notification& note);
    void SceneChange(const Notification& note);
    void DashuClicked(const Notification& note);

  private:
    void begin() override;
    OBJCatController& cat() const;
    OBJGirlController& girl() const;
    void paperBallOnTheFloor(const Drop& d);
    void bookOnGirl(const Drop& d);
};
