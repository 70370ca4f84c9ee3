/*
 * Plays parsed script lines in order against a running engine, queueing pointer and key events in
 * the offscreen backend and stepping frames so that the game receives them as input. run() hands
 * each line to exec(), which turns taps and drags into screen points for press() and passes
 * expectations on to expect(). Both explain a failure through `found`, which run() prints. Two
 * things carry over between lines: `set pref` values, held until the next load, and the log mark
 * from which expectations search. The lines must have passed the parser, because their words and
 * numbers are indexed here without another check.
 */
#include "app/runner.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/scene_points.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/platform/sdl/sdl_backend.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime/engine.h"
#include "engine/scene/world.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"

namespace catdays {
using namespace eng;

namespace {

std::string trim(const std::string& s) {
    const auto a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return {};
    const auto b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

// An empty list reads "none", the same word a script uses for it, so a report can be compared with
// the expectation by eye.
std::string listed(const std::vector<std::string>& items) {
    if (items.empty()) return "none";
    std::string s;
    for (const std::string& i : items) s += (s.empty() ? "" : ", ") + i;
    return s;
}

std::string point(Vec2 p) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "(%.3f, %.3f)", static_cast<double>(p.x), static_cast<double>(p.y));
    return buf;
}

// Every engine-log line written since `mark`, oldest first.
template <class F>
void linesSince(std::size_t mark, F&& f) {
    // The log numbers its lines from the start, and firstIndex() is the number of the first line
    // it still holds, so `mark` is compared with that running number and not with a position in
    // the list.
    std::size_t index = Log::firstIndex();
    for (const std::string& line : Log::lines())
        if (index++ >= mark) f(line);
}

}  // namespace

// The mark starts at the log's present end, so lines logged while the engine was being set up do
// not count for the first expectation.
ScriptRunner::ScriptRunner(Engine& engine, OffscreenBackend& backend) : engine_(engine), backend_(backend) {
    logMark_ = Log::nextIndex();
}

// The quit flag is tested before each step, so once the game asks to quit no further frame runs,
// not even the rest of a drag or a long wait. The command under way still returns normally, and
// run() then ends the script.
void ScriptRunner::frames(int n) {
    for (int i = 0; i < n && !engine_.quitRequested(); ++i) engine_.step();
}

// The far edges count as on the screen: on a 720 x 1280 screen the point (720, 1280) passes and
// (720.1, 0) does not.
bool ScriptRunner::onScreen(Vec2 p) const {
    const Vec2 s = backend_.screenSize();
    return p.x >= 0 && p.y >= 0 && p.x <= s.x && p.y <= s.y;
}

// The point is tested here, ahead of the same test in press(), so that a tap's failure names the
// point and does not speak of a drag.
bool ScriptRunner::tapAt(Vec2 p, std::string& found) {
    if (!onScreen(p)) {
        found = "the point " + point(p) + " is off the screen";
        return false;
    }
    return press(p, p, false, found);
}

// A press at `from`, for a drag moved to `to` over 0.3 s, and released there.
bool ScriptRunner::press(Vec2 from, Vec2 to, bool drag, std::string& found) {
    if (!onScreen(from) || !onScreen(to)) {
        found = "the drag leaves the screen";
        return false;
    }
    // Each event gets a frame of its own, so the game sees the pointer held for at least one frame
    // before the release. A tap therefore costs two frames, as kTapFrames says, and the recorder's
    // waits depend on these counts.
    backend_.queue({PointerEvent::Kind::Down, 0, from});
    frames(1);
    if (drag) {
        // Two frames belong to the press and the release, which leaves 20 - 2 = 18 moves. Move i
        // goes i/18 of the way: the ninth is at the middle and the last is exactly at `to`, so the
        // release comes where the pointer already is.
        const int steps = kDragFrames - 2;
        for (int i = 1; i <= steps; ++i) {
            backend_.queue({PointerEvent::Kind::Move, 0, from + (to - from) * (static_cast<float>(i) / steps)});
            frames(1);
        }
    }
    backend_.queue({PointerEvent::Kind::Up, 0, to});
    frames(1);
    return true;
}

// Only the item is looked up here; the caller has already worked out the end point. The item must
// be active in the bar at this moment, so a drag written before the item has arrived there fails.
bool ScriptRunner::dragFromBar(const std::string& prefix, Vec2 to, std::string& found) {
    GameObject* item = findInBar(engine_.world, prefix);
    if (!item) {
        found = "no item \"" + prefix + "\" in the inventory bar";
        return false;
    }
    Vec2 from;
    screenPointOf(item, from);
    return press(from, to, true, found);
}

