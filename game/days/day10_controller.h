// Day 10: the cat waits in the left pane, which is closed until the arrow hangs on its spot; the remote control
// flicks the television through its channels, and on the third one the arrow pops out. The feather stick on the
// cat brings the girl over and wins the day; on the uncle it sends him laughing under the bed and loses.
#pragma once
#include "game/level/day_controller.h"

class Day10Controller : public DayController {
    ENG_COMPONENT(Day10Controller)
  public:
    Day10Controller() : DayController(10) {}

    Actor m_OActorGirl;
    // Bound, not used: the cat, the uncle and the television are reached through the touched object.
    Actor m_OimageitemPackageController, m_ODashu, m_OCat, m_Odog, m_footprint, m_Oclock, m_Oweibolu, m_gameCamera,
        m_fadianji, m_uiShoudiantongMengban, m_kaiguan;
    bool isArrowBtnReady = false;  // the arrow hangs on its spot: the left pane is open

    void CatClicked(const Notification& note);
    void DashuClicked(const Notification& note);
    void onDragEventHandle(const Notification& note);
    void SceneChange(const Notification& note);

  private:
    void begin() override;
    void arrowOnItsSpot(const Drop& d);
    void remoteOnTelevision(const Drop& d);
    void featherStickOnUncle(const Drop& d);
    void featherStickOnCat(const Drop& d);
};
