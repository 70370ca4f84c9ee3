// The automation runner: plays a play script (tests/scripts/*.txt) headless on the virtual clock. Every input
// command goes through the backend's pointer events at screen positions, as a player's finger would.
#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/day_results.h"
#include "app/script.h"
#include "engine/core/math.h"
#include "engine/io/kv_store.h"

namespace eng {
class Engine;
class OffscreenBackend;
class GameObject;
}  // namespace eng

namespace catdays {

class ScriptRunner {
public:
    ScriptRunner(eng::Engine& engine, eng::OffscreenBackend& backend);
    // Runs the lines; returns 0 when every expectation held, 1 otherwise (the failure is on standard error).
    int run(const std::vector<ScriptLine>& lines, const std::string& scriptName);
    // How `day N` loads a day (the game supplies it); without one, the scene "DayNN" is loaded.
    std::function<void(int)> dayLoader;
    bool quiet = false;  // no failure report on standard error (the monkey's own use)

    // Frames each input command takes (the recorder writes its waits with them).
    static constexpr int kTapFrames = 2;    // press, release
    static constexpr int kKeyFrames = 1;    // the key's frame
    static constexpr int kDragFrames = 20;  // press, 18 moves over 0.3 s, release

private:
    bool exec(const ScriptLine& l, std::string& found);
    bool expect(const ScriptLine& l, std::string& found);
    void frames(int n);
    bool onScreen(eng::Vec2 p) const;
    bool tapAt(eng::Vec2 p, std::string& found);
    bool press(eng::Vec2 from, eng::Vec2 to, bool drag, std::string& found);
    bool dragFromBar(const std::string& prefix, eng::Vec2 to, std::string& found);
    void applyPrefs();

    eng::Engine& engine_;
    eng::OffscreenBackend& backend_;
    std::size_t logMark_ = 0;
    // `set pref` values waiting for the next `load` or `day`.
    std::vector<std::pair<std::string, eng::KeyValueStore::Value>> prefs_;
};

}  // namespace catdays
