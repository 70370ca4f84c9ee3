#include "app/recorder.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <map>

#include "app/runner.h"
#include "app/scene_points.h"
#include "app/script.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/io/files.h"
#include "engine/io/kv_store.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/event_system.h"

namespace catdays {
using namespace eng;

namespace {

// Needs exactly two characters after "Day": "Day07" can pass, "Day7" cannot. The size test also
// means readDay gets two characters and nothing else.
bool isDayScene(const std::string& name) {
    int day;
    return name.size() == 5 && name.rfind("Day", 0) == 0 && readDay(name.substr(3), day);
}

// Null means that no UI is under the point or that there is no event system; callers then treat
// the point as belonging to the world.
GameObject* uiAt(Vec2 p) {
    EventSystem* es = EventSystem::current();
    return es ? es->raycast(p) : nullptr;
}

// The shortest name or end of a path that finds this very object (what a person would write).
std::string shortName(GameObject* g) {
    const World& w = World::current();
    std::vector<std::string> names;
    for (Transform* t = g->transform(); t; t = t->parent()) names.insert(names.begin(), t->gameObject()->name);
    std::string tail;
    // Grows the path from the object upwards: for Canvas/Panel/btnOk it tries "btnOk", then
    // "Panel/btnOk", then the whole path. If even the whole path finds another object of the same
    // name, it is returned all the same, so describeUi() looks the name up again before trusting
    // it.
    for (std::size_t k = names.size(); k-- > 0;) {
        tail = tail.empty() ? names[k] : names[k] + "/" + tail;
        if (w.find(tail) == g) return tail;
    }
    return tail;
}

// A press at the centre of `target` (where the runner presses) reaches the same thing as the player's press.
bool centreClicks(GameObject* target) {
    Vec2 c;
    if (!screenPointOf(target, c)) return false;
    // Compares click handlers and not the objects hit, so the centre may be covered by another
    // object as long as its click goes to `target`.
    return EventSystem::handlerOf<IPointerClickHandler>(uiAt(c)) == target;
}
bool centreTaps(GameObject* target) {
    Vec2 c;
    // The centre must be visible to a camera, free of UI and not covered by another world object;
    // otherwise a replayed tap would reach something else.
    return screenPointOf(target, c) && !uiAt(c) && worldObjectAt(c) == target;
}

std::string format(const char* fmt, double a, double b) {
    char buf[96];
    // `fmt` must take exactly two doubles. Text beyond the buffer is cut off, not written past its
    // end.
    std::snprintf(buf, sizeof buf, fmt, a, b);
    return buf;
}

std::string joined(const std::vector<std::string>& items) {
    std::string s;
    for (const std::string& i : items) s += (s.empty() ? "" : " ") + i;
    return s;
}

// "lose 2-1" as the script writes it: "lose 2 1".
std::string asWords(std::string result) {
    std::replace(result.begin(), result.end(), '-', ' ');
    return result;
}

}  // namespace

Recorder::Recorder(const std::string& path) {
    // A regular file only: a pipe or a device named by mistake is refused, not waited on or written into.
    const int fd = files::openForWriting(path, false);
    out_ = fd >= 0 ? ::fdopen(fd, "w") : nullptr;
    if (!out_) {
        if (fd >= 0) ::close(fd);
        logWarning("record: cannot write " + path + " (" + files::why(fd < 0 ? -fd : errno) + ")");
        return;
    }
    write("# recorded by catdays --record");
    observer_ = Log::addObserver([this](std::string_view line) {
        if (line.rfind("result: ", 0) == 0)
            results_.emplace_back(static_cast<long>(Time::frame()), std::string(line.substr(8)));
        constexpr std::string_view kKey = "key: ";
        if (line.substr(0, kKey.size()) == kKey) keyStoodFor(std::string(line.substr(kKey.size())));
    });
}

Recorder::~Recorder() {
    // finish() still writes to the file, and so may the observer, so the file is closed last.
    // After an earlier finish() this call does nothing.
    finish();
    if (observer_) Log::removeObserver(observer_);
    if (out_) std::fclose(out_);
}

void Recorder::write(const std::string& line) {
    if (!out_) return;
    std::fprintf(out_, "%s\n", line.c_str());
    // Flushed line by line, so a run that ends abruptly still leaves the lines written up to then.
    std::fflush(out_);
}

void Recorder::waitUntil(long frame) {
    // A script cannot go back, so a frame already passed writes nothing. The runner divides the
    // seconds by the same kStep and rounds to the nearest frame, so two decimals lose no frame as
    // long as a step is longer than 0.01 s.
    if (frame <= scriptFrames_) return;
    char buf[48];
    std::snprintf(buf, sizeof buf, "wait %.2f", static_cast<double>(frame - scriptFrames_) * Time::kStep);
    write(buf);
    scriptFrames_ = frame;
}

// The replay presses on the frame the player pressed: it waits until the frame before, then the command takes its
// frames.
void Recorder::command(const std::string& line, long pressFrame, int frames) {
    if (line.empty()) return;
    // With scriptFrames_ at 1 and a press on frame 50, the wait covers 48 frames and the command
    // starts on frame 50; the count is then 49 plus the command's frames. If the script is already
    // past frame 49, no wait is written and the count goes on from where it is.
    waitUntil(pressFrame - 1);
    write(line);
    scriptFrames_ = std::max(scriptFrames_, pressFrame - 1) + frames;
}

void Recorder::begin(const std::string& firstScene, const std::string& saveFile) {
    std::map<std::string, KeyValueStore::Value> values;
    std::string text;
    if (files::readWhole(saveFile, files::kTextLimit, text) == 0 && KeyValueStore::parse(text, values)) {
        for (const auto& [key, value] : values) {
            if (key.empty() || key.find_first_of(" \t\r\n") != std::string::npos) {
                write("# not kept: a save key with spaces in it");
                continue;
            }
            if (const int* i = std::get_if<int>(&value)) {
                write("set pref " + key + " " + std::to_string(*i));
                continue;
            }
            const std::string& s = std::get<std::string>(value);
            if (s.find_first_of("\r\n") != std::string::npos) {
                write("# not kept: " + key + " (its value holds a line break)");
                continue;
            }
            // Quoted where the bare text would read as a number or lose its spaces.
            int n;
            const bool quote = s.empty() || readInt(s, n) || s.front() == ' ' || s.back() == ' ' || s.front() == '\t' ||
                               s.back() == '\t' || (s.front() == '"' && s.back() == '"');
            write("set pref " + key + " " + (quote ? "\"" + s + "\"" : s));
        }
    }
    write(isDayScene(firstScene) ? "day " + std::to_string(std::stoi(firstScene.substr(3))) : "load " + firstScene);
    scriptFrames_ = static_cast<long>(Time::frame()) + 1;  // the load is the replay's first frame, this one the play's
    writtenScene_ = firstScene;
}

// A key that did what a tap would: written as that tap, on the frame of the key, in place of the key.
void Recorder::keyStoodFor(const std::string& tap) {
    Key key;
    if (tap == "pan left")
        key = Key::Left;
    else if (tap == "pan right")
        key = Key::Right;
    else if (tap.rfind("tapui ", 0) == 0)
        key = Key::Escape;
    else
        return;
    const long frame = static_cast<long>(Time::frame());
    const auto it = std::find(keys_.begin(), keys_.end(), std::pair{frame, key});
    if (it != keys_.end()) keys_.erase(it);
    command(tap, frame, ScriptRunner::kTapFrames);
}

// The keys no tap stood for, as keys.
void Recorder::writeKeys() {
    for (const auto& [frame, key] : keys_) command(std::string("key ") + keyName(key), frame, ScriptRunner::kKeyFrames);
    keys_.clear();
}

void Recorder::finish() {
    if (finished_ || !out_) return;
    finished_ = true;
    writeKeys();
    noticeScene();
    waitUntil(static_cast<long>(Time::frame()));
    const std::string& scene = World::current().activeScene();
    write("expect scene " + scene);
    if (isDayScene(scene) || !results_.empty()) {
        std::vector<std::string> all;
        for (const auto& r : results_) all.push_back(asWords(r.second));
        write("expect results " + (all.empty() ? std::string("none") : joined(all)));
    }
}

// A scene that has just loaded: the day left behind has its results checked, if a replay can still see them.
void Recorder::noticeScene() {
    const std::string& now = World::current().activeScene();
    if (now == lastScene_) return;
    const long frame = static_cast<long>(Time::frame());  // the load came at the end of the frame before
    // A press still held has not written its line yet, and a wait up to this point would carry the
    // script past the frame of that press. The same goes for a script that has already run beyond
    // the last frame on which the old day can be checked.
    if (isDayScene(lastScene_) && press_.kind == Kind::None && scriptFrames_ <= frame - 2) {
        std::vector<std::string> old;
        bool late = false;  // a result in the load's own frame: gone before a replay could look
        for (const auto& [f, r] : results_) {
            if (f >= frame - 1) late = true;
            old.push_back(asWords(r));
        }
        if (!late) {
            // If the new scene is first seen on frame 500, the load ended frame 499, so a replay
            // can look at the old day for the last time after frame 498. A result from frame 499
            // cannot be seen then, and the check is left out.
            waitUntil(frame - 2);
            write("expect results " + (old.empty() ? std::string("none") : joined(old)));
        }
    }
    // Cleared whether or not a check was written, so that the next scene starts with no results.
    results_.clear();
    lastScene_ = now;
}

std::string Recorder::screenLine(Vec2 p) const {
    const Vec2 r = screenToReference(p, Camera::screenSize());
    // Clamped to the 720 by 1280 reference area, because the runner refuses a tap off the screen.
    return format("tapscreen %.1f %.1f", std::clamp(r.x, 0.0f, 720.0f), std::clamp(r.y, 0.0f, 1280.0f));
}

// `clicked` is set even when the line falls back to a bare point, because released() needs it to
// decide whether there was a click. With nothing clickable under the press, the line is empty.
std::string Recorder::describeUi(GameObject* hit, Vec2 p, GameObject*& clicked) const {
    clicked = EventSystem::handlerOf<IPointerClickHandler>(hit);
    if (!clicked) return {};
    const World& w = World::current();
    std::string line;
    GameObject* runnerTarget = nullptr;
    if (clicked->name == "btnArrowleft" || clicked->name == "btnArrowright") {
        line = clicked->name == "btnArrowleft" ? "pan left" : "pan right";
        runnerTarget = w.find(clicked->name);
    } else {
        const std::string name = shortName(clicked);
        line = "tapui " + name;
        runnerTarget = w.find(name);
    }
    // A name is used only if looking it up finds this object and a press at its centre reaches it;
    // otherwise the exact point is written.
    return runnerTarget == clicked && centreClicks(clicked) ? line : screenLine(p);
}

std::string Recorder::describeWorld(Vec2 p) const {
    // Tries the prefix first, then the full name, then the world point, and last the screen point.
    if (GameObject* obj = worldObjectAt(p))
        for (const std::string& name : {prefixOf(obj->name), obj->name})
            if (findTappable(World::current(), name) == obj && centreTaps(obj)) return "tap " + name;
    Vec2 w;
    if (worldPointAt(p, w)) return format("tapat %.3f %.3f", w.x, w.y);
    return screenLine(p);
}

std::string Recorder::describeDrop(const std::string& prefix, Vec2 p) const {
    // With UI at the release point, the object behind it is not named and the drop is written as a
    // world point. An empty return makes command() write nothing.
    if (!uiAt(p))
        if (GameObject* obj = worldObjectAt(p))
            for (const std::string& name : {prefixOf(obj->name), obj->name})
                if (findTappable(World::current(), name) == obj && centreTaps(obj))
                    return "drag " + prefix + " " + name;
    Vec2 w;
    if (!worldPointAt(p, w)) return {};
    return "dragto " + prefix + format(" %.3f %.3f", w.x, w.y);
}

void Recorder::pressed(Vec2 p) {
    press_ = {};
    press_.frame = static_cast<long>(Time::frame());
    press_.at = press_.last = p;
    Canvas::layoutAll();
    GameObject* ui = uiAt(p);
    if (!ui) {
        press_.kind = Kind::Plain;
        press_.line = describeWorld(p);
        return;
    }
    // Climbs from the part that was hit to the direct child of ImageItemPackage: a hit on
    // ImageItemPackage/key/icon gives the item "key". This comes before the slider and plain UI
    // cases, because an item can be dragged out as well as clicked.
    for (Transform* t = ui->transform(); t->parent(); t = t->parent())
        if (t->parent()->gameObject()->name == "ImageItemPackage") {
            press_.kind = Kind::BarItem;
            press_.prefix = prefixOf(t->gameObject()->name);
            GameObject* clicked = nullptr;
            press_.line = describeUi(ui, p, clicked);
            press_.clicked = clicked;
            return;
        }
    if (Slider* s = ui->getComponentInParent<Slider>()) {
        press_.kind = Kind::Slider;
        press_.slider = s;
        // The path is taken at the press, while the slider is sure to exist; released() checks
        // again that it is still there.
        press_.sliderPath = shortName(s->gameObject());
        return;
    }
    press_.kind = Kind::Ui;
    GameObject* clicked = nullptr;
    press_.line = describeUi(ui, p, clicked);
    press_.clicked = clicked;
}

void Recorder::released(Vec2 p) {
    // Copied and cleared first, so press_ is back to None on whichever path the switch leaves.
    const Press pr = press_;
    press_ = {};
    switch (pr.kind) {
        case Kind::None:
            return;
        case Kind::Plain:  // the world reacts to the press itself
            command(pr.line, pr.frame, ScriptRunner::kTapFrames);
            return;
        case Kind::Slider: {
            // The value follows the pointer on the press and on each move of the drag, not on the release.
            if (!pr.slider) return;
            char buf[32];
            std::snprintf(buf, sizeof buf, " %.3f", static_cast<double>(sliderPositionAt(pr.slider.get(), pr.last)));
            command("slide " + pr.sliderPath + buf, pr.frame, ScriptRunner::kDragFrames);
            return;
        }
        case Kind::BarItem:
            if (pr.dragged) {
                command(describeDrop(pr.prefix, p), pr.frame, ScriptRunner::kDragFrames);
                return;
            }
            [[fallthrough]];
        case Kind::Ui: {
            // A click needs the release over what took the press; a drag of something draggable is no click.
            const bool draggable = pr.clicked && EventSystem::handlerOf<IDragHandler>(pr.clicked.get());
            // Something clickable but not draggable still counts as clicked after a long move, if
            // the release is over it again.
            if (pr.clicked && !(pr.dragged && draggable) &&
                EventSystem::handlerOf<IPointerClickHandler>(uiAt(p)) == pr.clicked.get())
                command(pr.line, pr.frame, ScriptRunner::kTapFrames);
            return;
        }
    }
}

// Before the first press or key in a scene the script has not named yet, the script says where it is.
void Recorder::nameSceneBeforeInput() {
    if (World::current().activeScene() == writtenScene_) return;
    waitUntil(static_cast<long>(Time::frame()) - 1);
    writtenScene_ = World::current().activeScene();
    write("expect scene " + writtenScene_);
}

void Recorder::beforeInput(const std::vector<PointerEvent>& events, const std::vector<Key>& keys) {
    writeKeys();  // the last frame's, now that the game has answered them
    noticeScene();
    if (!keys.empty()) nameSceneBeforeInput();
    for (Key k : keys) keys_.emplace_back(static_cast<long>(Time::frame()), k);
    if (events.empty()) return;
    Canvas::layoutAll();
    const float threshold = EventSystem::current() ? EventSystem::current()->dragThreshold : 8;
    for (const PointerEvent& e : events) {
        if (pointer_ < 0 && e.kind == PointerEvent::Kind::Down) pointer_ = e.id;
        if (e.id != pointer_) continue;
        if (e.kind == PointerEvent::Kind::Down) {
            nameSceneBeforeInput();
            pressed(e.pos);
        } else if (e.kind == PointerEvent::Kind::Move) {
            press_.last = e.pos;
            if (distance(e.pos, press_.at) >= threshold) press_.dragged = true;
        } else {
            released(e.pos);
            pointer_ = -1;
        }
    }
}

}  // namespace catdays
