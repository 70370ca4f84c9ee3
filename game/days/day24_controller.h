// Day 24, the bathroom: the cat is locked in the goose's cage and the goose stands guard. Fed its grain, the goose
// leaves a pile of droppings; the shower washes them away and uncovers the key, which opens the cage. Tapping the
// droppings, or giving the goose cat food, loses.
#pragma once
#include "game/level/day_controller.h"

class Day24Controller : public DayController {
    ENG_COMPONENT(Day24Controller)
  public:
    Day24Controller() : DayController(24) {}

    Actor m_OCat;       // with OBJCatController, in the cage; its collider off until the cage opens
    Actor m_OELongzi;   // the cage "OBJlongzi02", with OBJlongziController; child 3 its lock
    Actor mOBJE;        // the goose "Imageitem38e", with an audio source of its own
    Actor m_OShit;      // the droppings "OBJshit", with OBJshitController; out of sight until the goose is fed
    Actor m_Ohuasa;     // the shower, hidden at first, with an audio source; child 1 its water
    Actor m_Okey;       // the key under the droppings, hidden at first
    Actor m_girlImage;  // the girl's picture ("girlzzshit"), see-through at first

    void onDragEventHandle(const Notification& note);
    void SceneChange(const Notification& note);
    void ShitClicked(const Notification& note);

  private:
    void begin() override;
    void grainForTheGoose(const Drop& d);
    void catFoodForTheGoose(const Drop& d);
    void showerOnTheDroppings(const Drop& d);
    void keyInTheCage(const Drop& d);
};
