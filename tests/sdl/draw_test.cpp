// Drawing: a scene with an SVG sprite, a Chinese text and a filled UI rectangle, drawn off-screen by the same
// code the window uses, and once more in a real window under Xvfb.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/io/assets.h"
#include "engine/platform/sdl/media_libs.h"
#include "engine/platform/sdl/sdl_backend.h"
#include "engine/platform/sdl/sdl_drawer.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime/engine.h"
#include "engine/scene/scene_files.h"
#include "engine/ui/graphics.h"
#include "engine/ui/line_break.h"

namespace eng::test {
namespace {

struct Rgb {
    int r, g, b;
};

class Picture {
public:
    explicit Picture(const std::string& path)
        : s_(media::image() ? media::image()->Load_RW(SDL_RWFromFile(path.c_str(), "rb"), 1) : nullptr) {
        if (s_) {
            SDL_Surface* c = SDL_ConvertSurfaceFormat(s_, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(s_);
            s_ = c;
        }
    }
    ~Picture() {
        if (s_) SDL_FreeSurface(s_);
    }
    bool ok() const { return s_ != nullptr; }
    int w() const { return s_->w; }
    int h() const { return s_->h; }
    // (x, y) with the origin at the bottom-left, as the game counts.
    Rgb at(int x, int y) const {
        const Uint8* p = static_cast<const Uint8*>(s_->pixels) + (s_->h - 1 - y) * s_->pitch + x * 4;
        return {p[0], p[1], p[2]};
    }
    bool same(const Picture& o) const {
        if (!ok() || !o.ok() || w() != o.w() || h() != o.h()) return false;
        for (int y = 0; y < h(); ++y)
            if (std::memcmp(static_cast<const Uint8*>(s_->pixels) + y * s_->pitch,
                            static_cast<const Uint8*>(o.s_->pixels) + y * o.s_->pitch,
                            static_cast<std::size_t>(w()) * 4))
                return false;
        return true;
    }
    // Pixels in a box that are dark (text) or close to a colour.
    int count(int x0, int y0, int x1, int y1, auto pred) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += pred(at(x, y)) ? 1 : 0;
        return n;
    }

private:
    SDL_Surface* s_;
};

bool near(Rgb a, Rgb b, int tol = 24) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}
const Rgb kSky{0xbf, 0xe3, 0xf0}, kBlob{0xf6, 0xa2, 0x4a}, kRed{0xe0, 0x20, 0x20};

// Where the scene's things must show on a 450 × 800 frame (0.02 world units per reference pixel, 0.625 px each).
void checkFrame(const Picture& p, int w, int h) {
    ASSERT_TRUE(p.ok());
    ASSERT_EQ(p.w(), w);
    ASSERT_EQ(p.h(), h);
    const float ppu = static_cast<float>(h) / 25.6f;  // screen pixels per world unit
    const int bx = static_cast<int>(w / 2.0f + (-3 + 0.2f) * ppu), by = static_cast<int>(h / 2.0f + 5 * ppu);
    EXPECT_TRUE(near(p.at(bx, by), kBlob)) << "sprite body";
    EXPECT_TRUE(near(p.at(w / 2, h / 2), kSky)) << "background";
    EXPECT_TRUE(near(p.at(w - 20, h - 20), kRed)) << "UI fill in the corner";
    const float k = static_cast<float>(h) / 1280.0f;
    const int ty = static_cast<int>(200 * k);
    const int dark = p.count(w / 2 - static_cast<int>(240 * k), ty - static_cast<int>(60 * k), w / 2 + static_cast<int>(240 * k),
                             ty + static_cast<int>(60 * k), [](Rgb c) { return c.r < 90 && c.g < 90 && c.b < 90; });
    EXPECT_GT(dark, 200) << "text pixels";
    const int darkElsewhere = p.count(0, h / 2 - 50, w, h / 2 + 50, [](Rgb c) { return c.r < 90 && c.g < 90; });
    EXPECT_EQ(darkElsewhere, 0);
}

TEST(Drawing, OffScreenFrameShowsTheSpriteTheTextAndTheFill) {
    if (SdlDrawer::findFont().empty()) GTEST_SKIP() << "no CJK font installed";
    Log::toStderr(false);
    Assets::setRoot(CATDAYS_TEST_ASSETS);
    SceneFiles::clearCache();
    auto b = std::make_unique<OffscreenBackend>(Vec2{450, 800});
    OffscreenBackend& backend = *b;
    Engine engine(std::move(b));
    engine.world.loadSceneNow("draw_test");
    for (int i = 0; i < 3; ++i) engine.step();
    const std::string out = (std::filesystem::temp_directory_path() / "catdays-draw-offscreen.png").string();
    ASSERT_TRUE(backend.screenshot(engine.world, out));
    checkFrame(Picture(out), 450, 800);
}

// Drawing only what changed must give the very frame that drawing everything gives: sprites that move, turn,
// grow, flip, fade, vanish and come back, a text that changes and turns, a fill, and a new background. Both ways
// of drawing: with SDL's renderer, and straight into a window-like surface.
class ChangesOnly : public ::testing::TestWithParam<bool> {};

TEST_P(ChangesOnly, GiveTheSameFrameAsDrawingEverything) {
    const bool intoSurface = GetParam();
    if (SdlDrawer::findFont().empty()) GTEST_SKIP() << "no CJK font installed";
    Log::toStderr(false);
    Assets::setRoot(CATDAYS_TEST_ASSETS);
    SceneFiles::clearCache();
    Engine engine(std::make_unique<HeadlessBackend>(Vec2{450, 800}));
    engine.world.loadSceneNow("draw_test");
    engine.step();
    std::vector<Transform*> blobs;
    for (int i = 0; i < 8; ++i) {
        GameObject* g = engine.world.create("Blob" + std::to_string(i));
        g->transform()->setPosition({-5.0f + 1.4f * i, -6.0f + 1.5f * i, 0});
        auto* r = g->addComponent<SpriteRenderer>();
        r->set = "blob";
        r->setSprite("blob_1.svg");
        r->sortingOrder = i;
        blobs.push_back(g->transform());
    }
    GameObject* label = engine.world.find("Main Camera/Canvas/Label");
    ASSERT_NE(label, nullptr);
    Text* text = label->getComponent<Text>();
    Camera* cam = Camera::main();
    ASSERT_NE(cam, nullptr);

    // The window's surface under X is 32-bit RGB without alpha.
    const Uint32 format = intoSurface ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_RGBA32;
    SDL_Surface* kept = SDL_CreateRGBSurfaceWithFormat(0, 450, 800, 32, format);
    SDL_Surface* fresh = SDL_CreateRGBSurfaceWithFormat(0, 450, 800, 32, format);
    SDL_Renderer* keptR = intoSurface ? nullptr : SDL_CreateSoftwareRenderer(kept);
    SDL_Renderer* freshR = intoSurface ? nullptr : SDL_CreateSoftwareRenderer(fresh);
    {
        auto drawer = [&](SDL_Surface* s, SDL_Renderer* r) {
            return intoSurface ? std::make_unique<SdlDrawer>(s) : std::make_unique<SdlDrawer>(r);
        };
        auto keptDrawer = drawer(kept, keptR), freshDrawer = drawer(fresh, freshR);
        DrawList list;
        const SDL_Rect vp{0, 0, 450, 800};
        int partial = 0;
        for (int f = 0; f < 40; ++f) {
            blobs[0]->setPosition({-5.0f + 0.37f * f, -6.0f, 0});                      // moves
            blobs[1]->setLocalEulerAngles({0, 0, 11.0f * f});                        // turns
            blobs[2]->setLocalScale({1 + 0.05f * f, 1 + 0.05f * f, 1});             // grows
            blobs[3]->setLocalScale({f % 2 ? -1.0f : 1.0f, 1, 1});                   // flips
            auto* faded = blobs[4]->gameObject()->getComponent<SpriteRenderer>();
            faded->color.a = 1 - f / 40.0f;                                          // fades
            if (f >= 20) faded->color.r = 0.5f;                                      // and is tinted
            blobs[5]->gameObject()->setActive(f % 7 < 4);                            // vanishes and comes back
            if (f % 10 == 5) text->setText("猫咪 " + std::to_string(f));
            label->transform()->setLocalEulerAngles({0, 0, f >= 30 ? 5.0f * (f - 29) : 0.0f});
            if (f == 25) cam->background = Color{0.2f, 0.3f, 0.4f, 1};
            engine.step();
            buildDrawList(list);
            keptDrawer->draw(list, vp, true);
            if (!keptDrawer->drewAll()) ++partial;
            freshDrawer->draw(list, vp, false);
            if (keptR) SDL_RenderPresent(keptR);
            if (freshR) SDL_RenderPresent(freshR);
            int differing = 0;
            for (int y = 0; y < 800; ++y)
                differing += std::memcmp(static_cast<Uint8*>(kept->pixels) + y * kept->pitch,
                                         static_cast<Uint8*>(fresh->pixels) + y * fresh->pitch, 450 * 4) != 0;
            ASSERT_EQ(differing, 0) << "rows differ in frame " << f;
        }
        EXPECT_GT(partial, 30) << "most frames draw only their changes";
    }
    if (keptR) SDL_DestroyRenderer(keptR);
    if (freshR) SDL_DestroyRenderer(freshR);
    SDL_FreeSurface(kept);
    SDL_FreeSurface(fresh);
}
INSTANTIATE_TEST_SUITE_P(Drawing, ChangesOnly, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "IntoASurface" : "WithTheRenderer"; });

