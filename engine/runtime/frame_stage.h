// A subsystem that takes part in the frame (the UI event system, tools that watch input…).
#pragma once
#include <vector>

#include "engine/platform/input.h"

namespace eng {

class FrameStage {
public:
    virtual ~FrameStage() = default;
    // The frame's pointer events and keys before the UI and the game see them, with the world as the last frame left
    // it (what the player saw when pressing): the recorder reads them here.
    virtual void beforeInput(const std::vector<PointerEvent>&, const std::vector<Key>&) {}
    virtual void onInput(const std::vector<PointerEvent>&) {}
    virtual void onAfterUpdate() {}
};

}  // namespace eng
