// Play scripts run, not only parsed: whatever parses is played against a small day (day 2: the day shell, the
// managers, a few actors) on a fresh engine, for a bounded time, so that an input costs milliseconds. The time goes
// to building scenes (the shell alone is hundreds of objects; a `load` or `day` line builds another) and then to
// frames: a script plays at most 40 lines, one of them a load, each wait cut to a second and all it plays to 6 s
// of game time (day 2's clear takes 5.5). Screenshots are left out (they would write files).
#include <algorithm>
#include <cstdlib>
#include <memory>

#include "app/game_glue.h"
#include "app/runner.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/io/assets.h"
#include "engine/platform/sdl/sdl_backend.h"
#include "engine/runtime/engine.h"
#include "tests/fuzz/fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > kFuzzMax) return 0;
    eng::Log::toStderr(false);
    std::vector<catdays::ScriptLine> parsed, lines;
    std::string error;
    if (!catdays::parseScript(fuzzText(data, size), parsed, error)) return 0;
    constexpr double kPlayed = 6, kFrame = eng::Time::kStep;
    double played = 0;
    int loads = 0;
    for (auto& l : parsed) {
        const std::string& c = l.command;
        if (c == "screenshot" || ((c == "load" || c == "day") && ++loads > 1)) continue;
        if (c == "wait") l.numbers[0] = std::min({l.numbers[0], 1.0, std::max(0.0, kPlayed - played)});
        const bool drag = c == "drag" || c == "dragto" || c == "slide";
        const bool press = c == "tap" || c == "tapui" || c == "tapat" || c == "tapscreen" || c == "pan";
        played += c == "wait" ? l.numbers[0]
                  : drag      ? catdays::ScriptRunner::kDragFrames * kFrame
                  : press     ? catdays::ScriptRunner::kTapFrames * kFrame
                              : kFrame;
        if (played > kPlayed + kFrame / 2 && c != "wait") break;
        lines.push_back(std::move(l));
        if (lines.size() >= 40) break;
    }
    static const bool once = [] {
        eng::Assets::setRoot(CATDAYS_ASSET_DIR);
        return true;
    }();
    (void)once;
    eng::Random::seed(1);
    eng::Time::useVirtualUtc(true, 1767225600);
    {
        auto backendPtr = std::make_unique<eng::OffscreenBackend>();
        eng::OffscreenBackend& backend = *backendPtr;
        eng::Engine engine(std::move(backendPtr));
        catdays::watchResults();
        catdays::startGame(engine, "Day02");
        catdays::ScriptRunner runner(engine, backend);
        runner.quiet = true;
        runner.dayLoader = catdays::dayLoader();
        runner.run(lines, "fuzz");
    }
    eng::Log::clear();
    return 0;
}
