// The monkey: plays with random taps on tappable objects, buttons and bare points, drags of inventory items,
// slider drags, pans and waits, and reports what a player must never meet: a crash (the process dies; the caller
// sees it), an engine error line, a missing clip, a day result for another day than the one played, or a soft-lock
// (input blocked for more than 30 s of game time with nothing of the scene still running; nothing a finger can
// reach for 30 s with nothing running, or for 120 s at all). Without a scene it plays the whole game from the logo
// scene and follows every scene change; given a day scene it plays that day and starts it again after each result.
// Every action is a play-script line, so a failing run writes the script that reproduces it.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <set>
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
    std::string scene;                   // the scene to play; empty: the whole game, from the logo scene
    std::string reproduce;               // where a failing run writes its play script
    std::function<void(int)> dayLoader;  // how `day N` loads a day (the game's)
    std::string walkthroughs;            // the folder of the days' clear scripts (dayNN_clear.txt), or none
};

class Monkey {
public:
    Monkey(eng::Engine& engine, eng::OffscreenBackend& backend, MonkeyOptions opt);
    int run();  // 0: nothing found; 1: a problem (described on standard error)

    // Engine-log lines that count as errors.
    static bool isErrorLine(const std::string& line);
    // Scenes seen, and how often each was entered.
    const std::map<std::string, int>& visits() const { return visits_; }

private:
    bool act();                              // one random action and a short wait
    bool perform(const std::string& line);   // a script line, run and written down
    std::vector<std::string> restart() const;  // the lines that start the day again
    eng::GameObject* forward(const std::vector<eng::GameObject*>& buttons, std::size_t choice) const;
    std::string stuck(bool nothingToPress);  // why the scene is a dead end, or nothing
    void noteScene();
    void walkThrough();
    void noteResult(const std::string& result);
    std::string fail(const std::string& why);
    std::string where() const;
    std::string reach() const;

    eng::Engine& engine_;
    eng::OffscreenBackend& backend_;
    MonkeyOptions opt_;
    int day_ = -1;  // the day scene played over and over, or -1
    std::vector<std::string> script_;
    std::vector<std::string> errors_;
    std::map<std::string, int> visits_;
    std::map<std::string, double> firstEntered_;  // game time of each scene's first entry
    std::map<std::string, double> secondsIn_;
    std::map<int, double> secondsInDay_;  // game time played in each day since its last clear or skip
    std::set<int> walked_;                // days played by their walkthrough
    double sceneSince_ = 0;
    std::map<std::string, int> lines_;  // log lines, digits folded, for the summary
    std::map<int, int> daysWithoutScene_;
    bool backToMenu_ = false;
    std::string scene_;
    double blockedSince_ = -1, idleSince_ = -1, nothingToPressSince_ = -1;
    std::string softLock_;
    double lastRestart_ = 0;
};

}  // namespace catdays
