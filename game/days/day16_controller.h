// Day 16: the cat is shut in the office safe. A tap on the safe opens its code panel; once the stethoscope has been
// laid on the safe, each turn of a wheel clicks differently when it lands on the hidden digit. The right code opens
// the safe and a tap on the cat wins; the hammer on the safe calls the policeman. Middle and right pane.
#pragma once
#include "game/level/day_controller.h"

class OBJBaoxianguiController;
class bombLayerController;

class Day16Controller : public DayController {
    ENG_COMPONENT(Day16Controller)
  public:
    Day16Controller() : DayController(16) {}

    Actor m_OCat;          // with OBJCatController and a box collider, inside the safe
    Actor m_baoxianxiang;  // the safe "OBJBaoxiangui", with OBJBaoxianguiController and a box collider
    Actor m_bombLayer;     // the code panel, with bombLayerController (hidden at the start)
    Actor m_policeman;

    void CatClicked(const Notification& note);
    void onDragEventHandle(const Notification& note);
    void DashuClicked(const Notification& note);
    void SceneChange(const Notification& note);
    void BaoxianguiClicked(const Notification& note);
    void BaoxianguiOpen(const Notification& note);

  private:
    void begin() override;
    OBJBaoxianguiController& safe() const;
    void stethoscopeOnSafe(const Drop& d);
    void hammerOnSafe(const Drop& d);
};