// A clip that squashes its picture is drawn by scaling the picture at rest: every step of the motion shows, and not
// one of them is rasterised anew.
TEST(Drawing, AMotionScalesThePictureAtRestInsteadOfRasterisingEachStep) {
    Log::toStderr(false);
    Assets::setRoot(CATDAYS_TEST_ASSETS);
    SceneFiles::clearCache();
    Engine engine(std::make_unique<HeadlessBackend>(Vec2{450, 800}));
    engine.world.loadSceneNow("draw_test");
    GameObject* g = engine.world.create("Breather");
    auto* r = g->addComponent<SpriteRenderer>();
    r->set = "blob";
    r->setSprite("blob_1.svg");
    r->sortingOrder = 50;
    auto* anim = g->addComponent<SpriteAnimator>();
    engine.step();
    ASSERT_TRUE(anim->play("breathe"));
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 450, 800, 32, SDL_PIXELFORMAT_RGB888);
    {
        SdlDrawer drawer(s);
        DrawList list;
        std::size_t textures = 0;
        int changed = 0;
        for (int f = 0; f < 30; ++f) {
            engine.step();
            buildDrawList(list);
            const std::vector<SDL_Rect>& drawn = drawer.draw(list, SDL_Rect{0, 0, 450, 800}, true);
            if (f == 0) textures = drawer.textureCount();
            else changed += !drawn.empty();
        }
        EXPECT_EQ(drawer.textureCount(), textures);
        EXPECT_GT(changed, 20) << "the motion shows";
    }
    SDL_FreeSurface(s);
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> out(1);
    for (char c : text) {
        if (c == '\n')
            out.emplace_back();
        else
            out.back().push_back(c);
    }
    return out;
}

