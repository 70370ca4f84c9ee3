// The intro day: a fixed timed scene without a puzzle. The cat sleeps on the fridge, jumps down and runs off; the
// girl comes with its food, looks for it everywhere and cannot find it. Then the menu.
#pragma once
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tween.h"

class Day00Story : public eng::Component {
    ENG_COMPONENT(Day00Story)
  public:
    eng::Ref<eng::GameObject> mActorCat;
    eng::Ref<eng::GameObject> mActorGirl;
    eng::Ref<eng::GameObject> mActorBingXiang;
    eng::Ref<eng::GameObject> mMaoLiang;    // hidden at first
    eng::Ref<eng::GameObject> mWhereMyCat;  // hidden at first
    float waitingtime01 = 3, waitingtime02 = 1, waitingtime03 = 2, waitingtime04 = 2, waitingtime05 = 4,
          waitingtime06 = 3, waitingtime07 = 3, waitingtime08 = 3, waitingtime09 = 3;

    void start() override;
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
    eng::Ref<eng::Tween> girlMove_;
};
