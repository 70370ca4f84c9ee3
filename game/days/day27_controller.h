// Day 27: three balloons tied to the uncle lift him up and away, which opens the way for the girl to her cat. Two
// balloons lie in the room; the third waits outside the window and drifts in a while after the right glass is opened.
// A battery dropped on the uncle just stays there. The day takes no lock and has no lose story.
#pragma once
#include "game/level/day_controller.h"

class Day27Controller : public DayController {
    ENG_COMPONENT(Day27Controller)
  public:
    static constexpr float kDriftInAfter = 10;  // the second balloon drifts in this long after the window opens
    static constexpr float kReachableAfter = 13;

    Day27Controller() : DayController(27) {}

    Actor m_OActorGirl;
    Actor m_OCat;
    Actor m_SpriteZhuziLeft;     // with a key-frame animation "zhuziup"
    Actor m_SpriteZhuziRight;    // with a key-frame animation "zhuzidown"
    Actor m_Imageitem46qiqiu02;  // the second balloon, outside the window, with a key-frame animation "qiqiupiao"
    Actor m_OBJWindow;           // with OBJwindow27Controller
    int qiqiuNum = 0;            // balloons tied to the uncle so far

    void CatClicked(const Notification& note);
    void onDragEventHandle(const Notification& note);
    void SceneChange(const Notification& note);
    void OBJrightchuanglian(const Notification& note);

  private:
    void begin() override;
    void balloonOnUncle(const Drop& d);
    void upAndAway(const Actor& uncle);
};
