// One drawn frame with the software renderer: 60 sprites and 40 UI elements (20 images, 20 texts).
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <string>

#include "engine/core/log.h"
#include "engine/io/assets.h"
#include "engine/scene/scene_files.h"
#include "engine/platform/sdl/sdl_drawer.h"
#include "engine/platform/headless/headless_backend.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics.h"
#include "engine/ui/line_break.h"

using namespace eng;

namespace {
void BM_DrawFrameSoftware(benchmark::State& st) {
    Log::toStderr(false);
    Engine e(std::make_unique<HeadlessBackend>(Vec2{450, 800}));
    GameObject* cam = e.world.create("Main Camera");
    cam->transform()->setPosition({0, 0, -10});
    cam->addComponent<Camera>();
    GameObject* cv = e.world.create("Canvas", cam->transform(), true);
    cv->addComponent<Canvas>();
    const char* sets[] = {"cat", "girl", "dashu", "dog", "shizi", "maoliang"};
    for (int i = 0; i < 60; ++i) {
        GameObject* g = e.world.create("S" + std::to_string(i));
        g->transform()->setPosition({-6.0f + static_cast<float>(i % 10) * 1.3f, -10.0f + static_cast<float>(i / 10) * 3.5f, 0});
        g->transform()->setLocalScale({0.5f, 0.5f, 1});
        auto* r = g->addComponent<SpriteRenderer>();
        r->set = sets[i % 6];
        r->setSprite("");
        r->sortingOrder = i;
    }
    for (int i = 0; i < 40; ++i) {
        GameObject* g = e.world.create("U" + std::to_string(i), cv->transform(), true);
        auto* rt = static_cast<RectTransform*>(g->transform());
        rt->anchoredPosition = {-280.0f + static_cast<float>(i % 5) * 140, -560.0f + static_cast<float>(i / 5) * 140};
        rt->sizeDelta = {120, 60};
        if (i % 2) {
            g->addComponent<Text>()->text = "第" + std::to_string(i) + "天";
        } else {
            auto* img = g->addComponent<Image>();
            img->color = {0.3f, 0.7f, 0.65f, 1};
        }
    }
    e.step();
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 450, 800, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
    SdlDrawer drawer(r);
    DrawList list;
    for (auto _ : st) {
        buildDrawList(list);
        drawer.draw(list, SDL_Rect{0, 0, 450, 800});
        SDL_RenderPresent(r);
    }
    st.counters["items"] = static_cast<double>(list.items.size());
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(s);
}
BENCHMARK(BM_DrawFrameSoftware)->Unit(benchmark::kMillisecond);

// The peers' workload (the scene bench_peers): 60 sprites of 64 × 64 pixels, 40 labels, 10 sprites moving and turning.
// A whole frame: the scene's update, then drawing with the software renderer.
void BM_DrawPeersSceneSoftware(benchmark::State& st) {
    Log::toStderr(false);
    Engine e(std::make_unique<HeadlessBackend>(Vec2{450, 800}));
    e.world.loadSceneNow("bench_peers");
    e.step();
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 450, 800, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
    SdlDrawer drawer(r);
    DrawList list;
    for (auto _ : st) {
        e.step();
        buildDrawList(list);
        drawer.draw(list, SDL_Rect{0, 0, 450, 800});
        SDL_RenderPresent(r);
    }
    st.counters["items"] = static_cast<double>(list.items.size());
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(s);
}
BENCHMARK(BM_DrawPeersSceneSoftware)->Unit(benchmark::kMillisecond);

// The same, drawn as the window draws in software: straight into a 32-bit surface with pixman, everything each
// frame (arg 0) or only what changed since the last frame (arg 1).
void BM_DrawPeersSceneIntoSurface(benchmark::State& st) {
    Log::toStderr(false);
    const bool changesOnly = st.range(0) != 0;
    Engine e(std::make_unique<HeadlessBackend>(Vec2{450, 800}));
    e.world.loadSceneNow("bench_peers");
    e.step();
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 450, 800, 32, SDL_PIXELFORMAT_RGB888);
    SdlDrawer drawer(s);
    DrawList list;
    double pixels = 0, frames = 0;
    for (auto _ : st) {
        e.step();
        buildDrawList(list);
        for (const SDL_Rect& d : drawer.draw(list, SDL_Rect{0, 0, 450, 800}, changesOnly)) pixels += double(d.w) * d.h;
        ++frames;
    }
    st.counters["drawn_share"] = frames ? pixels / (frames * 450.0 * 800.0) : 0;
    SDL_FreeSurface(s);
}
BENCHMARK(BM_DrawPeersSceneIntoSurface)->Arg(0)->Arg(1)->ArgName("changes_only")->Unit(benchmark::kMillisecond);
// Laying out a wrapped text with the real font, in Chinese and in English: the line breaking by ICU and the
// measuring by SDL_ttf that a text pays once, when it is first drawn (its picture is kept). BM_FirstLayOut is the
// run's first wrapped text, which also opens ICU and reads its line-breaking rules.
const std::string kHintZh = "钟正好点四下，再打开微波炉，化开的猫粮会回到道具栏，拖给小猫就过关了。点五下就烤糊了！";
const std::string kHintEn =
    "Tap the clock exactly four times, then open the microwave. The thawed food comes back to your items: give it to "
    "the cat. Five taps and it's burnt!";

void layOut(benchmark::State& st, bool english) {
    Log::toStderr(false);
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
    {
        SdlDrawer d(target);
        setTextLanguage(english ? "en" : "zh");
        d.layText("钟", 20, false, 312, 0);  // the font opened
        for (auto _ : st) benchmark::DoNotOptimize(d.layText(english ? kHintEn : kHintZh, 20, false, 312, 0));
        setTextLanguage("zh");
    }
    SDL_FreeSurface(target);
}
void BM_FirstLayOut(benchmark::State& st) { layOut(st, false); }
BENCHMARK(BM_FirstLayOut)->Iterations(1)->Unit(benchmark::kMillisecond);
void BM_LayOutWrappedText(benchmark::State& st) { layOut(st, st.range(0) == 1); }
BENCHMARK(BM_LayOutWrappedText)->Arg(0)->Arg(1)->ArgName("english")->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
