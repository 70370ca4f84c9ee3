// Day 21, the lab: the cat sits locked in its box. The magnet is behind the cupboard's open door and can be taken
// only once the door is shut; laid on the floor it draws the key out from under the couch, and the key opens the
// padlock. The hammer on the box or the padlock makes the doctor angry and loses.
#pragma once
#include "game/level/day_controller.h"

class Day21Controller : public DayController {
    ENG_COMPONENT(Day21Controller)
  public:
    Day21Controller() : DayController(21) {}

    Actor m_ODashu;      // with OBJdashuController
    Actor m_Boxkey;      // the key out of reach; its collider is off in the scene
    Actor m_Locker;      // the padlock on the cat box, "OBJlocker"
    Actor m_maoxiangzi;  // the cat box, "OBJmaoxiangzi"
    Actor m_citie;       // the magnet
    Actor m_guizi;       // with OBJguiziCanCloseController

    void onDragEventHandle(const Notification& note);
    void SceneChange(const Notification& note);
    void onOBJGuiziClicked(const Notification& note);

  private:
    void begin() override;
    void hammerOnTheBox(const Drop& d);
    void magnetOnTheFloor(const Drop& d);
    void keyInThePadlock(const Drop& d);
};
