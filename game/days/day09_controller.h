// Day 9: a chase in the dark across all three panes. Two batteries make the flashlight work and let it be taken;
// with the light off the cat shows itself, and each time the flashlight's light finds it, it runs to its next spot:
// left, middle, right (only while the cupboard there is shut) and back to the middle, where the last find wins the
// day. Turning the light on sends it away and the chase starts over. Setting the clock to the uncle's time in the
// dark opens the door for him, and finding him with the light loses.
#pragma once
#include "game/level/day_controller.h"

class OBJkaiguan02Controller;
class OBJdoorController;
class OBJguiziController;
class OBJshoudiantongController;
class clockController;

class Day09Controller : public DayController {
    ENG_COMPONENT(Day09Controller)
  public:
    enum class ClassState : int { catPos01 = 0, catPos02 = 1, catPos03 = 2, catPos04 = 3 };

    // The clock's count at the uncle's time: each tap counts one on, so his time comes once.
    static constexpr int kUncleTime = -891;

    Day09Controller() : DayController(9) {}

    Actor m_OCat;                   // with OBJCatController: out of sight until the light goes off
    Actor m_ODashu;                 // the uncle, behind the door
    Actor m_Oclock;                 // with clockController, manual
    Actor m_gameCamera;             // the main camera, with gameCameraController
    Actor m_uiShoudiantongMengban;  // the flashlight's light mask
    Actor m_kaiguan;                // the light switch, with OBJkaiguan02Controller
    Actor m_shoudiantong;           // the flashlight lying in the room, "Imageitem17Shoudiantong"
    Actor m_guizi;                  // the cupboard, with OBJguiziController
    Actor m_ODoor;                  // the door, with OBJdoorController; its collider off until the uncle's time
    Actor m_OimageitemPackageController, m_OActorGirl, m_Odog, m_footprint, m_Oweibolu,
        m_fadianji;  // bound, not used
    ClassState mClassState = ClassState::catPos01;

    void CatClicked(const Notification& note);
    void DashuClicked(const Notification& note);
    void onDragEventHandle(const Notification& note);
    void SceneChange(const Notification& note);
    void ShouDianDragOn(const Notification& note);
    void ShouDianDragEnd(const Notification& note);
    void KaiguanTurnOn(const Notification& note);
    void KaiguanTurnOff(const Notification& note);
    void ShouDianTongClicked(const Notification& note);
    void onTimeClicked(const Notification& note);

  private:
    struct Run;
    void begin() override;
    bool dark() const;
    OBJdoorController& door() const;
    OBJshoudiantongController& torch() const;
    bool uncleFound(eng::Vec2 light, gameCameraController::SceneState pane) const;
    void hammerOnCrack(const Drop& d);
    void batteryIntoFlashlight(const Drop& d);
    void chase(eng::Vec2 light, gameCameraController::SceneState pane);
    void runTo(const Run& run);
    void foundAtLastSpot();
};
