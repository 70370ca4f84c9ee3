// One step of a comic, staged in the scene file: `at` seconds after the scene starts, on `target` (the cue's own
// object when none is given) it plays a clip, shows or hides the object, moves, fades, scales or turns it. A comic
// is a handful of panels, each a group of pictures and characters with their cues; the scene's controller only
// waits the comic's length. Cues run on sequences of the cue's own object, so leaving the scene (or a skip, which
// kills every tween) leaves none of them to run later. A cue that must show a hidden object sits on another one.
#pragma once
#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

class ComicCue : public eng::Component {
    ENG_COMPONENT(ComicCue)
  public:
    eng::Ref<eng::GameObject> target;
    float at = 0;
    std::string clip;  // played on the target's sprite animator
    int active = -1;   // 1 show, 0 hide, -1 leave as it is
    bool moveAbsolute = false;
    eng::Vec3 move;       // an offset from where the target is, or (moveAbsolute) a world point
    float moveTime = -1;  // < 0: no move; 0: at once
    float fadeTo = -1;    // alpha of every sprite and UI graphic of the target and below, but for the objects below
                          // that fade on cues of their own; < 0: no fade
    float fadeTime = 0;
    eng::Vec3 scaleTo;     // the target's local scale
    float scaleTime = -1;  // < 0: no scale change
    float turnTo = 0;      // rotation about the screen axis, degrees
    float turnTime = -1;   // < 0: no turn
    std::string ease;      // "InOutSine" …; empty: the default easing

    void start() override;
    void play();  // the cue's step, now
};
