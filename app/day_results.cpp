/*
 * Gathers what follows "result: " in log lines into one process-wide list, emptied when watching
 * starts and again at each scene load.
 */
#include "app/day_results.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace catdays {

namespace {
std::vector<std::string> g_results;
const std::string kNone = "none";
}  // namespace

void watchResults() {
    g_results.clear();
    eng::World::current().onSceneLoaded = [](const std::string&) { g_results.clear(); };
    // Zero stands for no observer yet; a repeated call drops the earlier one, so a line is not
    // stored twice.
    static int observer = 0;
    if (observer) eng::Log::removeObserver(observer);
    observer = eng::Log::addObserver([](std::string_view line) {
        if (line.rfind("result: ", 0) == 0) g_results.emplace_back(line.substr(8));
    });
}

const std::vector<std::string>& results() {
    return g_results;
}

const std::string& lastResult() {
    return g_results.empty() ? kNone : g_results.back();
}

}  // namespace catdays
