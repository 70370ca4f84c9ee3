// Day 18: a lion sits in the garden in front of the cat. The flower pot grows three mushrooms of whatever kind is
// planted in it; two blue ones shrink the lion step by step and a green one then makes it vanish, which frees the
// cat. A third blue one, the green one too early, another kind or a tap on the lion loses.
#pragma once
#include "game/level/day_controller.h"

class OBJshiziController;

class Day18Controller : public DayController {
    ENG_COMPONENT(Day18Controller)
  public:
    enum class LevelState : int { zhituan00 = 0, zhituan01 = 1, zhituan02 = 2, zhituan03 = 3 };
    static constexpr float kShrinkTime = 0.5f;

    Day18Controller() : DayController(18) {}

    Actor m_OActorGirl;
    Actor m_OCat;     // with OBJCatController, hidden until the lion is gone
    Actor m_shizi;    // the lion "OBJshizi", with OBJshiziController
    Actor m_huapeng;  // the flower pot "OBJHuapeng"

    void CatClicked(const Notification& note);
    void onDragEventHandle(const Notification& note);
    void SceneChange(const Notification& note);
    void shiziClicked(const Notification& note);
    void moguClicked(const Notification& note);

  private:
    void begin() override;
    OBJshiziController& lion() const;
    void plantInPot(const Drop& d);
    void shrinkingMushroom(const Drop& d);
    void vanishingMushroom(const Drop& d);
    void wrongMushroom(const Drop& d);

    int scaleTimes = 0;  // how often the lion has shrunk
    LevelState m_zhituan = LevelState::zhituan00;
};
