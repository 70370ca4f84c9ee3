// Day 14: a lion lies in the garden between the girl and the cat. Three paper balls dropped on the lawn one after
// another lure it to the left (the third must land far left, in the left pane) until the cat is free and sits on
// the stump, where a tap on it wins. Teasing the lion with the feather stick or tapping it loses.
#pragma once
#include "game/level/day_controller.h"

class OBJCatController;
class OBJshiziController;

class Day14Controller : public DayController {
    ENG_COMPONENT(Day14Controller)
  public:
    // How many paper balls have lured the lion.
    enum class LevelState : int { zhituan00 = 0, zhituan01 = 1, zhituan02 = 2, zhituan03 = 3 };
    static constexpr float kFarLeft = -7;  // the third ball must land left of this world x

    Day14Controller() : DayController(14) {}

    Actor m_OActorGirl;
    Actor m_OCat;   // with OBJCatController; the scene keeps it from taps (ActorNotClicked) until it is free
    Actor m_shizi;  // the lion "OBJshizi", with OBJshiziController and a box collider

    void CatClicked(const Notification& note);
    void onDragEventHandle(const Notification& note);
    void SceneChange(const Notification& note);
    void shiziClicked(const Notification& note);

  private:
    void begin() override;
    OBJshiziController& lion() const;
    void paperBallOnFloor(const Drop& d);
    // The ball is laid at `at`, the lion dashes to `lionX` and kicks it off to `kickTo`.
    Script lureTheLion(const Actor& ball, eng::Vec2 at, float lionX, eng::Vec2 kickTo);
    void featherStickOnLion(const Drop& d);
    // A loss or the win is under way: input stays locked and nothing more is taken.
    void commit();

    LevelState m_zhituan = LevelState::zhituan00;
    bool outcomeCommitted = false;
};
