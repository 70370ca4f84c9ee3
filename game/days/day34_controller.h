// Day 34: the key of the locker on the cat's box lies on a high shelf of the office. The blue magnet lets the girl
// fetch it from below, and the key opens the locker; reaching for it by hand brings the police officer. White hair
// on the desk brings the doctor out to look at it, and the open window lets the balloon fly off.
#pragma once
#include "game/level/day_controller.h"

class Day34Controller : public DayController {
    ENG_COMPONENT(Day34Controller)
  public:
    Day34Controller() : DayController(34) {}

    Actor m_OActorGirl;       // her first child, the magnet held up, is hidden at the start
    Actor m_ODashu;           // the doctor
    Actor m_OBJPolice;        // hidden at the start
    Actor m_Okey;             // the key on the shelf, "Imageitem33key", with OBJkeyController
    Actor m_Oqiqiu;           // the balloon, with a KeyframeAnimation
    Actor m_OBJWindow;        // with OBJwindow27Controller
    Actor m_maoxiangzi;       // the cat's box
    Actor OBJbangongshidoor;  // the office door

    void CatClicked(const Notification& note);
    void onOBJGuiziClicked(const Notification& note);
    void onDragEventHandle(const Notification& note);
    void SceneChange(const Notification& note);
    void KeyClicked(const Notification& note);
    void OBJrightchuanglian(const Notification& note);

  private:
    void begin() override;
    void magnetOnKey(const Drop& d);
    void hairOnDesk(const Drop& d);
    void keyOnLocker(const Drop& d);
};
