// The intro day: a fixed timed scene without a puzzle. The cat sleeps on the fridge, jumps down and runs off; the
// girl comes with its food, looks for it everywhere and cannot find it. Then the menu. The gaps between the steps
// are the scene's to set.
#pragma once
#include "game/level/day_controller.h"

class Day00Story : public DayController {
    ENG_COMPONENT(Day00Story)
  public:
    Day00Story() : DayController(0, Shell::none) {}

    Actor mActorCat;
    Actor mActorGirl;
    Actor mActorBingXiang;
    Actor mMaoLiang;    // hidden at first
    Actor mWhereMyCat;  // hidden at first
    float waitingtime01 = 3, waitingtime02 = 1, waitingtime03 = 2, waitingtime04 = 2, waitingtime05 = 4,
          waitingtime06 = 3, waitingtime07 = 3, waitingtime08 = 3, waitingtime09 = 3;

    void startGame();
    void skip();

    void catSleep();
    void catJumpDown();
    void catRun();
    void catTurnBack();  // the second half of the run
    void girlStep();
    void girlFind01();
    void girlFind02();
    void girlFind03();
    void girlFind04();

  private:
    void begin() override;
    eng::Ref<eng::Tween> girlMove_;
};
