// Day 1: the girl brings the cat its food. A tap on the cat sends her across the room with the bowl; no item is
// wanted today, so every drop comes back to the bar.
#pragma once
#include "game/level/day_controller.h"

class Day01Controller : public DayController {
    ENG_COMPONENT(Day01Controller)
  public:
    Day01Controller() : DayController(1) {}

    Actor m_OActorGirl;

    void CatClicked(const Notification& note);
    void onDragEventHandle(const Notification& note);

  private:
    void begin() override;
};
