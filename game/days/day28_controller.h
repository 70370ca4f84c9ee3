// Day 28: the cat sits high up. White fur on the uncle makes it curious, a heart lures it down, and a pillow on the
// floor must catch it. A tap on the cat sends the girl jumping after it; the heart without the pillow lets it fall.
// The heart offered before the fur comes back, and the cat can be tried again. Left and middle pane.
#pragma once
#include "game/level/day_controller.h"

class OBJCatController;

class Day28Controller : public DayController {
    ENG_COMPONENT(Day28Controller)
  public:
    Day28Controller() : DayController(28) {}

    Actor m_OActorGirl;
    Actor m_OCat;  // with OBJCatController; child 0 a heart above it, child 1 a picture shown while it jumps
    bool isBaiMaoReady = false;   // the white fur is on the uncle
    bool isZhenTouReady = false;  // the pillow lies where the cat will land

    void CatClicked(const Notification& note);
    void onDragEventHandle(const Notification& note);
    void SceneChange(const Notification& note);
    void onOBJGuiziClicked(const Notification& note);

  private:
    void begin() override;
    OBJCatController& cat() const;
    void furOnUncle(const Drop& d);
    void pillowOnLandingSpot(const Drop& d);
    void heartOnCat(const Drop& d);
};
