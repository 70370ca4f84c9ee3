// Ray casts and the UI event system.
#include <benchmark/benchmark.h>

#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/platform/headless/headless_backend.h"
#include "engine/render/camera.h"
#include "engine/runtime/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/event_system.h"

using namespace eng;

namespace {
// A tap ray against 500 colliders spread over three panes, on two layers.
void BM_Raycast500(benchmark::State& st) {
    Log::toStderr(false);
    Engine e(std::make_unique<HeadlessBackend>());
    for (int i = 0; i < 500; ++i) {
        GameObject* g = e.world.create("OBJ" + std::to_string(i));
        // The row length of 50 is even, so each column keeps one layer: odd columns are on
        // gameActorLayer, even ones on Default, and the mask below selects half of the 500.
        g->layer = i % 2 ? "gameActorLayer" : "Default";
        // A grid of 50 columns and 10 rows: x runs from -21.6 to 22.5 in steps of 0.9, y from -12
        // to 9.6 in steps of 2.4.
        g->transform()->setPosition({-21.6f + static_cast<float>(i % 50) * 0.9f, -12.0f + static_cast<float>(i / 50) * 2.4f, 0});
        g->addComponent<BoxCollider>()->size = {0.8f, 0.8f, 1};
    }
    const std::uint32_t mask = Layers::mask({"gameActorLayer"});
    RaycastHit hit;
    float x = 0;
    for (auto _ : st) {
        // The ray's origin moves 0.37 to the right each pass and returns to -20 once past 20, so
        // that passes do not all repeat one ray.
        x = x > 20 ? -20 : x + 0.37f;
        // Keeps the compiler from dropping a call whose result nobody reads.
        benchmark::DoNotOptimize(Physics::raycast({x, 1.1f, -10}, {0, 0, 1}, 20, mask, hit));
    }
}
BENCHMARK(BM_Raycast500)->Unit(benchmark::kMicrosecond);

// One frame of the event system over a canvas of 200 buttons, with a press and a release.
void BM_EventSystem200(benchmark::State& st) {
    Log::toStderr(false);
    Engine e(std::make_unique<HeadlessBackend>());
    GameObject* cam = e.world.create("Main Camera");
    cam->transform()->setPosition({0, 0, -10});
    cam->addComponent<Camera>();
    GameObject* cv = e.world.create("Canvas", cam->transform(), true);
    cv->addComponent<Canvas>();
    for (int i = 0; i < 200; ++i) {
        GameObject* g = e.world.create("Btn" + std::to_string(i), cv->transform(), true);
        // The cast is unchecked: it relies on the true passed to create giving the object a
        // RectTransform.
        auto* rt = static_cast<RectTransform*>(g->transform());
        // 10 columns 66 apart and 20 rows 60 apart; at 60 by 50 the buttons do not overlap.
        rt->anchoredPosition = {-300.0f + static_cast<float>(i % 10) * 66, -600.0f + static_cast<float>(i / 10) * 60};
        rt->sizeDelta = {60, 50};
        g->addComponent<Image>();
        g->addComponent<Button>();
    }
    e.step();
    // Both events share one point and one list, so each pass ends with the press released and the
    // next starts from there.
    std::vector<PointerEvent> events{{PointerEvent::Kind::Down, 0, {225, 400}}, {PointerEvent::Kind::Up, 0, {225, 400}}};
    for (auto _ : st) e.events().onInput(events);
}
BENCHMARK(BM_EventSystem200)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
