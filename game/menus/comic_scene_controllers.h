// The comic scenes. A comic plays by itself when its scene starts (its panels are staged with ComicCue); these
// controllers wait its length, `waittime`, or a tap on the skip button, and route on: the help comic to the menu,
// the chapter comics by where the player came from (GameManager.mSceneOfLast).
#pragma once
#include "engine/scene/component.h"

class SpineSceneController : public eng::Component {
    ENG_COMPONENT(SpineSceneController)
  public:
    float waittime = 10;
    void start() override;
    void CallbackSkip();
    // Where a chapter comic goes when it ends.
    static void route();
};

// The comic after the last day: the same, but the way "back to the main scene" leads to the about page.
class SpineEnd2SceneController : public eng::Component {
    ENG_COMPONENT(SpineEnd2SceneController)
  public:
    float waittime = 10;
    void start() override;
    void CallbackSkip();
    static void route();
};

// The help comic (comic 0): then the menu.
class SpineHelpSceneController : public eng::Component {
    ENG_COMPONENT(SpineHelpSceneController)
  public:
    float waittime = 10;
    void start() override;
    void CallbackSkip();
};

// In each comic scene: the comic counts as played as soon as its scene starts.
class IsLockedController : public eng::Component {
    ENG_COMPONENT(IsLockedController)
  public:
    int index = 0;  // the comic, 0 … 3
    void start() override;
};
