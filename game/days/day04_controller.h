// Day 4: the cat's food is frozen. Put it in the microwave, let it run for exactly four taps of the clock, open the
// door and feed the thawed food to the cat. A fifth tap burns the food, and opening the door then loses the day.
// The kitchen is one pane.
#pragma once
#include "game/level/day_controller.h"

class OBJWeiboluController;

class Day04Controller : public DayController {
    ENG_COMPONENT(Day04Controller)
  public:
    static constexpr int kThawTaps = 4;

    Day04Controller() : DayController(4) {}

    Actor m_OActorGirl;
    Actor m_ODashu;
    Actor m_OCat;  // with OBJCatController
    Actor m_Odog;
    Actor m_Oclock;                       // with clockController, manual
    Actor m_Oweibolu;                     // with OBJWeiboluController
    Actor m_OMaoLiangNomal;               // the thawed food, hidden until it is ready
    Actor m_OimageitemPackageController;  // bound, not used
    Actor m_OMaoLiang;                    // the frozen food once it is in the microwave
    bool maoliangInWeibolu = false;
    int catInWeiboluClickedNum = 0;  // clock taps while the food is in and the door shut

    void CatClicked(const Notification& note);
    void onDragEventHandle(const Notification& note);
    void onTimeClicked(const Notification& note);
    void onWeiboluOpen(const Notification& note);
    void onWeiboluClose(const Notification& note);

  private:
    void begin() override;
    OBJWeiboluController& oven() const;
    void frozenFoodIntoOven(const Drop& d);
    void foodOnCat(const Drop& d);
};
