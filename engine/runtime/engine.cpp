/*
 * Starts, steps and shuts down the running game. Each step moves the clock on first, takes input
 * from the backend, lets the stages, the world and its services react, then writes the save and
 * draws. Stages are plain pointers the engine does not own, so one must be removed before it is
 * destroyed.
 */
#include "engine/runtime/engine.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_files.h"
#include "engine/ui/event_system.h"

namespace eng {
namespace {
Engine* g_engine = nullptr;
}

Engine::Engine(std::unique_ptr<Backend> backend) : backend_(std::move(backend)) {
    g_engine = this;
    AudioSource::resetMix();
    events_ = std::make_unique<EventSystem>();
    Time::reset();
    world.setSceneLoader([](World& w, const std::string& name) { return SceneFiles::loadScene(w, name); });
    // The pauses between failed writes of the save go by the game's clock, so a headless run sees them too.
    store.setClock([] { return Time::time(); });
}

Engine::~Engine() {
    // Needed before the next line: events_ is declared after world, so by member order alone it
    // would be gone while objects were still being destroyed.
    world.destroyAll();
    events_.reset();
    store.close();
    if (g_engine == this) g_engine = nullptr;
}

Engine* Engine::instance() { return g_engine; }

void Engine::toBackground() {
    world.tellBackground();
    store.flush();
}

void Engine::removeStage(FrameStage* s) { stages_.erase(std::remove(stages_.begin(), stages_.end(), s), stages_.end()); }

void Engine::step() {
    Time::advance();
    const double now = Time::time();
    FrameEvents ev;
    backend_->pollEvents(ev);
    if (ev.quit) quit_ = true;
    for (FrameStage* s : stages_) s->beforeInput(ev.pointers, ev.keys);
    input.beginFrame(ev.pointers, ev.keys);
    events_->onInput(input.events());
    for (FrameStage* s : stages_) s->onInput(input.events());
    Physics::reportTriggers();
    if (const Vec2 screen = backend_->screenSize(); screen != screen_) {
        // Frame 0 only records the size, since no earlier frame was laid out for another one.
        if (frames_ > 0) world.tellScreenResized();
        screen_ = screen;
    }
    world.runStartsAndUpdates();
    for (FrameStage* s : stages_) s->onAfterUpdate();
    timers.update(now);
    tweens.update(Time::kStep);
    for (SpriteAnimator* a : SpriteAnimator::all()) a->animate(now);
    world.endOfFrame(now);
    store.flush();
    backend_->render(world);
    ++frames_;
    if (afterFrame) afterFrame();
}

}  // namespace eng
