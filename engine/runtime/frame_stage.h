// A subsystem that takes part in the frame (the UI event system, tools that watch input…).
#pragma once
#include <vector>

#include "engine/platform/input.h"

namespace eng {

class FrameStage {
public:
    virtual ~FrameStage() = default;
    virtual void onInput(const std::vector<PointerEvent>&) {}
    virtual void onAfterUpdate() {}
};

}  // namespace eng