// Writes the held values in script order, so the later of two lines for one key wins, and then
// empties the list, so a later load does not put back values the game has changed since.
void ScriptRunner::applyPrefs() {
    for (const auto& [key, value] : prefs_) {
        if (const int* i = std::get_if<int>(&value))
            engine_.store.setInt(key, *i);
        else
            engine_.store.setString(key, std::get<std::string>(value));
    }
    prefs_.clear();
}

// Returns false with the reason in `found` when the command cannot be carried out. Pointer
// commands end in press(), so they share its frame counts and its screen test; what the press did
// in the game is left to later expectations.
bool ScriptRunner::exec(const ScriptLine& l, std::string& found) {
    World& w = engine_.world;
    const std::string& c = l.command;
    if (c == "wait") {
        // Time becomes whole frames, rounded to the nearest. With a step of 1/60 s, `wait 0.5`
        // runs 30 frames and `wait 0.01`, 0.6 of a frame, runs one.
        frames(static_cast<int>(std::lround(l.numbers[0] / Time::kStep)));
        return true;
    }
    if (c == "seed") {
        Random::seed(static_cast<std::uint64_t>(l.numbers[0]));
        return true;
    }
    if (c == "load" || c == "day") {
        // The held values go into the store before the load is asked for, so the new scene starts
        // with them.
        applyPrefs();
        // The name is worked out even when dayLoader does the loading, because the check below
        // compares it with the active scene: `day 3` must end in "Day03" either way.
        const std::string scene = c == "load" ? l.args[0] : daySceneName(static_cast<int>(l.numbers[0]));
        if (c == "load")
            w.requestSceneLoad(scene);
        else if (dayLoader)
            dayLoader(static_cast<int>(l.numbers[0]));
        else
            w.requestSceneLoad(scene);
        // The request is only noted until the engine steps; one frame carries it out, and the
        // scene must be the active one by its end.
        frames(1);
        if (w.activeScene() != scene) {
            found = "the scene \"" + scene + "\" did not load";
            return false;
        }
        return true;
    }
    if (c == "set") {
        // std::stoi cannot fail here: for an integer the parser has rewritten the value from an
        // int.
        if (l.valueIsInt)
            prefs_.emplace_back(l.path, std::stoi(l.value));
        else
            prefs_.emplace_back(l.path, l.value);
        return true;
    }
    if (c == "tap" || c == "tapui") {
        // `tap` also accepts a name's prefix, while `tapui` needs the object's own name or path.
        // Both use the whole rest of the line, so names with spaces work.
        GameObject* g = c == "tap" ? findTappable(w, l.rest) : w.find(l.rest);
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
    if (c == "tapat" || c == "dragto") {
        Camera* cam = Camera::main();
        if (!cam) {
            found = "no main camera";
            return false;
        }
        // Script points lie on the plane z = 0. The screen point is computed from the camera as it
        // stands now, so the same `tapat` lands elsewhere on the screen after a pan.
        const Vec3 world{static_cast<float>(l.numbers[0]), static_cast<float>(l.numbers[1]), 0};
        const Vec2 p = cam->worldToScreenPoint(world).xy();
        // For `dragto` the first word is the item's prefix; the parser has put the point in
        // numbers 0 and 1 for both commands.
        return c == "tapat" ? tapAt(p, found) : dragFromBar(l.args[0], p, found);
    }
    if (c == "tapscreen") {
        const Vec2 ref{static_cast<float>(l.numbers[0]), static_cast<float>(l.numbers[1])};
        return tapAt(referenceToScreen(ref, backend_.screenSize()), found);
    }
    if (c == "key") {
        Key k;
        // The result needs no test, since the parser refuses a word that readKey() does not know.
        readKey(l.args[0], k);
        backend_.queueKey(k);
        frames(kKeyFrames);
        return true;
    }
    // A pan is a tap on the arrow button, so it fails when that arrow is not active, for instance
    // where the view can go no further and the game hides it.
    if (c == "pan") {
        const std::string name = l.args[0] == "left" ? "btnArrowleft" : "btnArrowright";
        GameObject* g = w.find(name);
        Vec2 p;
        if (!g || !screenPointOf(g, p)) {
            found = "no active arrow \"" + name + "\"";
            return false;
        }
        return tapAt(p, found);
    }
    if (c == "drag") {
        GameObject* target = findTappable(w, l.args[1]);
        if (!target) {
            found = "no active object \"" + l.args[1] + "\"";
            return false;
        }
        Vec2 to;
        screenPointOf(target, to);
        return dragFromBar(l.args[0], to, found);
    }
    if (c == "slide") {
        GameObject* g = w.find(l.path);
        // A missing object and one without a slider both leave `s` null; `g` is kept so that the
        // message can tell them apart.
        Slider* s = g ? g->getComponent<Slider>() : nullptr;
        Vec2 from, to;
        // Pressed at the handle, but inside the track: a press on its very end would miss it.
        const float handle = std::clamp(s ? s->normalizedValue() : 0.0f, 0.01f, 0.99f);
        if (!s || !sliderPoint(s, handle, from) || !sliderPoint(s, static_cast<float>(l.numbers[0]), to)) {
            found = g ? "\"" + l.path + "\" is not a slider" : "no active object \"" + l.path + "\"";
            return false;
        }
        return press(from, to, true, found);
    }
    if (c == "screenshot") {
        if (std::string why; !backend_.screenshot(w, l.args[0], &why)) {
            found = "the screenshot could not be written (" + why + ")";
            return false;
        }
        return true;
    }
    // Whatever is left is an `expect`, since the parser lets no other command through. A new
    // command needs its branch above this point.
    const bool ok = expect(l, found);
    // The mark moves after each expectation, whatever its kind and outcome. Two log checks in a
    // row therefore do not look at the same lines: the second sees only what was logged after the
    // first.
    logMark_ = Log::nextIndex();
    return ok;
}

// Fills `found` with what is there now, mostly before comparing, so that a failure can show it.
// Nothing here steps the engine, so an expectation takes no frames.
bool ScriptRunner::expect(const ScriptLine& l, std::string& found) {
    World& w = engine_.world;
    const std::string& what = l.args[0];
    // The text after the expectation's first word, with its inner spaces kept; l.args would have
    // lost them.
    const std::string arg = trim(l.rest.substr(what.size()));
    if (what == "result") {
        const std::string& last = lastResult();
        found = "result " + last;
        if (results().size() > 1) found += " (since the scene loaded: " + listed(results()) + ")";
        const std::string& want = l.args[1];
        if (want == "none") return last == "none";
        // Without a day number a clear of any day will do. With one the whole text must match:
        // `expect result clear 3` wants exactly "clear 3", so "clear 30" fails.
        if (want == "clear")
            return l.numbers.empty() ? last.rfind("clear ", 0) == 0
                                     : last == "clear " + std::to_string(static_cast<int>(l.numbers[0]));
        return last == "lose " + std::to_string(static_cast<int>(l.numbers[0])) + "-" +
                           std::to_string(static_cast<int>(l.numbers[1]));
    }
    if (what == "results") {
        found = "results " + listed(results());
        return results() == l.results;
    }
    if (what == "scene") {
        found = "scene " + w.activeScene();
        return w.activeScene() == arg;
    }
    if (what == "active" || what == "inactive") {
        // The search has to reach inactive objects too. A missing object fails both forms, so
        // `expect inactive` cannot pass merely because a path is misspelt.
        GameObject* g = w.findAny(arg);
        if (!g) {
            found = "no object at \"" + arg + "\"";
            return false;
        }
        found = g->activeInHierarchy() ? "active" : "inactive";
        return g->activeInHierarchy() == (what == "active");
    }
    if (what == "text") {
        // The path may hold spaces ("Main Camera/Canvas/…"): the longest run of words that names an object.
        std::vector<std::string> words(l.args.begin() + 1, l.args.end());
        GameObject* g = nullptr;
        std::string path, want;
        // For `expect text Main Camera/Canvas/Title Good day` the words tried are all four, then
        // three, then "Main Camera/Canvas/Title", which exists; "Good day" is left as the wanted
        // text. Trying the longest first keeps an object whose name begins another's from being
        // taken too early.
        for (std::size_t k = words.size(); k >= 1 && !g; --k) {
            path.clear();
            for (std::size_t i = 0; i < k; ++i) path += (i ? " " : "") + words[i];
            g = w.findAny(path);
            if (g) want = trim(arg.substr(std::min(arg.size(), path.size())));
        }
        Text* t = g ? g->getComponentInChildren<Text>(true) : nullptr;
        if (!t) {
            found = "no text at \"" + l.args[1] + "…\"";
            return false;
        }
        found = "text \"" + t->text + "\" at " + path;
        return t->text == want;
    }
    if (what == "pref") {
        // As `set pref` writes it: "…" is a string, anything else the text of a string or an integer.
        const std::string& key = l.path;
        KeyValueStore& s = engine_.store;
        if (!s.hasKey(key)) {
            found = "no key \"" + key + "\"";
            return false;
        }
        // The default "\x01" tells a stored string from an integer: getting it back means there is
        // no string under this key, and the value is read as an integer.
        std::string have = s.getString(key, "\x01");
        const bool text = have != "\x01";
        if (!text) have = std::to_string(s.getInt(key));
        found = key + " = " + (text ? "\"" + have + "\"" : have);
        // An integer 5 matches `5` but not `"5"`, while a stored string "5" matches both.
        return have == l.value && (text || !l.quoted);
    }
    if (what == "log") {
        found = "no log line since the last expectation contains \"" + arg + "\"";
        return Log::containsSince(logMark_, arg);
    }
    if (what == "nolog") {
        std::string hit;
        linesSince(logMark_, [&](const std::string& line) {
            // Keeps the first offending line, which is usually nearest to the cause; later ones
            // are passed over.
            if (hit.empty() && line.find(arg) != std::string::npos) hit = line;
        });
        found = "logged since the last expectation: \"" + hit + "\"";
        return hit.empty();
    }
    if (what == "sound") {
        std::vector<std::string> sounds;
        linesSince(logMark_, [&](const std::string& line) {
            // Takes the name after the seven characters of "sound: ". It must then equal the
            // expected one in full, unlike `log`, which accepts any part of a line.
            if (line.rfind("sound: ", 0) == 0) sounds.push_back(line.substr(7));
        });
        found = "sounds since the last expectation: " + listed(sounds);
        for (const std::string& s : sounds)
            if (s == arg) return true;
        return false;
    }
    if (what == "clip") {
        GameObject* g = w.findAny(l.path);
        SpriteAnimator* a = g ? g->getComponent<SpriteAnimator>() : nullptr;
        if (!a) {
            found = g ? "no sprite animator at \"" + l.path + "\"" : "no object at \"" + l.path + "\"";
            return false;
        }
        found = "clip \"" + a->currentClip() + "\" at " + l.path;
        return a->isPlaying(l.value);
    }
    if (what == "position") {
        GameObject* g = w.findAny(l.path);
        if (!g) {
            found = "no object at \"" + l.path + "\"";
            return false;
        }
        const Vec3 p = g->transform()->position();
        found = "position " + point(p.xy()) + " at " + l.path;
        const double tol = l.numbers[2];
        // The tolerance applies to x and y separately, and z is ignored. With 0.01 around (1, 2),
        // the point (1.009, 2.009) passes.
        return std::fabs(p.x - l.numbers[0]) <= tol && std::fabs(p.y - l.numbers[1]) <= tol;
    }
    // inventory
    std::vector<std::string> have;
    // Items are compared by prefix and in bar order: "fish_2" counts as "fish", and the same items
    // in another order fail. `none`, or no word at all, stands for an empty bar.
    for (GameObject* g : barItems(w)) have.push_back(prefixOf(g->name));
    std::vector<std::string> want(l.args.begin() + 1, l.args.end());
    if (want == std::vector<std::string>{"none"}) want.clear();
    found = "inventory " + (have.empty() ? std::string("empty") : listed(have));
    return have == want;
}

// Stops at the first failing line, since the later ones assume the state it should have left. A
// quit also ends the run, but counts as success when the line that brought it held.
int ScriptRunner::run(const std::vector<ScriptLine>& lines, const std::string& scriptName) {
    for (const ScriptLine& l : lines) {
        std::string found;
        if (!exec(l, found)) {
            if (!quiet)
                std::fprintf(stderr, "%s:%d: failed: %s\n  found: %s\n", scriptName.c_str(), l.number,
                             shown(l.text).c_str(), shown(found).c_str());
            return 1;
        }
        if (engine_.quitRequested()) break;
    }
    // Values set after the last load would otherwise never reach the store.
    applyPrefs();
    return 0;
}

}  // namespace catdays