// With the real font: lines no wider than the text's rectangle, none starting with a closing mark, and a label of a
// longer language set smaller rather than spilling out of its rectangle.
TEST(Drawing, TextsBreakByTheRulesAndShrinkOnlyWhenTheyMustFit) {
    if (SdlDrawer::findFont().empty() || !media::ttf()) GTEST_SKIP() << "no CJK font installed";
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_TRUE(target);
    {
        SdlDrawer d(target);
        auto width = [&](const SdlDrawer::TextLayout& l, const std::string& line) {
            int w = 0;
            media::ttf()->SizeUTF8(l.font, line.c_str(), &w, nullptr);
            return w;
        };
        setTextLanguage("zh");
        const SdlDrawer::TextLayout zh = d.layText(
            "这个游戏不收集任何个人信息。你的进度、体力和成就只保存在这台设备上，不会上传到任何地方。游戏里的“推荐”按钮"
            "只会打开我们自己的网页。",
            28, false, 480, 0);
        ASSERT_TRUE(zh.font);
        const std::vector<std::string> lines = linesOf(zh.text);
        EXPECT_GE(lines.size(), 4u);
        for (const std::string& l : lines) {
            EXPECT_LE(width(zh, l), 480) << l;
            for (const char* mark : {"，", "。", "、", "”"}) EXPECT_NE(l.rfind(mark, 0), 0u) << l;
            EXPECT_NE(l.substr(l.size() - 3), "“") << l;
        }
        setTextLanguage("en");
        // A label a quarter wider than its rectangle, which holds one line.
        const std::string label = "Replay −5 energy";
        const SdlDrawer::TextLayout one = d.layText(label, 28, true, 10000, 0);
        const int narrow = width(one, label) * 4 / 5;
        const int oneLine = media::ttf()->FontLineSkip(one.font) * 3 / 2;
        const SdlDrawer::TextLayout loose = d.layText(label, 28, true, narrow, 0);
        const SdlDrawer::TextLayout fit = d.layText(label, 28, true, narrow, oneLine);
        EXPECT_EQ(loose.px, 28);
        EXPECT_EQ(loose.lines, 2);
        EXPECT_EQ(fit.lines, 1);
        EXPECT_LT(fit.px, 28);
        EXPECT_GE(fit.px, 16);
        EXPECT_LE(width(fit, fit.text), narrow);
        EXPECT_EQ(d.layText("Hints", 46, true, 400, 70).px, 46) << "a text that fits keeps its size";
        const SdlDrawer::TextLayout story = d.layText(
            "Uncle on Stage: Leave the uncle alone! Scissors, a feather wand or just a poke, and he bursts into a show "
            "nobody wants to see.",
            28, false, 520, 110);
        EXPECT_LE(story.lines * media::ttf()->FontLineSkip(story.font), 110);
        for (const std::string& l : linesOf(story.text)) EXPECT_LE(width(story, l), 520) << l;
        setTextLanguage("zh");
    }
    SDL_FreeSurface(target);
}

