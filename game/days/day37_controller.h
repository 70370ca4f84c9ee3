// Day 37: the key of the locker on the cat's box is frozen in ice. In the microwave, with its door shut, five taps on
// the clock heat it: at the fifth the microwave rings and the ice has become a red-hot key, which waits inside for
// the glove; the key then opens the locker. Opening the door sooner starts the heating again. A sixth tap blows the
// microwave up, and the bare hand on the hot key burns the girl.
#pragma once
#include "game/level/day_controller.h"

class OBJWeiboluController;
class clockController;

class Day37Controller : public DayController {
    ENG_COMPONENT(Day37Controller)
  public:
    static constexpr int kHeatTaps = 5;

    Day37Controller() : DayController(37) {}

    Actor m_Oclock;      // with a manual clockController
    Actor m_Oweibolu;    // with OBJWeiboluController and a box collider
    Actor m_Okey;        // the red-hot key, "Imageitem33key", hidden in the microwave until it is heated; may be unset
    Actor m_maoxiangzi;  // the cat's box
    Actor m_bomb;        // with OBJbombController
    Actor m_girlImage;   // the picture of the girl burning her hand, transparent at the start
    Actor m_OIceKey;     // the ice key, once it is in the microwave
    bool keyInWeibolu = false;

    void CatClicked(const Notification& note);
    void onOBJGuiziClicked(const Notification& note);
    void onDragEventHandle(const Notification& note);
    void SceneChange(const Notification& note);
    void onWeiboluOpen(const Notification& note);
    void onWeiboluClose(const Notification& note);
    void onTimeClicked(const Notification& note);
    void KeyClicked(const Notification& note);

  private:
    void begin() override;
    OBJWeiboluController& oven() const;
    clockController& clock() const;
    void heatTheKey();
    void redKeyInside();
    void result_bomb();
    void iceKeyIntoOven(const Drop& d);
    void gloveOnKey(const Drop& d);
    void keyOnLocker(const Drop& d);
};
