// Day 31: the cat wants fish, and a bowl of cat food set down would be the dog's. Empty the bowl into the rubbish
// bin, hatch the fish egg in the aquarium's bubbles, scoop the fish up with the empty bowl and set it down for the
// cat. The food set down loses (31, 1): the dog comes and eats it.
#pragma once
#include "game/level/day_controller.h"

class Day31Controller : public DayController {
    ENG_COMPONENT(Day31Controller)
  public:
    Day31Controller() : DayController(31) {}

    Actor m_OCat;            // with OBJCatController
    Actor m_OMaoliangEmpty;  // the emptied bowl (OBJmaoliang), named as its item, hidden until the food is thrown away
    Actor m_OMaoliangWater;  // the bowl with the fish, named as its item, hidden until the fish is scooped up
    Actor m_Odog;
    Actor m_yugang;       // the aquarium, with its bubbling sound
    bool isFish = false;  // the egg has hatched

    void CatClicked(const Notification& note);
    void onDragEventHandle(const Notification& note);
    void SceneChange(const Notification& note);
    void onOBJGuiziClicked(const Notification& note);
    void EmptyMaoliangClicked(const Notification& note);

  private:
    void begin() override;
    void setDown(const Drop& d);
    void foodIntoBin(const Drop& d);
    void foodSetDown(const Drop& d);
    void eggIntoBubbles(const Drop& d);
    void bowlOnFish(const Drop& d);
    void fishForTheCat(const Drop& d);
};