// The day's hint box: every hint of every day, in both languages, is set in the box's own size, so the size does not
// jump from one hint to the next (a longer hint takes more lines, not a smaller face).
TEST(Drawing, EveryHintFitsTheHintBoxAtItsOwnSize) {
    if (SdlDrawer::findFont().empty() || !media::ttf()) GTEST_SKIP() << "no CJK font installed";
    const std::string root = CATDAYS_ASSET_DIR;
    const nlohmann::json shell = nlohmann::json::parse(std::ifstream(root + "/templates/dayShell.json"));
    // The text of the hint box: Canvas/tipsLayer/panel/TipsText.
    std::function<const nlohmann::json*(const nlohmann::json&, const std::vector<std::string>&, std::size_t)> child =
        [&](const nlohmann::json& o, const std::vector<std::string>& path, std::size_t i) -> const nlohmann::json* {
        if (i == path.size()) return &o;
        if (!o.contains("children")) return nullptr;
        for (const auto& c : o.at("children"))
            if (c.value("name", "") == path[i]) return child(c, path, i + 1);
        return nullptr;
    };
    const nlohmann::json* box = child(shell, {"Canvas", "tipsLayer", "panel", "TipsText"}, 0);
    ASSERT_NE(box, nullptr);
    const int w = (*box)["rect"]["size"][0], h = (*box)["rect"]["size"][1];
    int px = 0;
    for (const auto& c : (*box)["components"])
        if (c["type"] == "Text") px = c["fontSize"];
    ASSERT_GT(px, 0);
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_TRUE(target);
    {
        SdlDrawer d(target);
        int hints = 0;
        for (const char* language : {"zh", "en"}) {
            setTextLanguage(language);
            std::ifstream table(root +
                                (std::string(language) == "zh" ? "/text/textChinese.txt" : "/text/textEnglish.txt"));
            for (std::string line; std::getline(table, line);) {
                if (line.rfind("Day", 0) != 0 || line.find("Tips") != 5) continue;
                const std::string text = line.substr(line.find('=') + 1);
                EXPECT_EQ(d.layText(text, px, false, w, h).px, px) << line;
                ++hints;
            }
        }
        EXPECT_EQ(hints, 240);  // three a day, forty days, two languages
        setTextLanguage("zh");
    }
    SDL_FreeSurface(target);
}

TEST(Drawing, WideWindowsArePillarBoxedToTheGamesAspect) {
    SDL_Rect r = gameViewport(1600, 900);
    EXPECT_EQ(r.h, 900);
    EXPECT_EQ(r.w, 506);
    EXPECT_EQ(r.x, (1600 - 506) / 2);
    r = gameViewport(450, 1000);  // a tall phone keeps its whole screen
    EXPECT_EQ(r.w, 450);
    EXPECT_EQ(r.h, 1000);
}

TEST(Drawing, RealWindowUnderXvfb) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    if (SdlDrawer::findFont().empty()) GTEST_SKIP() << "no CJK font installed";
    const auto tmp = std::filesystem::temp_directory_path();
    const std::string cache = (tmp / ("catdays-draw-window-cache-" + std::to_string(::getpid()))).string();
    std::filesystem::remove_all(cache);
    // Twice: the pictures rasterised by the first run, the second reads from the disk cache (a folder of its own:
    // never the user's), and shows the very same frame.
    for (const char* run : {"cold", "warm"}) {
        SCOPED_TRACE(run);
        const std::string out = (tmp / (std::string("catdays-draw-window-") + run + ".png")).string();
        std::filesystem::remove(out);
        // Leak checking stays off for this one process: the X, D-Bus and GL libraries under a real window keep
        // allocations of their own until exit. The same drawing code runs with leak checking in the off-screen test.
        const std::string cmd = std::string("ASAN_OPTIONS=detect_leaks=0 CATDAYS_ASSETS='") + CATDAYS_TEST_ASSETS +
                                "' CATDAYS_CACHE_DIR='" + cache +
                                "' SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 1024x1024x24' '" CATDAYS_BIN
                                "' --scene draw_test --frames 10 --size 450x800 --renderer software --screenshot '" +
                                out + "' >/dev/null 2>&1";
        ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
        checkFrame(Picture(out), 450, 800);
        ASSERT_FALSE(std::filesystem::is_empty(cache));
    }
    EXPECT_TRUE(Picture((tmp / "catdays-draw-window-cold.png").string())
                    .same(Picture((tmp / "catdays-draw-window-warm.png").string())));
    std::filesystem::remove_all(cache);
}

}  // namespace
}  // namespace eng::test
