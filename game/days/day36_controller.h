// Day 36: the cat is shut in the office's door box. Its keypad opens the number panel, and the code the note on
// the box gives (0, 3, 1) lets the cat out in a puff of smoke, which wins the day. One pane; no lose story.
#pragma once
#include "game/level/day_controller.h"

class Day36Controller : public DayController {
    ENG_COMPONENT(Day36Controller)
  public:
    Day36Controller() : DayController(36) {}

    Actor m_OActorGirl;
    Actor m_OCat;       // hidden at the start
    Actor m_bombLayer;  // the number panel, hidden at the start

    void CatClicked(const Notification& note);
    void onDragEventHandle(const Notification& note);
    void SceneChange(const Notification& note);
    void InputBoxClicked(const Notification& note);
    void InputBoxClickedRight(const Notification& note);

  private:
    void begin() override;
    void stethoscopeOnBox(const Drop& d);
};
