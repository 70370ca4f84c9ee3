// The game headless: a whole play of day 1 on the virtual clock, loading day scenes, and the frame after many loads.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>

#include "app/game_glue.h"
#include "app/runner.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/io/assets.h"
#include "engine/platform/sdl/sdl_backend.h"
#include "engine/runtime/engine.h"
#include "game/core/game_manager.h"

using namespace eng;

namespace {
std::vector<catdays::ScriptLine> day1Script() {
    std::ifstream in(std::string(CATDAYS_SOURCE_DIR) + "/tests/scripts/day01_clear.txt");
    std::stringstream ss;
    ss << in.rdbuf();
    std::vector<catdays::ScriptLine> lines, out;
    std::string error;
    if (!catdays::parseScript(ss.str(), lines, error)) return {};
    for (auto& l : lines)
        if (l.command != "screenshot") out.push_back(l);  // simulation only: no pictures
    return out;
}

// From the logo scene to day 1 won (a tap on the cat, the clear), as the play script plays it, on a fresh
// in-memory save each time. "x_realtime": simulated seconds per second of the machine.
void BM_Day1Walkthrough(benchmark::State& st) {
    Log::toStderr(false);
    const auto lines = day1Script();
    double simulated = 0, wall = 0;
    int failures = 0;
    for (auto _ : st) {
        const auto t0 = std::chrono::steady_clock::now();
        Time::useVirtualUtc(true, 0);
        auto backendPtr = std::make_unique<OffscreenBackend>();
        OffscreenBackend& backend = *backendPtr;
        Engine engine(std::move(backendPtr));
        catdays::watchResults();
        catdays::startGame(engine, "00_LogoScene");
        catdays::ScriptRunner runner(engine, backend);
        runner.quiet = true;
        failures += runner.run(lines, "day01_clear.txt");
        simulated += engine.frames() * Time::kStep;
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    if (lines.empty() || failures) st.SkipWithError("the day-1 script did not play through");
    st.counters["x_realtime"] = wall > 0 ? simulated / wall : 0;
}
BENCHMARK(BM_Day1Walkthrough)->Unit(benchmark::kMillisecond);

// Loading a day scene (the day shell, the room, the actors, the managers) into a running world.
void BM_LoadDayScene(benchmark::State& st) {
    Log::toStderr(false);
    char name[8];
    std::snprintf(name, sizeof name, "Day%02d", static_cast<int>(st.range(0)));
    Engine engine(std::make_unique<HeadlessBackend>());
    engine.world.loadSceneNow(name);
    std::size_t objects = 0;
    for (auto _ : st) {
        engine.world.loadSceneNow(name);
        st.PauseTiming();
        objects = 0;
        engine.world.forEachObject([&](GameObject*) { ++objects; });
        engine.step();  // the last scene's objects go at the end of a frame
        st.ResumeTiming();
    }
    st.counters["objects"] = static_cast<double>(objects);
}
BENCHMARK(BM_LoadDayScene)->Arg(1)->Arg(2)->Arg(3)->Arg(4)->Arg(11)->Arg(12)->ArgName("day")->Unit(benchmark::kMillisecond);
// Resident memory of this process, MiB.
double rssMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Days started again and again in one run, the way the game starts them (the game manager's load by number, carried
// out at the end of a frame), then the cost of one frame of the day that is left. A frame that costs more, or
// memory that grows, after many loads than after one means that loads leave something behind.
void BM_FrameAfterDayLoads(benchmark::State& st) {
    Log::toStderr(false);
    const int day = static_cast<int>(st.range(0)), loads = static_cast<int>(st.range(1));
    Time::useVirtualUtc(true, 0);
    Engine engine(std::make_unique<HeadlessBackend>());
    catdays::startGame(engine, "00_LogoScene");
    for (int i = 0; i < 2; ++i) engine.step();
    const auto t0 = std::chrono::steady_clock::now();
    double firstRss = 0;
    for (int i = 0; i < loads; ++i) {
        if (!GameManager::instance) break;
        GameManager::instance->LoadSceneWithNum(day);
        engine.step();  // the load, at the end of this frame
        engine.step();  // the new scene's first updates
        if (i == 0) firstRss = rssMiB();
    }
    const double loadMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    if (!GameManager::instance || engine.world.activeScene().rfind("Day", 0) != 0) {
        st.SkipWithError("the day did not load");
        return;
    }
    for (auto _ : st) engine.step();
    st.counters["load_ms"] = loadMs / loads;
    st.counters["objects"] = static_cast<double>(engine.world.objectCount());
    st.counters["rss_MiB"] = rssMiB();
    st.counters["rss_growth_MiB"] = rssMiB() - firstRss;  // since the first load
}
BENCHMARK(BM_FrameAfterDayLoads)
    ->Args({3, 1})
    ->Args({3, 1000})
    ->Args({12, 1})
    ->Args({12, 1000})
    ->ArgNames({"day", "loads"})
    ->Iterations(6000)
    ->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
