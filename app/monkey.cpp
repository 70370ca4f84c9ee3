#include "app/monkey.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>

#include "app/runner.h"
#include "engine/core/log.h"
#include "engine/io/assets.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/platform/sdl/sdl_backend.h"
#include "engine/render/camera.h"
#include "engine/runtime/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"

namespace catdays {
using namespace eng;

namespace {
constexpr double kSoftLock = 30.0;
std::string pathOf(GameObject* g) {
    std::string p = g->name;
    for (Transform* t = g->transform()->parent(); t; t = t->parent()) p = t->gameObject()->name + "/" + p;
    return p;
}
std::string prefixOf(const std::string& name) { return name.substr(0, name.find('_')); }
}  // namespace

bool Monkey::isErrorLine(const std::string& l) {
    static const char* kinds[] = {"missing clip",       "picture missing",     "picture has no size",
                                  "sprite set missing", "sprite set unreadable", "template missing",
                                  "template not found", "scene could not be loaded", "unknown component",
                                  "no such field",      "bad value",           "audio clip missing",
                                  "picture could not be drawn", "no object at", "error:"};
    for (const char* k : kinds)
        if (l.find(k) != std::string::npos) return true;
    return false;
}

Monkey::Monkey(Engine& engine, OffscreenBackend& backend, MonkeyOptions opt)
    : engine_(engine), backend_(backend), opt_(std::move(opt)) {}

void Monkey::frames(int n) {
    for (int i = 0; i < n; ++i) engine_.step();
}

bool Monkey::blocked() const {
    // The day shell's full-screen blocker, or an inventory bar that hides while an item flies.
    GameObject* block = engine_.world.find("OBJBlock");
    return block != nullptr;
}

std::string Monkey::fail(const std::string& why) {
    std::fprintf(stderr, "monkey: %s (scene %s, seed %llu, after %.1f s)\n", why.c_str(), opt_.scene.c_str(),
                 static_cast<unsigned long long>(opt_.seed), Time::time());
    if (!opt_.reproduce.empty()) {
        std::ofstream out(opt_.reproduce);
        out << "# found by: catdays --headless --monkey " << opt_.seconds << " --seed " << opt_.seed << " --scene "
            << opt_.scene << "\n# " << why << "\n";
        for (const std::string& l : script_) out << l << "\n";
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
    auto worldOnScreen = [&](Vec3 w, Vec2& out) {
        if (!cam) return false;
        out = cam->worldToScreenPoint(w).xy();
        return visible(out);
    };
    std::vector<GameObject*> objects, buttons, items;
    const std::uint32_t mask = Layers::mask({"gameActorLayer"});
    for (BoxCollider* c : Physics::colliders()) {
        if (!c->live() || !(c->layerBit() & mask) || c->isTrigger) continue;
        Vec3 mn, mx;
        c->worldBounds(mn, mx);
        Vec2 p;
        if (worldOnScreen((mn + mx) * 0.5f, p) && c->gameObject()->name != "OBJBlock") objects.push_back(c->gameObject());
    }
    engine_.world.forEachObject([&](GameObject* g) {
        if (!g->activeInHierarchy()) return;
        if (auto* b = g->getComponent<Button>(); b && b->usable()) buttons.push_back(g);
    });
    if (GameObject* bar = engine_.world.find("ImageItemPackage"))
        for (Transform* t : bar->transform()->children())
            if (t->gameObject()->activeInHierarchy()) items.push_back(t->gameObject());
    std::string line;
    const int kind = static_cast<int>(pick(10));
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
            char buf[128];
            std::snprintf(buf, sizeof buf, "dragto %s %.2f %.2f", prefix.c_str(), w.x, w.y);
            line = buf;
        }
    }
    if (line.empty()) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "wait %.2f", 0.2 + static_cast<double>(pick(180)) / 100.0);
        line = buf;
    }
    char wait[32];
    std::snprintf(wait, sizeof wait, "wait %.2f", static_cast<double>(pick(40) + 2) / 60.0);
    return perform(line) && perform(wait);
}

bool Monkey::perform(const std::string& line) {
    script_.push_back(line);
    std::vector<ScriptLine> parsed;
    std::string error;
    if (!parseScript(line, parsed, error)) return false;
    ScriptRunner runner(engine_, backend_);
    runner.quiet = true;
    runner.dayLoader = opt_.dayLoader;
    // A tap on an object that went away in the meantime is no fault of the game: the action just does nothing.
    runner.run(parsed, "monkey");
    return true;
}

std::string Monkey::restart() const {
    return opt_.dayScene ? "day " + std::to_string(opt_.day) : "load " + opt_.scene;
}

int Monkey::run() {
    const int obs = Log::addObserver([this](std::string_view l) {
        std::string s(l);
        if (isErrorLine(s)) errors_.push_back(s);
    });
    // The persistent managers come from the logo scene, as in the game.
    if (std::filesystem::exists(Assets::path("scenes/00_LogoScene.json"))) {
        perform("load 00_LogoScene");
        perform("wait 0.5");
    }
    perform(restart());
    if (engine_.world.activeScene() != opt_.scene) {
        Log::removeObserver(obs);
        fail("the scene " + opt_.scene + " did not load");
        return 1;
    }
    int rc = 0;
    while (Time::time() < opt_.seconds && rc == 0) {
        act();
        if (!errors_.empty()) {
            fail("engine error: " + errors_.front());
            rc = 1;
            break;
        }
        // A result ends the day: give the overlay its time, then start over.
        // A result ends the day: give the overlay its time, then start over. So does a button that left the day.
        const bool left = engine_.world.activeScene() != opt_.scene;
        if ((catdays::lastResult() != "none" && Time::time() - lastRestart_ > 3) || left) {
            perform("wait 2");
            perform(restart());
            lastRestart_ = Time::time();
            blockedSince_ = -1;
            continue;
        }
        if (blocked()) {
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
    if (rc == 0)
        std::printf("monkey: %s played for %.0f s of game time with seed %llu: nothing found\n", opt_.scene.c_str(),
                    Time::time(), static_cast<unsigned long long>(opt_.seed));
    return rc;
}

}  // namespace catdays
