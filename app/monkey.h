// The monkey: plays a scene with random taps on tappable objects and buttons, drags of inventory items, pans and
// waits, restarting the scene after each day result, and reports what a player must never meet: a crash (the
// process dies; the caller sees it), an engine error line, a missing clip, or a soft-lock (input blocked for more
// than 30 s of game time with nothing of the scene still running). Every action is a play-script line, so a
// failing run writes the script that reproduces it.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace eng {
class Engine;
class OffscreenBackend;
class GameObject;
}  // namespace eng

namespace catdays {

struct MonkeyOptions {
    double seconds = 60;
    std::uint64_t seed = 1;
    std::string scene;       // the scene to play (restarted after each result)
    std::string reproduce;  // where a failing run writes its play script
    bool dayScene = false;  // the scene is day N: started as the day-start scene does ("day N")
    int day = 0;
    std::function<void(int)> dayLoader;  // how `day N` loads a day (the game's)
};

class Monkey {
public:
    Monkey(eng::Engine& engine, eng::OffscreenBackend& backend, MonkeyOptions opt);
    int run();  // 0: nothing found; 1: a problem (described on standard error)

    // Engine-log lines that count as errors.
    static bool isErrorLine(const std::string& line);

private:
    bool act();                           // one random action and a short wait
    bool perform(const std::string& line);  // a script line, run and written down
    std::string restart() const;           // the line that starts the scene again
    void frames(int n);
    bool blocked() const;
    std::string fail(const std::string& why);

    eng::Engine& engine_;
    eng::OffscreenBackend& backend_;
    MonkeyOptions opt_;
    std::vector<std::string> script_;
    std::vector<std::string> errors_;
    double blockedSince_ = -1;
    double lastRestart_ = 0;
};

}  // namespace catdays
