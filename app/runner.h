// The automation runner: plays a play script (tests/scripts/*.txt) headless on the virtual clock. Every input
// command goes through the backend's pointer events at screen positions, as a player's finger would.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace eng {
class Engine;
class OffscreenBackend;
class GameObject;
}  // namespace eng

namespace catdays {

struct ScriptLine {
    int number = 0;
    std::string text;  // the line as written
    std::string command;
    std::vector<std::string> args;  // whitespace-separated words after the command
    std::string rest;               // everything after the command, trimmed
};

// Parses a script. Returns false with `error` naming the line for an unknown command or a malformed line.
bool parseScript(const std::string& text, std::vector<ScriptLine>& out, std::string& error);

class ScriptRunner {
public:
    ScriptRunner(eng::Engine& engine, eng::OffscreenBackend& backend);
    // Runs the lines; returns 0 when every expectation held, 1 otherwise (the failure is on standard error).
    int run(const std::vector<ScriptLine>& lines, const std::string& scriptName);
    // How `day N` loads a day (the game supplies it); without one, the scene "DayNN" is loaded.
    std::function<void(int)> dayLoader;
    bool quiet = false;  // no failure report on standard error (the monkey's own use)

private:
    bool exec(const ScriptLine& l, std::string& found);
    void frames(int n);
    bool screenPointOf(eng::GameObject* go, eng::Vec2& out) const;
    bool onScreen(eng::Vec2 p) const;
    bool tapAt(eng::Vec2 p, std::string& found);
    bool dragFromBar(const std::string& prefix, eng::Vec2 to, std::string& found);
    eng::GameObject* findTappable(const std::string& name) const;
    eng::GameObject* findInBar(const std::string& prefix) const;

    eng::Engine& engine_;
    eng::OffscreenBackend& backend_;
    std::size_t logMark_ = 0;
};

// "result: clear 7" / "result: lose 2-1" lines since the last scene load, as the runner sees them.
void watchResults();
const std::string& lastResult();

}  // namespace catdays
