// Day 3: the cat sits on top of the wardrobe. Lay the pillow on its landing spot, lure it down with the feather
// stick and tap it to win. Luring it before the pillow lies, offering the food (the dog eats it), tapping it up
// there (the girl climbs after it) or the scissors on the uncle lose the day.
#pragma once
#include "game/level/day_controller.h"

class OBJCatController;

class Day03Controller : public DayController {
    ENG_COMPONENT(Day03Controller)
  public:
    Day03Controller() : DayController(3) {}

    Actor m_OActorGirl;
    Actor m_ODashu;               // with OBJdashuController
    Actor m_OCat;                 // with OBJCatController, starting in ActorsStayOnGuizi
    Actor m_Odog;                 // with a sprite animator
    bool isZhenTouReady = false;  // the pillow lies where the cat will land

    void CatClicked(const Notification& note);
    void onDragEventHandle(const Notification& note);

  private:
    void begin() override;
    OBJCatController& cat() const;
    void scissorsOnUncle(const Drop& d);
    void featherStickOnCat(const Drop& d);
    void pillowOnLandingSpot(const Drop& d);
    void foodOffered(const Drop& d);
};
