// Records what a player does in the window as a play script the runner can replay: taps on scene objects and UI
// elements, drags out of the inventory bar, pans, and the waits between them.
#pragma once
#include <cstdio>
#include <string>

#include "engine/core/math.h"
#include "engine/runtime/frame_stage.h"

namespace catdays {

class Recorder : public eng::FrameStage {
public:
    explicit Recorder(const std::string& path);
    ~Recorder() override;
    bool ok() const { return out_ != nullptr; }
    void onInput(const std::vector<eng::PointerEvent>& events) override;

private:
    void line(const std::string& s);
    std::string describePress(eng::Vec2 p, bool& fromBar, std::string& prefix) const;
    std::string worldTargetAt(eng::Vec2 p) const;

    std::FILE* out_ = nullptr;
    double lastTime_ = 0;
    bool down_ = false;
    eng::Vec2 downAt_;
    std::string pressed_;  // the command a release here would write
    bool fromBar_ = false;
    std::string prefix_;
};

}  // namespace catdays
