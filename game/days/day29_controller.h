// Day 29: the cat sits on the scale. The safe's code (on the note by the safe) opens it; its bunch of balloons given
// to the cat makes it float up, faster with three balloons than with two, and two darts must burst balloons before
// it rises out of the room (lose story 29, 1). With one balloon left it sinks gently back onto the scale and wins.
// A tap on the cat before it holds the balloons brings the girl, who gets scratched (29, 2).
#pragma once
#include "game/level/day_controller.h"

class OBJCatController;
class OBJBaoxianguiController;
class OBJTiZhongChengController;

class Day29Controller : public DayController {
    ENG_COMPONENT(Day29Controller)
  public:
    enum class CatState : int { none = 0, ThreeBalloon = 1, TwoBalloon = 2, OneBalloon = 3, ZeroBalloon = 4, Win = 5 };
    static constexpr float kFloatAwayY = 7.5f;

    Day29Controller() : DayController(29) {}

    Actor m_OCat;             // with OBJCatController; child 0 the angry sign, child 1 the balloons it holds
    Actor m_gameCamera;       // with gameCameraController
    Actor m_OTizhongcheng;    // with OBJTiZhongChengController
    Actor m_baoxianxiang;     // with OBJBaoxianguiController
    Actor m_baoxianguiLayer;  // with baoxianguiLayerController
    Actor m_girl02;           // a second picture of the girl, transparent until she comes
    CatState mCatState = CatState::none;
    float speed = 0;   // the cat's rise per frame, in world units
    float v3 = 0.03f;  // with three balloons
    float v2 = 0.01f;  // with two
    bool isOver = false;

    void update() override;
    void CatClicked(const Notification& note);
    void onDragEventHandle(const Notification& note);
    void SceneChange(const Notification& note);
    void BaoxianguiClicked(const Notification& note);
    void BaoxianguiOpen(const Notification& note);

  private:
    void begin() override;
    OBJCatController& cat() const;
    OBJBaoxianguiController& safe() const;
    OBJTiZhongChengController& scale() const;
    void floatedAway();
    void hanging(float rise);
    void land();
    void balloonsOnCat(const Drop& d);
    void dartOnBalloons(const Drop& d);

    bool begun_ = false;
};
