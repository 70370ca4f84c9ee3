// Engine core: tweens, scene loading, store writes.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/io/assets.h"
#include "engine/platform/headless/headless_backend.h"
#include "engine/runtime/engine.h"
#include "engine/scene/scene_files.h"

using namespace eng;

namespace {
std::unique_ptr<Engine> makeEngine() {
    Log::toStderr(false);
    return std::make_unique<Engine>(std::make_unique<HeadlessBackend>());
}

// One frame of the tween stage with 10,000 running tweens.
void BM_TweenFrame10k(benchmark::State& st) {
    auto e = makeEngine();
    std::vector<GameObject*> objs;
    for (int i = 0; i < 10000; ++i) {
        GameObject* g = e->world.create("o");
        tw::moveLocal(g->transform(), {10, 5, 0}, 1e6f).setLoops(-1, LoopType::Yoyo);
    }
    for (auto _ : st) e->tweens.update(1.0 / 60);
}
BENCHMARK(BM_TweenFrame10k)->Unit(benchmark::kMicrosecond);

// Loading a scene of 200 objects, each with a transform and a bound component reference.
void BM_LoadScene200(benchmark::State& st) {
    const std::string root = std::string(CATDAYS_BENCH_DATA) + "/bench_assets";
    std::filesystem::create_directories(root + "/scenes");
    nlohmann::json scene;
    scene["objects"] = nlohmann::json::array();
    for (int i = 0; i < 200; ++i) {
        nlohmann::json o;
        o["name"] = "OBJ" + std::to_string(i);
        o["pos"] = {i * 0.1, i * 0.05, 0};
        o["rot"] = i % 360;
        o["scale"] = {1, 1, 1};
        o["layer"] = "gameActorLayer";
        if (i % 10 == 0) o["children"] = {{{"name", "child"}, {"pos", {1, 1, 0}}}};
        scene["objects"].push_back(o);
    }
    std::ofstream(root + "/scenes/bench200.json") << scene.dump(1);
    Assets::setRoot(root);
    auto e = makeEngine();
    for (auto _ : st) {
        e->world.loadSceneNow("bench200");
        e->world.endOfFrame(0);  // releases the previous copy, as the frame loop does
    }
    st.counters["objects"] = static_cast<double>(e->world.objectCount());
}
BENCHMARK(BM_LoadScene200)->Unit(benchmark::kMicrosecond);

// One store write: a changed value and the end-of-frame flush to disk (write, fsync, rename).
void BM_StoreWrite(benchmark::State& st) {
    const std::string dir = std::string(CATDAYS_BENCH_DATA) + "/bench_save";
    std::filesystem::remove_all(dir);
    KeyValueStore s;
    s.open(dir);
    s.setDurable(st.range(0) != 0);
    for (int i = 0; i < 10; ++i) s.setString("key" + std::to_string(i), std::string(300, 'a'));
    int n = 0;
    for (auto _ : st) {
        s.setInt("TiLiNum", ++n);
        s.flush();
    }
}
BENCHMARK(BM_StoreWrite)->Arg(1)->Arg(0)->ArgName("fsync")->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
