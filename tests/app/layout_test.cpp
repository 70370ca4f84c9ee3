// Every day at the two shapes of a phone the game is made for, 9:16 and the tallest, 9:21: what a player must reach
// in a pane lies in the view and clear of the shell's own buttons.
//
// What must be reached: what a tap finds (the colliders on "gameActorLayer" that the tap test casts against), what
// the day's drop rows name as targets, and the cast (the cat, the girl, the uncle, the dogs, the lion, the goose,
// the policeman) wherever they are shown. The shell's buttons: the pane arrows, the top bar (pause, stamina, the
// hint button and its tokens), the item bar and the bin.
//
// The rule, as a player sees it: a thing is fine when
//   - its middle is on the screen and at least two thirds of it is (of a thing larger than the view, two thirds of
//     the view's width or height): a thing cut in half at the edge is not found, and
//   - a fingertip at its middle (a square an eighth of the screen wide, within the thing) touches no button, and
//     at least half of what shows of it is clear: a finger goes to the middle of what it wants, and a thing mostly
//     under a button reads as part of the button.
// A thing belongs to the pane nearest to its middle; things out of every pane (parked out of sight) are not looked
// at. A collider is where a finger finds a thing; a member of the cast without one is measured by its drawing.
//
// Each pane is looked at as the day starts (every pane its arrows reach), and then after each wait in each of the
// day's play scripts: whenever the player could act (input unlocked, the camera resting on a pane, no overlay up),
// and, for the cast, during a story too. The cast is looked at where it has come to rest (where it stood at the
// look before), not on its way. The scripts'
// expectations are left out (some name positions of one shape), so a script walks as far as its taps reach at
// either shape.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <ostream>
#include <regex>
#include <set>
#include <sstream>

#include "app/game_glue.h"
#include "app/runner.h"
#include "app/script.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/io/assets.h"
#include "engine/physics/physics.h"
#include "engine/platform/sdl/media_libs.h"
#include "engine/platform/sdl/raster_image.h"
#include "engine/platform/sdl/sdl_backend.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_asset.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime/engine.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene_files.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

