// Day 23, the lab: a dog in one cage, a goose in the other, and the doctor standing before the crack in the wall
// where the cat hides. The key frees the goose; set down on the floor, the goose draws the doctor away to look at
// it, and the hammer can then break the crack open. The key in the dog's cage sets the dog barking and loses.
#pragma once
#include "game/level/day_controller.h"

class Day23Controller : public DayController {
    ENG_COMPONENT(Day23Controller)
  public:
    Day23Controller() : DayController(23) {}

    Actor m_OActorGirl;
    Actor m_ODashu;      // the doctor, who checks the goose ("doctorDashuCheck")
    Actor m_OCat;        // with OBJCatController; what the crack "OBJLiefeng" holds, its collider off till then
    Actor m_ODogLongzi;  // the dog's cage "OBJlongzi", with OBJlongziController; child 3 its lock
    Actor mOBJdogdemu;   // the dog in it, with an audio source of its own
    Actor m_OELongzi;    // the goose's cage "OBJlongzi02", with OBJlongziController; child 3 its lock
    Actor mOBJE;         // the goose in it, picked up as "Imageitem38e" once the cage is open

    void CatClicked(const Notification& note);
    void onDragEventHandle(const Notification& note);
    void SceneChange(const Notification& note);

  private:
    void begin() override;
    void keyInTheDogsCage(const Drop& d);
    void keyInTheGoosesCage(const Drop& d);
    void gooseOnTheFloor(const Drop& d);
    void hammerOnTheCrack(const Drop& d);

    bool isDashuInFront = true;   // the doctor stands before the crack
    bool isCatInLiefeng = false;  // the crack is broken open and the cat can be reached
};
