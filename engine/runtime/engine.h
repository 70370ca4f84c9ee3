// The engine: owns the world and every subsystem, and runs one fixed 1/60-s frame at a time in this order:
// input → physics → start/update → timers → tweens → sprite animators → end of frame → render.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/timers.h"
#include "engine/io/kv_store.h"
#include "engine/platform/backend.h"
#include "engine/platform/input.h"
#include "engine/runtime/frame_stage.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"

namespace eng {

class EventSystem;

class Engine {
public:
    explicit Engine(std::unique_ptr<Backend> backend);
    ~Engine();
    static Engine* instance();

    Backend& backend() { return *backend_; }
    EventSystem& events() { return *events_; }
    void step();             // one frame
    int frames() const { return static_cast<int>(frames_); }
    bool quitRequested() const { return quit_; }
    void quit() { quit_ = true; }
    // The game went to the background (engine/scene/component.h, onBackground), between frames: the components
    // put in the save what waits for later, and the save is written now.
    void toBackground();
    void addStage(FrameStage* s) { stages_.push_back(s); }
    void removeStage(FrameStage* s);
    // Called after each frame's render (the runner and the recorder watch frames).
    std::function<void()> afterFrame;

    TweenManager tweens;
    Timers timers;
    KeyValueStore store;
    Input input;
    World world;  // last: destroyed first, while the services its objects call still exist

private:
    std::unique_ptr<Backend> backend_;
    std::unique_ptr<EventSystem> events_;
    std::vector<FrameStage*> stages_;
    std::uint64_t frames_ = 0;
    Vec2 screen_;  // the screen's size at the last frame
    bool quit_ = false;
};

}  // namespace eng
