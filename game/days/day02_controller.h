// Day 2: the cat has climbed up high and will not come down. The feather stick lures it to the floor, and then a
// tap on it wins the day; the scissors on the uncle set off his show and lose it. The day keeps to the middle and
// the right pane: the left arrow shows only in the right pane.
#pragma once
#include "game/level/day_controller.h"

class OBJCatController;

class Day02Controller : public DayController {
    ENG_COMPONENT(Day02Controller)
  public:
    static constexpr float kCatHiddenFor = 5;

    Day02Controller() : DayController(2) {}

    Actor m_OActorGirl;
    Actor m_ODashu;  // with OBJdashuController
    Actor m_OCat;    // with OBJCatController, starting in ActorsZhayanjing

    void SceneChange(const Notification& note);
    void CatClicked(const Notification& note);
    void onDragEventHandle(const Notification& note);

  private:
    void begin() override;
    OBJCatController& cat() const;
    void scissorsOnUncle(const Drop& d);
    void featherStickOnCat(const Drop& d);
};
