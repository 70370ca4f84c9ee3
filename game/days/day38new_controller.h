// Day 38 in the new home's living room: the cat hides in the wall behind a poster of itself. A tap takes the poster
// down, the hammer breaks the crack open, and the cat comes down for a full bowl on the table: the dog's bowl
// (once a bone has sent the dog away) is tipped into the bin, the empty bowl set on the table and filled from the
// bag. Cat food put down on the floor or the table brings the dog back to eat it.
#pragma once
#include "game/level/day_controller.h"

class OBJCatController;

class Day38newController : public DayController {
    ENG_COMPONENT(Day38newController)
  public:
    Day38newController() : DayController(38) {}

    Actor m_OCat;                  // with OBJCatController; hidden in the crack, its collider off at the start
    Actor m_Oqiqiu;                // a balloon outside the window, with a key-frame animation
    Actor m_OBJWindow;             // with OBJwindow27Controller
    Actor m_liefeng;               // the crack behind the poster, with OBJliefengController; collider off at the start
    Actor m_Odog;                  // "OBJdog", with a sprite animator
    Actor m_maopeng;               // the dog's bowl of cat food; it can be picked up once the dog has gone
    Actor m_OMaoliangEmpty;        // the empty bowl (hidden), with OBJmaoliang
    Actor m_zhuozi;                // the table "OBJzhuozi"
    bool isDogReady = false;       // the dog has left
    bool isliefengReady = false;   // the crack is open
    bool ismaoliangReady = false;  // the bowl on the table is full

    void CatClicked(const Notification& note);
    void onDragEventHandle(const Notification& note);
    void SceneChange(const Notification& note);
    void OBJrightchuanglian(const Notification& note);
    void HaiBaoClicked(const Notification& note);
    void catResult();
    void dogeatResult();

  private:
    void begin() override;
    void boneForTheDog(const Drop& d);
    void hammerOnCrack(const Drop& d);
    void foodIntoBin(const Drop& d);
    void bowlOnTable(const Drop& d);
    void foodPutDown(const Drop& d);
    void bagOnBowl(const Drop& d);
};
