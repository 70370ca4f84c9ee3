// Day 25, the new living room: a fierce dog sits between the girl and the cat. Sprayed blue, the dog is drawn away
// by the blue magnet in the girl's hand, and the cat jumps down to her. The magnet before the dog is blue sets the
// dog on her, and the spray on the girl turns her blue; both lose. The day pans the camera to the middle pane
// itself when the girl starts out with the magnet.
#pragma once
#include "game/level/day_controller.h"

class Day25Controller : public DayController {
    ENG_COMPONENT(Day25Controller)
  public:
    // The day's own pan starts this long after the magnet is dropped and lasts as long as any pan; until it has
    // ended the input stays locked, so that an arrow cannot start a second move on top of it.
    static constexpr float kPanStart = 0.45f;

    Day25Controller() : DayController(25) {}

    Actor m_OActorGirl;            // "OBJActorGirl", with OBJGirlController; child 0 the magnet in her hand, hidden
    Actor m_OCat;                  // with OBJCatController, up on the wardrobe
    Actor m_gameCamera;            // the main camera, with gameCameraController
    Actor m_ODemuDog;              // "OBJdogdemu", with an audio source; child 0 its own look, child 1 the blue one
    Actor m_OpengwuguanDog;        // the spray cloud over the dog, hidden, with an audio source; child 0 the mist
    Actor m_Opengwuguan;           // the spray cloud over the girl, the same
    Actor m_OELongzi;              // a cage; the cat's taps would count from it open, and nothing today opens it
    bool isDogCiTieReady = false;  // the dog is blue and the magnet can draw it

    void onDragEventHandle(const Notification& note);
    void SceneChange(const Notification& note);

  private:
    void begin() override;
    void sprayOnTheDog(const Drop& d);
    void sprayOnTheGirl(const Drop& d);
    void magnetForTheGirl(const Drop& d);
    static void sprayCloud(Actor cloud);
};
