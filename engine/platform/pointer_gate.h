// Pointer events of a window, into the game's area (engine/render/camera.h, gameArea). The bars beside the area
// take no input: a press on a bar reaches nothing, and neither does a pointer passing over a bar with nothing held.
// A press that began in the area keeps reporting while it is held, kept at the area's edge, so that a drag which
// strays onto a bar still moves and ends.
#pragma once
#include <vector>

#include "engine/platform/input.h"
#include "engine/render/camera.h"

namespace eng {

class PointerGate {
  public:
    // `window`: the event's place in window pixels (top-left origin). True with `out` in game pixels (origin at the
    // area's bottom-left corner), false when the event is to be dropped.
    bool pass(PointerEvent::Kind kind, int id, Vec2 window, const ScreenArea& area, PointerEvent& out);
    void reset() { held_.clear(); }  // the window lost its pointers (focus gone)

  private:
    std::vector<int> held_;
};

}  // namespace eng
