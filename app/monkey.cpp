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
constexpr double kSoftLock = 30.0;
constexpr double kDeadEnd = 120.0;
const char* kLogoScene = "00_LogoScene";

int dayOfScene(const std::string& scene) {
    int day;
    return scene.size() == 5 && scene.rfind("Day", 0) == 0 && readDay(scene.substr(3), day) ? day : -1;
}

// "result: clear 12" and "getTipsState: no day 0" count as one kind of line whatever their numbers.
std::string folded(std::string_view line) {
    std::string s(line.substr(0, 100));
    for (char& c : s)
        if (std::isdigit(static_cast<unsigned char>(c))) c = '#';
    return s;
}
}  // namespace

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
    day_ = dayOfScene(opt_.scene);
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
    if (kind < 4 && !objects.empty()) {
        line = "tap " + prefixOf(objects[pick(objects.size())]->name);
    } else if (kind < 7 && !buttons.empty()) {
        GameObject* b = buttons[pick(buttons.size())];
        line = b->name == "btnArrowleft" ? "pan left" : b->name == "btnArrowright" ? "pan right" : "tapui " + pathOf(b);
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
        idleSince_ = nothingToPressSince_ = -1;
        return {};
    }
    const double now = Time::time();
    if (nothingToPressSince_ < 0) nothingToPressSince_ = now;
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
    sceneSince_ = Time::time();
    if (now == scene_) return;
    scene_ = now;
    ++visits_[now];
}

// A day reports its own number: anything else means the day is played as another one (its hints, its unlocks).
void Monkey::noteResult(const std::string& result) {
    const int day = dayOfScene(engine_.world.activeScene());
    if (day < 0) return;
    const std::string kind = result.substr(0, result.find(' '));
    const std::string number = result.substr(kind.size() + 1, result.find('-') - kind.size() - 1);
    if (number != std::to_string(day))
        errors_.push_back("error: " + engine_.world.activeScene() + " reported \"result: " + result + "\"");
}

std::string Monkey::restart() const {
    return "day " + std::to_string(day_);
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
        perform(day_ >= 0 ? restart() : "load " + opt_.scene);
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
                perform(restart());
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
