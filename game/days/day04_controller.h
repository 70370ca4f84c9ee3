// Day 4: the cat's food is frozen. Put it in the microwave, let it run for exactly four taps of the clock, open the
// door and feed the thawed food to the cat. A fifth tap burns the food, and opening the door then loses the day.
// The kitchen is one pane.
#pragma once
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "game/core/notification.h"

class DaysController;
class OBJWeiboluController;

class Day04Controller : public eng::Component {
    ENG_COMPONENT(Day04Controller)
  public:
    static constexpr int kThawTaps = 4;

    eng::Ref<eng::GameObject> m_OActorGirl;
    eng::Ref<eng::GameObject> m_ODashu;
    eng::Ref<eng::GameObject> m_OCat;  // with OBJCatController
    eng::Ref<eng::GameObject> m_Odog;
    eng::Ref<eng::GameObject> m_Oclock;                       // with clockController, manual
    eng::Ref<eng::GameObject> m_Oweibolu;                     // with OBJWeiboluController
    eng::Ref<eng::GameObject> m_OMaoLiangNomal;               // the thawed food, hidden until it is ready
    eng::Ref<eng::GameObject> m_OimageitemPackageController;  // bound, not used
    eng::Ref<eng::GameObject> m_OMaoLiang;                    // the frozen food once it is in the microwave
    bool maoliangInWeibolu = false;
    int catInWeiboluClickedNum = 0;  // clock taps while the food is in and the door shut

    void start() override;
    void CatClicked(const Notification& note);
    void onDragEventHandle(const Notification& note);
    void onTimeClicked(const Notification& note);
    void onWeiboluOpen(const Notification& note);
    void onWeiboluClose(const Notification& note);

  private:
    DaysController* days() const;
    OBJWeiboluController* oven() const;
    void frozenFoodIntoOven(eng::GameObject* food);
    void foodOnCat(eng::GameObject* food);
};