namespace eng::test {
namespace {

namespace fs = std::filesystem;

struct Shape {
    const char* name;
    Vec2 screen;
};
constexpr Shape kShapes[] = {{"9x16", {450, 800}}, {"9x21", {450, 1050}}};
void PrintTo(const Shape& s, std::ostream* os) {
    *os << s.name;
}

constexpr float kPaneWidth = 14.4f;  // the camera's step from pane to pane
constexpr float kRoomHalfHeight = 12.8f;
constexpr const char* kCanvas = "Main Camera/Canvas";
// The shell's buttons: every shown child of these, and these two of the game menu.
constexpr const char* kButtonGroups[] = {"ArrowsPanel", "TopBar"};
constexpr const char* kMenuButtons[] = {"GameMenu/ImageItemPackage", "GameMenu/ImgLajitong"};
// What the canvas shows while the player can act; the blocker is up during a story; any other shown child is an
// overlay (or a day's own dialog).
constexpr const char* kPlayLayers[] = {"ArrowsPanel", "GameMenu", "TopBar"};
constexpr const char* kBlocker = "OBJBlock";
constexpr const char* kCastSets[] = {"cat",     "girl",         "girl_lying", "girl_reach", "dashu", "dog",
                                     "dogdemu", "dogdemu_blue", "shizi",      "goose",      "police"};

// The few things left where they are on purpose.
struct Exception {
    const char* scene;
    const char* object;
    const char* shape;  // "" for both
    const char* why;
};
constexpr Exception kExceptions[] = {
    {"Day07", "OBJdashu", "", "taped, the uncle is put below the floor, out of sight, and a tap on him does nothing"},
    {"Day19", "OBJdashu", "", "the light beam lifts the uncle up out of the room; nothing is left to do with him"},
    {"Day14", "OBJshizi", "9x21",
     "lured by the third paper ball, the lion walks off to the far side of the left pane, out of the way"},
};

bool excepted(const std::string& scene, const std::string& object, const std::string& shape) {
    return std::any_of(std::begin(kExceptions), std::end(kExceptions), [&](const Exception& e) {
        return scene == e.scene && object == e.object && (!*e.shape || shape == e.shape);
    });
}

struct Box {
    Vec2 min, max;
    bool contains(Vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x <= max.x && p.y <= max.y; }
    Vec2 centre() const { return (min + max) * 0.5f; }
};

struct Button {
    std::string name;
    Box rect;  // screen pixels
};

// What is wrong with a thing's screen box (pixels, origin bottom-left) among these buttons, or nothing.
std::string judge(const Box& box, const std::vector<Button>& ui, Vec2 screen) {
    const Box view{{0, 0}, screen};
    auto shown = [&](int axis) {
        const float lo = axis ? box.min.y : box.min.x, hi = axis ? box.max.y : box.max.x;
        const float side = axis ? screen.y : screen.x;
        const float in = std::max(0.0f, std::min(hi, side) - std::max(lo, 0.0f));
        return in / std::max(1.0f, std::min(hi - lo, side));
    };
    const float inView = shown(0) * shown(1);
    const Vec2 mid = box.centre();
    if (!view.contains(mid) || inView < 2.0f / 3.0f)
        return "is cut off by the edge of the screen (" + std::to_string(static_cast<int>(inView * 100)) + "% shows)";
    auto under = [&](Vec2 p) -> const Button* {
        for (const Button& b : ui)
            if (b.rect.contains(p)) return &b;
        return nullptr;
    };
    auto sample = [](const Box& r, int steps, auto&& f) {
        for (int i = 0; i < steps; ++i)
            for (int j = 0; j < steps; ++j)
                f(Vec2{r.min.x + (r.max.x - r.min.x) * (i + 0.5f) / steps,
                       r.min.y + (r.max.y - r.min.y) * (j + 0.5f) / steps});
    };
    const float tip = screen.x / 16;
    const Box pad{{std::max(box.min.x, mid.x - tip), std::max(box.min.y, mid.y - tip)},
                  {std::min(box.max.x, mid.x + tip), std::min(box.max.y, mid.y + tip)}};
    const Button* onPad = nullptr;
    sample(pad, 8, [&](Vec2 p) {
        if (!onPad) onPad = under(p);
    });
    int seen = 0, clear = 0;
    std::map<std::string, int> by;
    sample(box, 20, [&](Vec2 p) {
        if (!view.contains(p)) return;
        ++seen;
        if (const Button* b = under(p))
            ++by[b->name];
        else
            ++clear;
    });
    if (!onPad && clear * 2 >= seen) return {};
    const std::string over =
        onPad ? onPad->name
              : std::max_element(by.begin(), by.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
    return std::string(onPad ? "has its middle under " : "is mostly under ") + over + " (" +
           std::to_string(seen ? clear * 100 / seen : 0) + "% clear)";
}

// The part of a picture that is drawn (its transparent margins left out), as fractions of its size from its top-left
// corner; the whole picture when it cannot be rasterised.
Box drawnPart(const Picture& p) {
    static std::map<std::string, Box> known;
    if (auto it = known.find(p.path); it != known.end()) return it->second;
    Box part{{0, 0}, {1, 1}};
    RasterImage img;
    std::string error;
    if (media::image() && p.size.x >= 1 && p.size.y >= 1 &&
        rasterise({Assets::path(p.path), static_cast<int>(p.size.x), static_cast<int>(p.size.y)}, img, error) &&
        img.part.w > 0)
        part = {
            {static_cast<float>(img.part.x) / img.w, static_cast<float>(img.part.y) / img.h},
            {static_cast<float>(img.part.x + img.part.w) / img.w, static_cast<float>(img.part.y + img.part.h) / img.h}};
    return known[p.path] = part;
}

// Where a sprite is drawn in the world, without its picture's transparent margins.
void drawnBox(const SpriteRenderer& r, Vec3& min, Vec3& max) {
    const Vec3 ls = r.transform()->lossyScale();
    const Vec2 size{std::fabs(r.worldSize().x * ls.x), std::fabs(r.worldSize().y * ls.y)};
    const Vec2 pivot = r.pivot();
    const Vec3 at = r.transform()->position() + r.motionOffset;
    Box part = r.currentPicture() ? drawnPart(*r.currentPicture()) : Box{{0, 0}, {1, 1}};
    if ((ls.x < 0) != r.flipX) part = {{1 - part.max.x, part.min.y}, {1 - part.min.x, part.max.y}};
    const float left = at.x - pivot.x * size.x, bottom = at.y - pivot.y * size.y;
    min = {left + part.min.x * size.x, bottom + (1 - part.max.y) * size.y, at.z};
    max = {left + part.max.x * size.x, bottom + (1 - part.min.y) * size.y, at.z};
}

// The names the day's drop rows give as targets, read from its controller's source: every quoted name in the
// target list of a row of a drop table.
std::set<std::string> dropTargetsOf(const std::string& controllerType) {
    std::string file = controllerType.substr(0, controllerType.size() - std::string("Controller").size());
    std::transform(file.begin(), file.end(), file.begin(), [](unsigned char c) { return std::tolower(c); });
    std::ifstream in(fs::path(CATDAYS_SOURCE_DIR) / "game/days" / (file + "_controller.cpp"));
    std::stringstream text;
    text << in.rdbuf();
    const std::string s = text.str();
    static const std::regex row(R"re(\{\s*(?:"[A-Za-z0-9]+"|DropRow::kAnyItem|kAnyItem)\s*,\s*\{([^{}]*)\})re");
    static const std::regex name(R"re("([^"]+)")re");
    std::set<std::string> out;
    for (std::sregex_iterator r(s.begin(), s.end(), row), end; r != end; ++r) {
        const std::string list = (*r)[1];
        for (std::sregex_iterator n(list.begin(), list.end(), name); n != end; ++n) out.insert((*n)[1]);
    }
    return out;
}

std::string fixed(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
    return buf;
}

class LayoutWalk {
  public:
    LayoutWalk(std::string scene, const Shape& shape) : scene_(std::move(scene)), shape_(shape) {}

    // The pane arrows somewhere else than the shell puts them: their panel at this many canvas pixels from the
    // canvas's middle.
    std::optional<Vec2> arrowsAt;
    // Each fault once, with where it was first seen.
    std::map<std::string, std::string> faults;

    // Plays `lines` on a fresh engine and save, as a play script runs, looking at the pane after each wait; then,
    // when asked, at every pane the arrows reach. `where` names the walk in the faults.
    void walk(const std::vector<catdays::ScriptLine>& lines, const std::string& where, bool everyPane) {
        Log::toStderr(false);
        Log::clear();
        SceneFiles::clearCache();
        Random::seed(1);
        Time::useVirtualUtc(true, 1767225600);  // as a seeded run: names made of the time come out the same
        auto b = std::make_unique<OffscreenBackend>(shape_.screen);
        backend_ = b.get();
        engine_ = std::make_unique<Engine>(std::move(b));
        catdays::watchResults();
        catdays::startGame(*engine_, "00_LogoScene");
        runner_ = std::make_unique<catdays::ScriptRunner>(*engine_, *backend_);
        runner_->dayLoader = catdays::dayLoader();
        runner_->quiet = true;
        rested_.clear();
        for (const catdays::ScriptLine& l : lines) {
            if (l.command == "expect" || l.command == "screenshot") continue;
            placeArrows();
            // A line this shape cannot play (a drop on the bin where the other shape has floor) ends the walk.
            if (runner_->run({l}, where) != 0) break;
            if (l.command == "wait") look(where + " line " + std::to_string(l.number) + " (" + l.text + ")");
        }
        if (everyPane) visitPanes(where);
        runner_.reset();
        engine_.reset();
    }

  private:
    struct Target {
        GameObject* go;
        std::string kind;  // "tap target", "drop target", "cast"
        Vec3 min, max;     // world box
    };
    enum class Moment { none, play, story };

    GameObject* canvasChild(const std::string& path) const {
        return engine_->world.findAny(std::string(kCanvas) + "/" + path);
    }

    void placeArrows() {
        GameObject* g = arrowsAt ? canvasChild("ArrowsPanel") : nullptr;
        if (auto* rt = g ? dynamic_cast<RectTransform*>(g->transform()) : nullptr) {
            rt->anchorMin = rt->anchorMax = {0.5f, 0.5f};
            rt->anchoredPosition = *arrowsAt;
        }
    }

    // The arrow this way is shown and on the screen.
    bool canPan(bool right) const {
        GameObject* a = canvasChild(right ? "ArrowsPanel/btnArrowright" : "ArrowsPanel/btnArrowleft");
        return a && a->activeInHierarchy() && Box{{0, 0}, shape_.screen}.contains(screenRect(a).centre());
    }

    // Every pane the arrows reach from where the camera rests: all the way left, then all the way right.
    void visitPanes(const std::string& where) {
        if (moment() != Moment::play) return;
        auto pan = [&](const char* way) {
            std::vector<catdays::ScriptLine> lines;
            std::string error;
            ASSERT_TRUE(catdays::parseScript(std::string("pan ") + way + "\nwait 0.6\n", lines, error)) << error;
            runner_->run(lines, where);
            look(where + ", panned " + way);
        };
        for (int i = 0; i < 2 && canPan(false); ++i) pan("left");
        for (int i = 0; i < 4 && canPan(true); ++i) pan("right");
    }

    Box screenRect(GameObject* g) const {
        auto* rt = dynamic_cast<RectTransform*>(g->transform());
        GameObject* cv = engine_->world.findAny(kCanvas);
        Canvas* canvas = cv ? cv->getComponent<Canvas>() : nullptr;
        if (!rt || !canvas) return {};
        Vec3 c[4];
        rt->worldCorners(c);
        Box r{canvas->worldToScreen(c[0]), canvas->worldToScreen(c[0])};
        for (const Vec3& w : c) {
            const Vec2 p = canvas->worldToScreen(w);
            r.min = {std::min(r.min.x, p.x), std::min(r.min.y, p.y)};
            r.max = {std::max(r.max.x, p.x), std::max(r.max.y, p.y)};
        }
        return r;
    }

    // The day's scene with the camera resting on a pane, and the player able to act, or a story playing under the
    // blocker; none while an overlay (or a day's dialog) is up.
    Moment moment() const {
        GameObject* canvas = engine_->world.findAny(kCanvas);
        Camera* cam = Camera::main();
        if (!canvas || !cam || engine_->world.activeScene() != scene_) return Moment::none;
        const float x = cam->transform()->position().x;
        if (std::fabs(x - std::round(x / kPaneWidth) * kPaneWidth) > 1e-3f) return Moment::none;
        Moment m = Moment::play;
        for (Transform* t : canvas->transform()->children()) {
            const std::string& name = t->gameObject()->name;
            if (!t->gameObject()->activeSelf() ||
                std::any_of(std::begin(kPlayLayers), std::end(kPlayLayers), [&](const char* n) { return name == n; }))
                continue;
            if (name != kBlocker) return Moment::none;
            m = Moment::story;
        }
        return m;
    }

    std::vector<Button> buttons() const {
        Canvas::layoutAll();
        std::vector<Button> out;
        auto add = [&](GameObject* g) {
            if (g && g->activeInHierarchy()) out.push_back({g->name, screenRect(g)});
        };
        for (const char* group : kButtonGroups)
            if (GameObject* g = canvasChild(group))
                for (Transform* t : g->transform()->children()) add(t->gameObject());
        for (const char* b : kMenuButtons) add(canvasChild(b));
        return out;
    }

    std::vector<Target> targets() {
        std::vector<Target> out;
        GameObject* root = engine_->world.findAny(scene_ == "Day38a" ? "Day38" : scene_);
        GameObject* shell = engine_->world.findAny("Main Camera");
        if (!root) return out;
        if (!dropsRead_) {
            for (const auto& c : root->components())
                if (const std::string type = c->typeName(); type.rfind("Day", 0) == 0 && type != "DaysController")
                    drops_ = dropTargetsOf(type);
            dropsRead_ = true;
        }
        const std::uint32_t actors = Layers::mask({"gameActorLayer"});
        for (BoxCollider* c : Physics::colliders()) {
            if (!c->live() || (shell && c->transform()->isChildOf(shell->transform()))) continue;
            Target t{c->gameObject(), "", {}, {}};
            if (c->layerBit() & actors)
                t.kind = "tap target";
            else if (drops_.count(c->gameObject()->name))
                t.kind = "drop target";
            else
                continue;
            c->worldBounds(t.min, t.max);
            out.push_back(t);
        }
        for (SpriteRenderer* r : SpriteRenderer::all()) {
            if (!r->alive() || !r->isActiveAndEnabled() || r->onCanvas() || r->color.a * r->motionAlpha <= 0.01f ||
                std::none_of(std::begin(kCastSets), std::end(kCastSets), [&](const char* s) { return r->set == s; }))
                continue;
            GameObject* g = r->gameObject();
            auto known = std::find_if(out.begin(), out.end(), [&](const Target& t) { return t.go == g; });
            if (known != out.end()) {
                known->kind = "cast";
                continue;
            }
            Target t{g, "cast", {}, {}};
            if (auto* c = g->getComponent<BoxCollider>())
                c->worldBounds(t.min, t.max);
            else
                drawnBox(*r, t.min, t.max);
            if (t.max.x > t.min.x && t.max.y > t.min.y) out.push_back(t);
        }
        return out;
    }

    void look(const std::string& when) {
        const Moment m = moment();
        std::map<const GameObject*, std::pair<Vec3, Vec3>> rested;
        if (m == Moment::none) {
            rested_.clear();
            return;
        }
        placeArrows();
        Camera* cam = Camera::main();
        const Vec3 eye = cam->transform()->position();
        const std::vector<Button> ui = buttons();
        for (const Target& t : targets()) {
            const Vec3 mid = (t.min + t.max) * 0.5f;
            if (t.max.x < -1.5f * kPaneWidth || t.min.x > 1.5f * kPaneWidth || t.max.y < eye.y - kRoomHalfHeight ||
                t.min.y > eye.y + kRoomHalfHeight)
                continue;  // out of every pane: parked out of sight
            if (std::round(mid.x / kPaneWidth) != std::round(eye.x / kPaneWidth)) continue;
            // The cast only where it stood at the last look as well, not on its way; during a story only the cast.
            if (t.kind == "cast") {
                rested[t.go] = {t.min, t.max};
                auto before = rested_.find(t.go);
                if (before == rested_.end() || (before->second.first - t.min).length() > 1e-3f ||
                    (before->second.second - t.max).length() > 1e-3f)
                    continue;
            } else if (m == Moment::story) {
                continue;
            }
            const Vec2 lo = cam->worldToScreenPoint(t.min).xy(), hi = cam->worldToScreenPoint(t.max).xy();
            const Box box{{std::min(lo.x, hi.x), std::min(lo.y, hi.y)}, {std::max(lo.x, hi.x), std::max(lo.y, hi.y)}};
            const std::string fault = judge(box, ui, shape_.screen);
            const std::string name = t.go->name.substr(0, t.go->name.find('_'));
            if (fault.empty() || excepted(scene_, name, shape_.name)) continue;
            faults.emplace(scene_ + " at " + shape_.name + ": " + name + " (" + t.kind + ", around " + fixed(mid.x) +
                               ", " + fixed(mid.y) + ") " + fault,
                           when);
        }
        rested_ = std::move(rested);
    }

    std::string scene_;
    Shape shape_;
    std::unique_ptr<Engine> engine_;
    OffscreenBackend* backend_ = nullptr;
    std::unique_ptr<catdays::ScriptRunner> runner_;
    std::set<std::string> drops_;
    bool dropsRead_ = false;
    std::map<const GameObject*, std::pair<Vec3, Vec3>> rested_;  // the cast at the last look of a story
};

struct Day {
    std::string scene;
    std::string scriptPrefix;  // "day07_"
    int number;
};
void PrintTo(const Day& d, std::ostream* os) {
    *os << d.scene;
}

std::vector<Day> allDays() {
    std::vector<Day> out;
    for (int d = 1; d <= 40; ++d) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "day%02d_", d);
        out.push_back({catdays::daySceneName(d), buf, d});
        if (d == 38) out.push_back({"Day38a", "day38a_", 38});
    }
    return out;
}

// The day as it starts (every pane), then every play script of the day.
void walkDay(const Day& day, LayoutWalk& walk) {
    std::vector<catdays::ScriptLine> lines;
    std::string error;
    std::string opening = "day " + std::to_string(day.number) + "\n";
    if (day.scene == "Day38a") opening += "load Day38a\n";
    ASSERT_TRUE(catdays::parseScript(opening + "wait 0.5\nwait 0.5\n", lines, error)) << error;
    walk.walk(lines, "the start", true);
    std::vector<fs::path> scripts;
    for (const auto& e : fs::directory_iterator(fs::path(CATDAYS_SOURCE_DIR) / "tests/scripts"))
        if (e.path().filename().string().rfind(day.scriptPrefix, 0) == 0) scripts.push_back(e.path());
    std::sort(scripts.begin(), scripts.end());
    ASSERT_FALSE(scripts.empty()) << "no play scripts for " << day.scene;
    for (const fs::path& p : scripts) {
        ASSERT_EQ(catdays::loadScript(p.string(), lines, error), catdays::ScriptLoad::Ok) << error;
        walk.walk(lines, p.filename().string(), false);
    }
}

// The game's own assets for the test, the test assets again after it.
class GameAssets : public ::testing::Test {
  protected:
    void SetUp() override { Assets::setRoot(CATDAYS_ASSET_DIR); }
    void TearDown() override { Assets::setRoot(CATDAYS_TEST_ASSETS); }
};

using Param = std::tuple<Day, Shape>;
class DayLayout : public GameAssets, public ::testing::WithParamInterface<Param> {};

TEST_P(DayLayout, WhatAPlayerMustReachIsOnTheScreenAndClearOfTheButtons) {
    const auto& [day, shape] = GetParam();
    LayoutWalk walk(day.scene, shape);
    walkDay(day, walk);
    for (const auto& [fault, when] : walk.faults) ADD_FAILURE() << fault << "\n  seen at " << when;
}

INSTANTIATE_TEST_SUITE_P(Days, DayLayout,
                         ::testing::Combine(::testing::ValuesIn(allDays()), ::testing::ValuesIn(kShapes)),
                         [](const auto& info) {
                             return std::get<0>(info.param).scene + "_" + std::get<1>(info.param).name;
                         });

// The rule on boxes of a 450 × 800 screen with three buttons: an arrow, 100 px square, at its right edge, and a bar
// along its foot in two parts with a gap between them.
TEST(LayoutRule, CutOffAtTheEdgeOrUnderAButtonWhereTheFingerGoes) {
    const std::vector<Button> ui{{"btnArrowright", {{350, 400}, {450, 500}}},
                                 {"barLeft", {{0, 0}, {180, 100}}},
                                 {"barRight", {{270, 0}, {450, 100}}}};
    struct Case {
        const char* what;
        Box box;
        const char* fault;  // how the fault begins; "" for none
    };
    const Case cases[] = {
        {"in the open", {{100, 200}, {200, 300}}, ""},
        {"an edge under the arrow", {{260, 380}, {360, 480}}, ""},
        {"a wide one, its far end under the arrow", {{200, 400}, {440, 500}}, ""},
        {"its middle under the arrow", {{330, 400}, {430, 500}}, "has its middle under btnArrowright"},
        {"a tall one whose middle reaches the arrow", {{380, 300}, {420, 500}}, "has its middle under btnArrowright"},
        {"its middle in the gap, the rest under the bar", {{0, 0}, {450, 100}}, "is mostly under barLeft"},
        {"a sliver off the screen", {{360, 150}, {460, 250}}, ""},
        {"half off the screen", {{400, 150}, {500, 250}}, "is cut off by the edge of the screen (50% shows)"},
        {"its middle off the screen", {{-150, 150}, {10, 250}}, "is cut off by the edge of the screen"},
        {"larger than the screen", {{-100, -100}, {550, 900}}, ""},
    };
    for (const Case& c : cases) {
        const std::string fault = judge(c.box, ui, {450, 800});
        if (!*c.fault)
            EXPECT_EQ(fault, "") << c.what;
        else
            EXPECT_EQ(fault.rfind(c.fault, 0), 0u) << c.what << ": " << fault;
    }
}

// With the pane arrows back where they stood before, at the floor line (their panel at the canvas's middle), the
// check finds what a player found under them.
using LayoutCheck = GameAssets;
TEST_F(LayoutCheck, FindsWhatTheArrowsAtTheFloorLineCovered) {
    struct Case {
        Day day;
        const char* object;
    };
    const Case cases[] = {
        {{"Day06", "day06_", 6}, "OBJCat"},         // on the pillow
        {{"Day09", "day09_", 9}, "OBJCat"},         // at its right-pane spot
        {{"Day23", "day23_", 23}, "OBJLiefeng"},    // the hole with the cat
        {{"Day24", "day24_", 24}, "OBJlongzi02"},   // the padlock side of the cage
        {{"Day25", "day25_", 25}, "OBJActorGirl"},  // after the magnet
    };
    for (const Case& c : cases) {
        LayoutWalk walk(c.day.scene, kShapes[1]);
        walk.arrowsAt = Vec2{0, 0};
        walkDay(c.day, walk);
        const std::string wanted = c.day.scene + " at 9x21: " + c.object + " ";
        EXPECT_TRUE(std::any_of(walk.faults.begin(), walk.faults.end(),
                                [&](const auto& f) { return f.first.rfind(wanted, 0) == 0; }))
            << "nothing found of " << c.object << " on " << c.day.scene;
    }
}

}  // namespace
}  // namespace eng::test
