#include "app/runner.h"

#include <cmath>
#include <cstdio>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/platform/sdl/sdl_backend.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime/engine.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics.h"

namespace catdays {
using namespace eng;

namespace {
std::string g_lastResult = "none";

std::string trim(const std::string& s) {
    const auto a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return {};
    const auto b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

bool number(const std::string& s, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return end && *end == '\0' && std::isfinite(out);
}
bool integer(const std::string& s, int& out) {
    double d;
    if (!number(s, d) || d != std::floor(d) || std::fabs(d) > 1e6) return false;
    out = static_cast<int>(d);
    return true;
}

std::string prefixOf(const std::string& name) { return name.substr(0, name.find('_')); }

struct Shape {
    const char* command;
    int minArgs, maxArgs;  // -1: any number
};
const Shape kShapes[] = {{"wait", 1, 1},   {"load", 1, 1},      {"day", 1, 1},     {"tap", 1, -1},
                         {"tapui", 1, -1}, {"drag", 2, 2},      {"dragto", 3, 3},  {"pan", 1, 1},
                         {"expect", 2, -1}, {"screenshot", 1, 1}};
}  // namespace

void watchResults() {
    World::current().onSceneLoaded = [](const std::string&) { g_lastResult = "none"; };
    static int observer = 0;
    if (observer) Log::removeObserver(observer);
    observer = Log::addObserver([](std::string_view line) {
        if (line.rfind("result: ", 0) == 0) g_lastResult = std::string(line.substr(8));
    });
}
const std::string& lastResult() { return g_lastResult; }

bool parseScript(const std::string& text, std::vector<ScriptLine>& out, std::string& error) {
    std::istringstream in(text);
    std::string raw;
    int n = 0;
    while (std::getline(in, raw)) {
        ++n;
        std::string s = trim(raw);
        if (s.empty() || s[0] == '#') continue;
        ScriptLine l;
        l.number = n;
        l.text = s;
        std::istringstream words(s);
        words >> l.command;
        for (std::string w; words >> w;) l.args.push_back(w);
        l.rest = trim(s.substr(l.command.size()));
        const Shape* shape = nullptr;
        for (const Shape& sh : kShapes)
            if (l.command == sh.command) shape = &sh;
        auto bad = [&](const std::string& why) {
            error = "line " + std::to_string(n) + ": " + why + ": " + s;
            return false;
        };
        if (!shape) return bad("unknown command");
        const int count = static_cast<int>(l.args.size());
        if (count < shape->minArgs || (shape->maxArgs >= 0 && count > shape->maxArgs)) return bad("wrong number of words");
        double d;
        int i;
        if (l.command == "wait" && (!number(l.args[0], d) || d < 0 || d > 100000)) return bad("not a time in seconds");
        if (l.command == "day" && (!integer(l.args[0], i) || i < 0 || i > 40)) return bad("not a day number 0..40");
        if (l.command == "dragto" && (!number(l.args[1], d) || !number(l.args[2], d))) return bad("not a world point");
        if (l.command == "pan" && l.args[0] != "left" && l.args[0] != "right") return bad("pan left or pan right");
        if (l.command == "expect") {
            const std::string& what = l.args[0];
            const int extra = count - 1;
            bool ok = false;
            if (what == "result") {
                ok = (extra == 1 && (l.args[1] == "clear" || l.args[1] == "none")) ||
                     (extra == 3 && l.args[1] == "lose" && integer(l.args[2], i) && integer(l.args[3], i));
            } else if (what == "scene" || what == "active" || what == "inactive") {
                ok = extra >= 1;
            } else if (what == "text" || what == "pref") {
                ok = extra >= 1;
            } else if (what == "log") {
                ok = extra >= 1;
            } else if (what == "inventory") {
                ok = true;
            }
            if (!ok) return bad("malformed expectation");
        }
        out.push_back(std::move(l));
    }
    return true;
}

ScriptRunner::ScriptRunner(Engine& engine, OffscreenBackend& backend) : engine_(engine), backend_(backend) {
    logMark_ = Log::nextIndex();
}

void ScriptRunner::frames(int n) {
    for (int i = 0; i < n && !engine_.quitRequested(); ++i) engine_.step();
}

bool ScriptRunner::onScreen(Vec2 p) const {
    const Vec2 s = backend_.screenSize();
    return p.x >= 0 && p.y >= 0 && p.x <= s.x && p.y <= s.y;
}

bool ScriptRunner::screenPointOf(GameObject* go, Vec2& out) const {
    if (auto* rt = dynamic_cast<RectTransform*>(go->transform())) {
        for (Transform* t = rt; t; t = t->parent())
            if (auto* cv = t->gameObject()->getComponent<Canvas>()) {
                cv->layout();
                Vec3 c[4];
                rt->worldCorners(c);
                out = cv->worldToScreen((c[0] + c[2]) * 0.5f);
                return true;
            }
    }
    Camera* cam = Camera::main();
    if (!cam) return false;
    Vec3 at = go->transform()->position();
    if (auto* box = go->getComponent<BoxCollider>(); box && box->live()) {
        Vec3 mn, mx;
        box->worldBounds(mn, mx);
        at = (mn + mx) * 0.5f;
    }
    out = cam->worldToScreenPoint(at).xy();
    return true;
}

GameObject* ScriptRunner::findTappable(const std::string& name) const {
    World& w = engine_.world;
    if (GameObject* g = w.find(name)) return g;
    GameObject* hit = nullptr;
    w.forEachObject([&](GameObject* g) {
        if (!hit && g->activeInHierarchy() && prefixOf(g->name) == name) hit = g;
    });
    return hit;
}

GameObject* ScriptRunner::findInBar(const std::string& prefix) const {
    GameObject* bar = engine_.world.find("ImageItemPackage");
    if (!bar) return nullptr;
    for (Transform* c : bar->transform()->children())
        if (c->gameObject()->activeInHierarchy() && c->gameObject()->name.rfind(prefix, 0) == 0) return c->gameObject();
    return nullptr;
}

bool ScriptRunner::tapAt(Vec2 p, std::string& found) {
    if (!onScreen(p)) {
        found = "the point (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ") is off the screen";
        return false;
    }
    backend_.queue({PointerEvent::Kind::Down, 0, p});
    frames(1);
    backend_.queue({PointerEvent::Kind::Up, 0, p});
    frames(1);
    return true;
}

bool ScriptRunner::dragFromBar(const std::string& prefix, Vec2 to, std::string& found) {
    GameObject* item = findInBar(prefix);
    if (!item) {
        found = "no item \"" + prefix + "\" in the inventory bar";
        return false;
    }
    Vec2 from;
    screenPointOf(item, from);
    if (!onScreen(from) || !onScreen(to)) {
        found = "the drag leaves the screen";
        return false;
    }
    backend_.queue({PointerEvent::Kind::Down, 0, from});
    frames(1);
    const int steps = 18;  // 0.3 s
    for (int i = 1; i <= steps; ++i) {
        const float k = static_cast<float>(i) / steps;
        backend_.queue({PointerEvent::Kind::Move, 0, from + (to - from) * k});
        frames(1);
    }
    backend_.queue({PointerEvent::Kind::Up, 0, to});
    frames(1);
    return true;
}

bool ScriptRunner::exec(const ScriptLine& l, std::string& found) {
    World& w = engine_.world;
    const std::string& c = l.command;
    if (c == "wait") {
        frames(static_cast<int>(std::lround(std::stod(l.args[0]) / Time::kStep)));
        return true;
    }
    if (c == "load") {
        w.requestSceneLoad(l.args[0]);
        frames(1);
        if (w.activeScene() != l.args[0]) {
            found = "the scene \"" + l.args[0] + "\" did not load";
            return false;
        }
        return true;
    }
    if (c == "day") {
        const int n = std::stoi(l.args[0]);
        if (dayLoader) dayLoader(n);
        else w.requestSceneLoad(n < 10 ? "Day0" + std::to_string(n) : "Day" + std::to_string(n));
        frames(1);
        return true;
    }
    if (c == "tap" || c == "tapui") {
        GameObject* g = c == "tap" ? findTappable(l.rest) : w.find(l.rest);
        if (!g) {
            found = "no active object \"" + l.rest + "\"";
            return false;
        }
        Vec2 p;
        if (!screenPointOf(g, p)) {
            found = "no camera shows \"" + l.rest + "\"";
            return false;
        }
        return tapAt(p, found);
    }
    if (c == "pan") {
        const std::string name = l.args[0] == "left" ? "btnArrowleft" : "btnArrowright";
        GameObject* g = w.find(name);
        if (!g) {
            found = "no active arrow \"" + name + "\"";
            return false;
        }
        Vec2 p;
        screenPointOf(g, p);
        return tapAt(p, found);
    }
    if (c == "drag") {
        GameObject* target = findTappable(l.args[1]);
        if (!target) {
            found = "no active object \"" + l.args[1] + "\"";
            return false;
        }
        Vec2 to;
        screenPointOf(target, to);
        return dragFromBar(l.args[0], to, found);
    }
    if (c == "dragto") {
        Camera* cam = Camera::main();
        if (!cam) {
            found = "no main camera";
            return false;
        }
        const Vec2 to = cam->worldToScreenPoint({std::stof(l.args[1]), std::stof(l.args[2]), 0}).xy();
        return dragFromBar(l.args[0], to, found);
    }
    if (c == "screenshot") {
        if (!backend_.screenshot(w, l.args[0])) {
            found = "the screenshot could not be written";
            return false;
        }
        return true;
    }
    // expect …
    const std::string& what = l.args[0];
    const std::string arg = trim(l.rest.substr(what.size()));
    bool ok = false;
    if (what == "result") {
        std::string want = l.args[1];
        if (want == "clear") ok = lastResult().rfind("clear", 0) == 0;
        else if (want == "none") ok = lastResult() == "none";
        else ok = lastResult() == "lose " + l.args[2] + "-" + l.args[3];
        found = "result " + lastResult();
    } else if (what == "scene") {
        ok = w.activeScene() == arg;
        found = "scene " + w.activeScene();
    } else if (what == "active" || what == "inactive") {
        GameObject* g = w.findAny(arg);
        if (!g) {
            found = "no object at \"" + arg + "\"";
        } else {
            ok = g->activeInHierarchy() == (what == "active");
            found = g->activeInHierarchy() ? "active" : "inactive";
        }
    } else if (what == "text") {
        // The path may hold spaces ("Main Camera/Canvas/…"): the longest run of words that names an object.
        std::vector<std::string> words(l.args.begin() + 1, l.args.end());
        GameObject* g = nullptr;
        std::string path, want;
        for (std::size_t k = words.size(); k >= 1 && !g; --k) {
            path.clear();
            for (std::size_t i = 0; i < k; ++i) path += (i ? " " : "") + words[i];
            g = w.findAny(path);
            if (g) want = trim(arg.substr(std::min(arg.size(), path.size())));
        }
        Text* t = g ? g->getComponentInChildren<Text>(true) : nullptr;
        if (!t) found = "no text at \"" + l.args[1] + "…\"";
        else {
            ok = t->text == want;
            found = "text \"" + t->text + "\" at " + path;
        }
    } else if (what == "pref") {
        const std::string key = l.args[1];
        const std::string want = trim(arg.substr(key.size()));
        KeyValueStore& s = engine_.store;
        if (!s.hasKey(key)) {
            found = "no key \"" + key + "\"";
        } else {
            std::string have = s.getString(key, "\x01");
            if (have == "\x01") have = std::to_string(s.getInt(key));
            ok = have == want;
            found = key + " = " + have;
        }
    } else if (what == "log") {
        ok = Log::containsSince(logMark_, arg);
        found = "no log line since the last expectation contains \"" + arg + "\"";
    } else if (what == "inventory") {
        std::vector<std::string> have;
        if (GameObject* bar = w.find("ImageItemPackage"))
            for (Transform* t : bar->transform()->children())
                if (t->gameObject()->activeInHierarchy()) have.push_back(prefixOf(t->gameObject()->name));
        std::vector<std::string> want(l.args.begin() + 1, l.args.end());
        ok = have == want;
        found = "inventory";
        for (auto& h : have) found += " " + h;
    }
    logMark_ = Log::nextIndex();
    return ok;
}

int ScriptRunner::run(const std::vector<ScriptLine>& lines, const std::string& scriptName) {
    for (const ScriptLine& l : lines) {
        std::string found;
        if (!exec(l, found)) {
            if (!quiet)
                std::fprintf(stderr, "%s:%d: failed: %s\n  found: %s\n", scriptName.c_str(), l.number, l.text.c_str(),
                         found.c_str());
            return 1;
        }
        if (engine_.quitRequested()) break;
    }
    return 0;
}

}  // namespace catdays
