#include "app/monkey.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <random>
#include <sstream>

#include "app/runner.h"
#include "app/scene_points.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/io/assets.h"
#include "engine/io/files.h"
#include "engine/physics/physics.h"
#include "engine/platform/sdl/sdl_backend.h"
#include "engine/render/camera.h"
#include "engine/runtime/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/event_system.h"

namespace catdays {
using namespace eng;

namespace {
// Both limits are seconds of game time. The failure messages spell out 30 and 120 as text, so a
// change here needs the same change there.
constexpr double kSoftLock = 30.0;
constexpr double kDeadEnd = 120.0;
const char* kLogoScene = "00_LogoScene";

// "Day07" is day 7; "Day38a", another version of a day, is day 38 too.
int dayOfScene(const std::string& scene) {
    int day;
    const bool version = scene.size() == 6 && scene[5] >= 'a' && scene[5] <= 'z';
    return (scene.size() == 5 || version) && scene.rfind("Day", 0) == 0 && readDay(scene.substr(3, 2), day) ? day : -1;
}

constexpr int kDays = 40;
constexpr double kPatience = 120;  // seconds of play in a day before the monkey takes its hints and skips it
const char* kEnding = "00_OpenSceneSpine03";
const char* kDayCard = "01_WhichDayStartScene";

// The way out of a day a player takes when stuck: the hints, then the offer to skip it, and yes to each question.
const std::pair<const char*, const char*> kSkipRoute[] = {{"btnOK", "skipLayer"},        {"btnYES", "tipsYNLayer"},
                                                          {"btnSkip", "questionLayer"},  {"btnHint3", "questionLayer"},
                                                          {"btnHint2", "questionLayer"}, {"btnHint1", "questionLayer"},
                                                          {"btnOk", "tipsLayer"},        {"btnQuestion", ""}};

std::string levelButton(int day) {
    char name[16];
    std::snprintf(name, sizeof name, "LevelBtn%02d", day);
    return name;
}

// "result: clear 12" and "getTipsState: no day 0" count as one kind of line whatever their numbers.
std::string folded(std::string_view line) {
    std::string s(line.substr(0, 100));
    for (char& c : s)
        if (std::isdigit(static_cast<unsigned char>(c))) c = '#';
    return s;
}

std::string tapLine(const GameObject* b) {
    return b->name == "btnArrowleft" ? "pan left" : b->name == "btnArrowright" ? "pan right" : "tapui " + pathOf(b);
}
}  // namespace

// Looks for the phrases anywhere in the line, not just at its start, so an ordinary log message
// that happens to contain one of them ends the run as a failure.
bool Monkey::isErrorLine(const std::string& l) {
    static const char* kinds[] = {"missing clip",
                                  "picture missing",
                                  "picture has no size",
                                  "sprite set missing",
                                  "sprite set unreadable",
                                  "template missing",
                                  "template not found",
                                  "scene could not be loaded",
                                  "unknown component",
                                  "no such field",
                                  "bad value",
                                  "audio clip missing",
                                  "picture could not be drawn",
                                  "no object at",
                                  "error:"};
    for (const char* k : kinds)
        if (l.find(k) != std::string::npos) return true;
    return false;
}

Monkey::Monkey(Engine& engine, OffscreenBackend& backend, MonkeyOptions opt)
    : engine_(engine), backend_(backend), opt_(std::move(opt)) {
    // Reads the member, since the parameter has already been moved from. The result stays -1 for
    // the whole game and for scenes that are not days, which turns off the restarting in the main
    // loop.
    day_ = dayOfScene(opt_.scene);
}

// Which days and whether the ending a run of the whole game reached, in one line: "days reached: 0-7, 21-30; not
// reached: 8-20, 31-40; the ending (00_OpenSceneSpine03): not reached".
std::string Monkey::reach() const {
    std::vector<int> reached, missed;
    double last = 0;  // when the last of days 1 to 40 reached was first entered
    for (int day = 0; day <= kDays; ++day) {
        bool in = false;
        for (const auto& [scene, at] : firstEntered_)
            if (dayOfScene(scene) == day) {
                in = true;
                if (day > 0) last = std::max(last, at);
            }
        if (in)
            reached.push_back(day);
        else if (day > 0)
            missed.push_back(day);
    }
    auto ranges = [](const std::vector<int>& days) {
        std::string s;
        for (std::size_t i = 0; i < days.size();) {
            std::size_t j = i;
            while (j + 1 < days.size() && days[j + 1] == days[j] + 1) ++j;
            s += (s.empty() ? "" : ", ") + std::to_string(days[i]) + (j > i ? "-" + std::to_string(days[j]) : "");
            i = j + 1;
        }
        return s.empty() ? std::string("none") : s;
    };
    char when[64];
    std::snprintf(when, sizeof when, " (every day, the last after %.0f s)", last);
    const auto ending = firstEntered_.find(kEnding);
    char ended[64] = "not reached";
    if (ending != firstEntered_.end()) std::snprintf(ended, sizeof ended, "reached after %.0f s", ending->second);
    const std::string days = missed.empty() ? std::string(when) : "; not reached: " + ranges(missed);
    return "days reached: " + ranges(reached) + days + "; the ending (" + kEnding + "): " + ended;
}

std::string Monkey::where() const {
    return opt_.scene.empty() ? "the whole game" : "scene " + opt_.scene;
}

std::string Monkey::fail(const std::string& why) {
    std::fprintf(stderr, "monkey: %s (%s, in %s, seed %llu, after %.1f s)\n", why.c_str(), where().c_str(),
                 engine_.world.activeScene().c_str(), static_cast<unsigned long long>(opt_.seed), Time::time());
    if (!opt_.reproduce.empty()) {
        std::ostringstream out;
        out << "# found by: catdays --headless --monkey " << opt_.seconds << " --seed " << opt_.seed
            << (opt_.scene.empty() ? "" : " --scene " + opt_.scene) << "\n# " << why << "\n";
        for (const std::string& l : script_) out << l << "\n";
        if (const int err = files::writeWhole(opt_.reproduce, out.str(), false))
            std::fprintf(stderr, "monkey: cannot write %s (%s)\n", opt_.reproduce.c_str(), files::why(err).c_str());
        else
            std::fprintf(stderr, "monkey: the play script that reproduces it: %s\n", opt_.reproduce.c_str());
    }
    return why;
}

bool Monkey::act() {
    std::mt19937_64 rng(opt_.seed * 1000003 + script_.size());
    auto pick = [&](std::size_t n) { return static_cast<std::size_t>(rng() % std::max<std::size_t>(n, 1)); };
    Camera* cam = Camera::main();
    const Vec2 screen = backend_.screenSize();
    auto visible = [&](Vec2 p) { return p.x >= 2 && p.y >= 2 && p.x <= screen.x - 2 && p.y <= screen.y - 2; };
    // Only what a finger can reach: a button, a slider or an item whose centre is not covered by other UI, an
    // object whose centre no UI covers and no other object hides.
    EventSystem* es = EventSystem::current();
    Canvas::layoutAll();
    auto uiAt = [&](Vec2 p) { return es ? es->raycast(p) : nullptr; };
    auto centre = [&](GameObject* g, Vec2& p) { return screenPointOf(g, p) && visible(p); };
    std::vector<GameObject*> objects, buttons, sliders, items;
    const std::uint32_t mask = Layers::mask({"gameActorLayer"});
    for (BoxCollider* c : Physics::colliders()) {
        if (!c->live() || !(c->layerBit() & mask) || c->isTrigger) continue;
        Vec2 p;
        if (centre(c->gameObject(), p) && !uiAt(p) && worldObjectAt(p) == c->gameObject())
            objects.push_back(c->gameObject());
    }
    engine_.world.forEachObject([&](GameObject* g) {
        if (!g->activeInHierarchy()) return;
        Vec2 p;
        if (auto* b = g->getComponent<Button>();
            b && b->usable() && centre(g, p) && EventSystem::handlerOf<IPointerClickHandler>(uiAt(p)) == g)
            buttons.push_back(g);
        if (auto* s = g->getComponent<Slider>();
            s && s->interactable && centre(g, p) && uiAt(p) && uiAt(p)->getComponentInParent<Slider>() == s)
            sliders.push_back(g);
    });
    for (GameObject* g : barItems(engine_.world)) {
        Vec2 p;
        if (centre(g, p) && uiAt(p) && uiAt(p)->transform()->isChildOf(g->transform())) items.push_back(g);
    }
    const bool nothingToPress = objects.empty() && buttons.empty() && items.empty() && sliders.empty();
    if (std::string why = stuck(nothingToPress); !why.empty()) {
        softLock_ = why;
        return false;
    }

    std::string line;
    char buf[160];
    const int kind = static_cast<int>(pick(12));
    const bool guided = opt_.scene.empty() && pick(4) != 0;  // three times in four: random play is for the days
    GameObject* ahead = guided ? forward(buttons, pick(kDays)) : nullptr;
    if (ahead) {
        line = tapLine(ahead);
        // A day skipped is left: its next run has the monkey's patience again.
        if (ahead->name == "btnOK") secondsInDay_[dayOfScene(engine_.world.activeScene())] = 0;
    } else if (guided && engine_.world.activeScene() == kDayCard) {
        line = "tapscreen 360 640";  // on to the day, as a player taps the card away
    } else if (kind < 4 && !objects.empty()) {
        line = "tap " + prefixOf(objects[pick(objects.size())]->name);
    } else if (kind < 7 && !buttons.empty()) {
        line = tapLine(buttons[pick(buttons.size())]);
    } else if (kind < 9 && !items.empty()) {
        const std::string prefix = prefixOf(items[pick(items.size())]->name);
        if (!objects.empty() && pick(3) > 0) {
            line = "drag " + prefix + " " + prefixOf(objects[pick(objects.size())]->name);
        } else if (cam) {
            const Vec3 w = cam->screenToWorldPoint({static_cast<float>(pick(static_cast<std::size_t>(screen.x))),
                                                    static_cast<float>(pick(static_cast<std::size_t>(screen.y))), 0});
            std::snprintf(buf, sizeof buf, "dragto %s %.2f %.2f", prefix.c_str(), w.x, w.y);
            line = buf;
        }
    } else if (kind == 9) {
        // Anywhere: bare floor, a hidden arrow, a second press while the camera pans.
        std::snprintf(buf, sizeof buf, "tapscreen %zu %zu", pick(721), pick(1281));
        line = buf;
    } else if (kind == 10 && !sliders.empty()) {
        std::snprintf(buf, sizeof buf, " %.2f", static_cast<double>(pick(101)) / 100.0);
        line = "slide " + pathOf(sliders[pick(sliders.size())]) + buf;
    }
    if (line.empty()) {
        std::snprintf(buf, sizeof buf, "wait %.2f", 0.2 + static_cast<double>(pick(180)) / 100.0);
        line = buf;
    }
    char wait[32];
    std::snprintf(wait, sizeof wait, "wait %.2f", static_cast<double>(pick(40) + 2) / 60.0);
    return perform(line) && perform(wait);
}

// A scene where nothing can be pressed will never move on once nothing runs any more; something that keeps
// running for minutes with nothing to press is an endless animation over a dead end.
std::string Monkey::stuck(bool nothingToPress) {
    const bool busy =
        engine_.tweens.activeInScene() > 0 || engine_.timers.pendingInScene() > 0 || engine_.world.sceneLoadPending();
    if (!nothingToPress) {
        // In both timers -1 means not running; one reachable target clears them together.
        idleSince_ = nothingToPressSince_ = -1;
        return {};
    }
    const double now = Time::time();
    if (nothingToPressSince_ < 0) nothingToPressSince_ = now;
    // Activity restarts only the short timer. If nothing can be pressed from second 10 and a tween
    // runs until 25, the soft-lock is reported after 55; if the tween never ends, the longer limit
    // reports it after 130.
    if (busy)
        idleSince_ = -1;
    else if (idleSince_ < 0)
        idleSince_ = now;
    if (idleSince_ >= 0 && now - idleSince_ > kSoftLock)
        return "soft-lock: nothing to press and nothing running for 30 s";
    if (now - nothingToPressSince_ > kDeadEnd) return "soft-lock: nothing to press for 120 s";
    return {};
}

bool Monkey::perform(const std::string& line) {
    // Recorded before parsing and running, so that a failure during the line finds it already in
    // the script.
    script_.push_back(line);
    std::vector<ScriptLine> parsed;
    std::string error;
    if (!parseScript(line, parsed, error)) {
        errors_.push_back("error: the monkey wrote a line the runner refuses: " + error);
        return false;
    }
    ScriptRunner runner(engine_, backend_);
    runner.quiet = true;
    runner.dayLoader = opt_.dayLoader;
    // A tap on an object that went away in the meantime is no fault of the game: the action just does nothing.
    runner.run(parsed, "monkey");
    noteScene();
    return true;
}

void Monkey::noteScene() {
    const std::string& now = engine_.world.activeScene();
    secondsIn_[scene_] += Time::time() - sceneSince_;
    if (const int day = dayOfScene(scene_); day >= 0) secondsInDay_[day] += Time::time() - sceneSince_;
    sceneSince_ = Time::time();
    if (now == scene_) return;
    scene_ = now;
    if (!visits_[now]++) firstEntered_[now] = Time::time();
}

// A day reports its own number: anything else means the day is played as another one (its hints, its unlocks).
void Monkey::noteResult(const std::string& result) {
    const int day = dayOfScene(engine_.world.activeScene());
    if (day < 0) return;
    if (result.rfind("clear", 0) == 0) secondsInDay_[day] = 0;  // patience starts again for its next run
    const std::string kind = result.substr(0, result.find(' '));
    const std::string number = result.substr(kind.size() + 1, result.find('-') - kind.size() - 1);
    if (number != std::to_string(day))
        errors_.push_back("error: " + engine_.world.activeScene() + " reported \"result: " + result + "\"");
}

std::vector<std::string> Monkey::restart() const {
    // Another version of a day is loaded over the day's number, as a play script does.
    if (opt_.scene != daySceneName(day_)) return {"day " + std::to_string(day_), "load " + opt_.scene};
    return {"day " + std::to_string(day_)};
}

// What a player does to get on, preferred over random presses in the whole game: the clear overlay's next, yes to
// more stamina, in the menu the first open day not cleared yet (once all are, any open day: `choice` picks it), and
// in a day played long enough, its hints and the offer to skip it. Null when none of them can be pressed.
GameObject* Monkey::forward(const std::vector<GameObject*>& buttons, std::size_t choice) const {
    auto named = [&](std::string_view name, std::string_view under) -> GameObject* {
        for (GameObject* b : buttons)
            if (b->name == name && pathOf(b).find(under) != std::string::npos) return b;
        return nullptr;
    };
    if (GameObject* b = named("btnNext", "")) return b;
    if (GameObject* b = named("btnYes", "AddTiLiYNLayer")) return b;
    const World& w = engine_.world;
    const int day = dayOfScene(w.activeScene());
    if (day >= 0) {
        const auto it = secondsInDay_.find(day);
        if (it == secondsInDay_.end() || it->second < kPatience) return nullptr;
        for (const auto& [name, under] : kSkipRoute)
            if (GameObject* b = named(name, under)) return b;
        return nullptr;
    }
    if (w.activeScene() != "01_MenuScene") return nullptr;
    // The day a player plays next: the first open one (its button blue) without the cleared tick.
    int next = 0;
    std::vector<int> open;
    for (int d = 1; d <= kDays && !next; ++d) {
        const GameObject* level = w.find(levelButton(d));
        const Transform* blue = level ? level->transform()->find("Text_blue") : nullptr;
        const Transform* cleared = level ? level->transform()->find("Cleared") : nullptr;
        if (!blue || !blue->gameObject()->activeSelf()) continue;
        open.push_back(d);
        if (!(cleared && cleared->gameObject()->activeSelf())) next = d;
    }
    if (!next && !open.empty()) next = open[choice % open.size()];
    if (!next) return nullptr;
    // Its button where the level selection shows it, else the way there: the start, its chapter, back out of
    // another one.
    const std::string way[] = {levelButton(next), "btnStart", next <= kDays / 2 ? "btnChapter1" : "btnChapter2",
                               "btnBack"};
    for (const std::string& name : way)
        if (GameObject* b = named(name, "")) return b;
    return nullptr;
}

// The last day of a chapter cannot be skipped on to its comic (its skip leads back to the menu), and its puzzles
// (a code on a panel) are beyond random presses: played long enough, it is played by its walkthrough, the day's
// own clear script, as a player follows the hints to the letter. Once a run for each, from a fresh start of the day.
void Monkey::walkThrough() {
    const int day = dayOfScene(engine_.world.activeScene());
    if ((day != kDays / 2 && day != kDays) || opt_.walkthroughs.empty() || walked_.count(day) ||
        secondsInDay_[day] < kPatience)
        return;
    walked_.insert(day);
    std::vector<ScriptLine> lines;
    std::string error;
    char name[32];
    std::snprintf(name, sizeof name, "/day%02d_clear.txt", day);
    if (loadScript(opt_.walkthroughs + name, lines, error) != ScriptLoad::Ok) {
        std::printf("monkey: no walkthrough of day %d (%s)\n", day, error.c_str());
        return;
    }
    perform("seed 1");  // the random numbers its own run starts with
    // What it presses and waits for; what it expects holds on a fresh save only.
    for (const ScriptLine& l : lines)
        if (l.command != "expect" && l.command != "screenshot" && l.command != "set") perform(l.text);
}

int Monkey::run() {
    const int obs = Log::addObserver([this](std::string_view l) {
        std::string s(l);
        // A day whose scene is not made yet is no fault of the code: noted, and the monkey goes back to the menu.
        const std::string failed = "scene could not be loaded: ";
        const int missing = s.rfind(failed, 0) == 0 ? dayOfScene(s.substr(failed.size())) : -1;
        if (missing >= 0 && !dayHasScene(missing)) {
            ++daysWithoutScene_[missing];
            backToMenu_ = true;
        } else if (isErrorLine(s)) {
            errors_.push_back(s);
        }
        if (s.rfind("result: ", 0) == 0) noteResult(s.substr(8));
        ++lines_[folded(l)];
    });
    const bool logo = std::filesystem::exists(Assets::path(std::string("scenes/") + kLogoScene + ".json"));
    const std::string first = opt_.scene.empty() ? kLogoScene : opt_.scene;
    // The persistent managers come from the logo scene, as in the game.
    if (logo) perform(std::string("load ") + kLogoScene);
    if (!opt_.scene.empty()) {
        if (logo) perform("wait 0.5");
        for (const std::string& line : day_ >= 0 ? restart() : std::vector<std::string>{"load " + opt_.scene})
            perform(line);
    }
    if (engine_.world.activeScene() != first) {
        Log::removeObserver(obs);
        fail("the scene " + first + " did not load");
        return 1;
    }
    int rc = 0;
    while (Time::time() < opt_.seconds && rc == 0) {
        const bool acted = act();
        if (!errors_.empty()) {
            fail("engine error: " + errors_.front());
            rc = 1;
            break;
        }
        if (!acted && !softLock_.empty()) {
            fail(softLock_);
            rc = 1;
            break;
        }
        if (opt_.scene.empty()) walkThrough();
        if (backToMenu_) {
            backToMenu_ = false;
            perform("load 01_MenuScene");
            continue;
        }
        // Played over and over, a day starts again once its result has had the overlay's time, or once a button
        // left it. Otherwise the monkey goes where the game goes.
        if (day_ >= 0) {
            const bool left = engine_.world.activeScene() != opt_.scene;
            if ((catdays::lastResult() != "none" && Time::time() - lastRestart_ > 3) || left) {
                perform("wait 2");
                for (const std::string& line : restart()) perform(line);
                lastRestart_ = Time::time();
                blockedSince_ = -1;
                continue;
            }
        }
        // The day shell's full-screen blocker stays up only while a script of the day plays.
        if (engine_.world.find("OBJBlock")) {
            const bool busy = engine_.tweens.activeInScene() > 0 || engine_.timers.pendingInScene() > 0;
            if (busy || blockedSince_ < 0) blockedSince_ = Time::time();
            if (Time::time() - blockedSince_ > kSoftLock) {
                fail("soft-lock: input blocked for 30 s with nothing of the scene running");
                rc = 1;
            }
        } else {
            blockedSince_ = -1;
        }
    }
    Log::removeObserver(obs);
    if (rc == 0) {
        std::printf("monkey: %s played for %.0f s of game time with seed %llu: nothing found\n", where().c_str(),
                    Time::time(), static_cast<unsigned long long>(opt_.seed));
        std::string seen;
        for (const auto& [scene, n] : visits_) {
            char time[32];
            std::snprintf(time, sizeof time, " %.0f s", secondsIn_[scene]);
            seen += "\n  " + scene + ": " + std::to_string(n) + "x," + time;
        }
        std::printf("monkey: scenes entered (times, game time spent):%s\n", seen.c_str());
        if (opt_.scene.empty()) std::printf("monkey: %s\n", reach().c_str());
        for (int day : walked_) std::printf("monkey: day %d was played by its walkthrough\n", day);
        if (!daysWithoutScene_.empty()) {
            std::string days;
            for (const auto& [day, n] : daysWithoutScene_)
                days += " " + std::to_string(day) + " (" + std::to_string(n) + "x)";
            std::printf("monkey: days started that have no scene yet, left for the menu:%s\n", days.c_str());
        }
        std::vector<std::pair<int, std::string>> common;
        for (const auto& [line, n] : lines_) common.emplace_back(n, line);
        std::sort(common.rbegin(), common.rend());
        std::printf("monkey: most frequent log lines:\n");
        for (std::size_t i = 0; i < common.size() && i < 12; ++i)
            std::printf("  %7d  %s\n", common[i].first, common[i].second.c_str());
    }
    return rc;
}

}  // namespace catdays
