// Play scripts run, not only parsed: whatever parses is played against a small day (day 2: the day shell, the
// managers, a few actors) on a fresh engine, for a bounded time. Waits are cut to a second, scripts to 40 lines and
// all their waits together to 8 s (longer than any story of the day takes to play out), so that an input costs
// milliseconds: the frames the waits run are where the time goes. Screenshots are left out (they would write files).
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
    double waited = 0;
    for (auto& l : parsed) {
        if (l.command == "screenshot") continue;
        if (l.command == "wait") {
            const double s = std::min({l.numbers[0], 1.0, std::max(0.0, 8 - waited)});
            waited += s;
            l.numbers[0] = s;
        }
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
