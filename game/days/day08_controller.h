// Day 8: the cat is hiding in the dark. The hammer breaks the crack in the wall open; with the light switched off
// the cat creeps into it, and the flashlight, whose light follows the finger, finds it there: the day is won. Switch
// the light off before the crack is open and it is the uncle who sits there, and finding him loses. The day keeps
// to the left and the middle pane; the cat is found only in the middle one.
#pragma once
#include "game/level/day_controller.h"

class OBJkaiguan02Controller;

class Day08Controller : public DayController {
    ENG_COMPONENT(Day08Controller)
  public:
    // Where the light finds the crack, in the light mask's units; the cat waiting there is found only close by.
    static constexpr eng::Vec2 kCrack{0, -100};
    static constexpr float kFoundCat = 15;
    static constexpr float kFoundUncle = 35;

    Day08Controller() : DayController(8) {}

    Actor m_ODashu;                 // the uncle: out of sight, or sitting in the crack
    Actor m_OCat;                   // with OBJCatController: out of sight, or waiting in the crack
    Actor m_gameCamera;             // the main camera, with gameCameraController
    Actor m_uiShoudiantongMengban;  // the flashlight's light mask
    Actor m_kaiguan;                // the light switch, with OBJkaiguan02Controller
    Actor m_OimageitemPackageController, m_OActorGirl, m_Odog, m_footprint, m_Oclock, m_Oweibolu,
        m_fadianji;               // bound, not used
    bool isLiefengReady = false;  // the crack is open
    bool isReadyToWin = false;    // the search has ended
    bool isCatReady = false;      // the cat waits in the crack, in the dark

    void CatClicked(const Notification& note);
    void DashuClicked(const Notification& note);
    void onDragEventHandle(const Notification& note);
    void SceneChange(const Notification& note);
    void ShouDianDragOn(const Notification& note);
    void ShouDianDragEnd(const Notification& note);
    void KaiguanTurnOn(const Notification& note);
    void KaiguanTurnOff(const Notification& note);

  private:
    void begin() override;
    bool dark() const;
    void hammerOnCrack(const Drop& d);
};
