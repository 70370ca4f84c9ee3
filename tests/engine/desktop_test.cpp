// What a desktop window asks of the engine beyond a phone's screen: the game's area in windows of any shape and the
// bars beside it that take no input, the choice of drawing by the display's OpenGL, what the window remembers, the
// log's levels and its file, and the player's sound settings over every audio source.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/io/assets.h"
#include "engine/platform/pointer_gate.h"
#include "engine/platform/renderer_rule.h"
#include "engine/platform/window_state.h"
#include "engine/render/camera.h"
#include "tests/support/test_engine.h"

namespace eng::test {
namespace {

TEST(GameArea, FillsWindowsBetweenTheReferenceScreenAndTheTallestPhoneAndBoxesTheRest) {
    struct Case {
        int w, h;
        ScreenArea want;
    };
    const Case cases[] = {
        {450, 800, {0, 0, 450, 800}},                                     // 9:16, the reference shape
        {720, 1280, {0, 0, 720, 1280}},  {510, 1000, {0, 0, 510, 1000}},  // a tall phone: as that phone shows it
        {450, 1050, {0, 0, 450, 1050}},                                   // 9:21, the tallest phone
        {1000, 500, {359, 0, 281, 500}},                                  // wider than 9:16: bars left and right
        {1600, 900, {547, 0, 506, 900}}, {360, 1000, {0, 80, 360, 840}},  // taller than 9:21: bars above and below
        {300, 1001, {0, 150, 300, 700}}, {0, 500, {0, 0, 1, 1}},          // a window without pixels yet
    };
    for (const Case& c : cases) EXPECT_EQ(gameArea(c.w, c.h), c.want) << c.w << "x" << c.h;
}

TEST(PointerGate, BarsTakeNoPressButAHeldPressMayLeaveTheAreaAndEndThere) {
    const ScreenArea area{100, 0, 200, 400};  // a 400 × 400 window with 100-pixel bars
    using K = PointerEvent::Kind;
    struct Step {
        K kind;
        int id;
        Vec2 window;
        bool passes;
        Vec2 game;  // where it reaches the game (origin bottom-left of the area)
    };
    const Step steps[] = {
        {K::Move, 0, {50, 200}, false, {}},  // hovering over a bar
        {K::Down, 0, {50, 200}, false, {}},  // a press on a bar reaches nothing
        {K::Move, 0, {60, 210}, false, {}},  // nor does its drag
        {K::Up, 0, {150, 200}, false, {}},   // nor its release inside the area
        {K::Move, 0, {150, 100}, true, {50, 300}},
        {K::Down, 0, {150, 100}, true, {50, 300}},
        {K::Move, 0, {390, 100}, true, {199, 300}},  // held: kept at the area's right edge
        {K::Up, 0, {390, -20}, true, {199, 400}},    // released on the bar: at the edge, so the drag ends
        {K::Move, 0, {390, 100}, false, {}},
        {K::Down, 1, {120, 399}, true, {20, 1}},  // a second finger, on its own
        {K::Up, 1, {120, 399}, true, {20, 1}},
    };
    PointerGate gate;
    for (const Step& s : steps) {
        PointerEvent out{K::Move, -1, {}};
        const bool passed = gate.pass(s.kind, s.id, s.window, area, out);
        EXPECT_EQ(passed, s.passes) << s.window.x << "," << s.window.y;
        if (!passed || !s.passes) continue;
        EXPECT_EQ(out.kind, s.kind);
        EXPECT_EQ(out.id, s.id);
        EXPECT_FLOAT_EQ(out.pos.x, s.game.x);
        EXPECT_FLOAT_EQ(out.pos.y, s.game.y);
    }
}

TEST(RendererRule, SoftwareRasterisersAreToldFromGpusByTheirNames) {
    const std::pair<const char*, bool> names[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},  // Mesa's swrast
        {"Mesa X11 swrast", true},
        {"zink (llvmpipe (LLVM 15.0.7, 256 bits))", true},
        {"D3D12 (Microsoft Basic Render Driver)", true},
        {"GDI Generic", true},
        {"Apple Software Renderer", true},
        {"Google SwiftShader", true},
        {"", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
        {"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
        {"Apple M1", false},
        {"virgl (Intel(R) Iris(R) Xe Graphics)", false},
        {"SVGA3D; build: RELEASE;  LLVM;", false},
        {"D3D12 (NVIDIA GeForce GTX 1650)", false},
    };
    for (const auto& [name, software] : names) EXPECT_EQ(isSoftwareRasteriser(name), software) << name;
}

TEST(RendererRule, TheCommandLineDecidesElseTheDisplaysOpenGl) {
    EXPECT_EQ(chooseRenderer("opengl", "llvmpipe", true).driver, "opengl");
    EXPECT_EQ(chooseRenderer("software", "NVIDIA GeForce", true).driver, "software");
    EXPECT_EQ(chooseRenderer("", "llvmpipe (LLVM 15.0.6, 256 bits)", true).driver, "software");
    EXPECT_EQ(chooseRenderer("", "NVIDIA GeForce RTX 3060/PCIe/SSE2", true).driver, "");  // SDL's accelerated one
    EXPECT_EQ(chooseRenderer("", "", true).driver, "software");                           // no OpenGL at all
    EXPECT_EQ(chooseRenderer("", "", false).driver, "software");  // a probe that crashed or hung
    const RendererChoice c = chooseRenderer("", "llvmpipe (LLVM 15.0.6, 256 bits)", true);
    EXPECT_NE(c.why.find("llvmpipe"), std::string::npos) << c.why;
}

class WindowStateTest : public EngineTest {};

TEST_F(WindowStateTest, RemembersThePlaceAndTheDisplaysOpenGlAndShrugsOffABadFile) {
    const std::string file = tempDir("window") + "/window.json";
    WindowState s;
    s.place = WindowState::Place{40, 60, 500, 900};
    s.fullscreen = true;
    s.rememberGl("DISPLAY=:0", "Mesa Intel(R) UHD Graphics 620", 1000);
    ASSERT_TRUE(s.write(file));
    const WindowState back = WindowState::read(file);
    ASSERT_TRUE(back.place.has_value());
    EXPECT_EQ(back.place->x, 40);
    EXPECT_EQ(back.place->h, 900);
    EXPECT_TRUE(back.fullscreen);
    ASSERT_NE(back.glFor("DISPLAY=:0", 2000, 5000), nullptr);
    EXPECT_EQ(back.glFor("DISPLAY=:0", 2000, 5000)->renderer, "Mesa Intel(R) UHD Graphics 620");
    EXPECT_EQ(back.glFor("DISPLAY=:0", 9000, 5000), nullptr);  // too old: asked again
    EXPECT_EQ(back.glFor("DISPLAY=:1", 2000, 5000), nullptr);  // another display

    // Many displays: the oldest answers go.
    WindowState many;
    for (int i = 0; i < 20; ++i) many.rememberGl("d" + std::to_string(i), "x", i);
    EXPECT_LE(many.gl.size(), 8u);
    EXPECT_NE(many.glFor("d19", 19, 100), nullptr);
    EXPECT_EQ(many.glFor("d0", 19, 100), nullptr);

    for (const char* junk : {"", "not json", "[1, 2]", R"({"window": {"x": "a", "y": 1, "w": 2, "h": 3}})",
                             R"({"window": {"x": 0, "y": 0, "w": -5, "h": 100000000}, "gl": {"k": 3}})"}) {
        std::ofstream(file, std::ios::trunc) << junk;
        const WindowState bad = WindowState::read(file);
        EXPECT_FALSE(bad.place.has_value()) << junk;
        EXPECT_TRUE(bad.gl.empty()) << junk;
    }
    EXPECT_FALSE(WindowState::read(file + ".missing").place.has_value());
}

class LogTest : public EngineTest {
  protected:
    void TearDown() override {
        Log::closeFile();
        Log::setTerminalLevel(LogLevel::Info);
        Log::toStderr(false);
        EngineTest::TearDown();
    }
    static std::string readAll(const std::string& path) {
        std::ifstream in(path);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

TEST_F(LogTest, TheTerminalShowsWarningsAndPlayerLinesAndTheFileHoldsEverything) {
    const std::string file = tempDir("log") + "/catdays.log";
    log("before the file");
    ASSERT_TRUE(Log::toFile(file, 0, true));
    Log::toStderr(true);
    testing::internal::CaptureStderr();
    log("a debug line");
    logInfo("the game runs silent");
    logWarning("picture missing: x.svg");
    logError("it broke");
    const std::string terminal = testing::internal::GetCapturedStderr();
    EXPECT_EQ(terminal,
              "catdays: the game runs silent\ncatdays: warning: picture missing: x.svg\n"
              "catdays: error: it broke\n");
    const std::string text = readAll(file);
    for (const char* line : {"before the file\n", "a debug line\n", "the game runs silent\n", "it broke\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;

    Log::setTerminalLevel(LogLevel::Debug);  // --verbose
    testing::internal::CaptureStderr();
    log("now shown");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "catdays: now shown\n");
}

TEST_F(LogTest, AFileWithALimitIsSetAsideWhenFullSoTheTwoStaySmall) {
    const std::string dir = tempDir("log");
    const std::string file = dir + "/catdays.log";
    constexpr std::size_t kLimit = 100000;
    ASSERT_TRUE(Log::toFile(file, kLimit));
    const std::string line(99, 'x');  // 100 bytes with its newline: the flood a full disk once wrote
    for (int i = 0; i < 48000; ++i) log(line);
    Log::closeFile();
    const auto size = std::filesystem::file_size(file), old = std::filesystem::file_size(file + ".old");
    EXPECT_LE(size, kLimit);
    EXPECT_LE(old, kLimit);
    EXPECT_GT(size + old, kLimit);
    // A new run on a file past half its limit starts a fresh one.
    std::ofstream(file, std::ios::trunc) << std::string(60000, 'y') << "\n";
    ASSERT_TRUE(Log::toFile(file, kLimit));
    log("first of this run");
    Log::closeFile();
    EXPECT_EQ(readAll(file), "first of this run\n");
}

class SoundMixTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Assets::setRoot(CATDAYS_TEST_ASSETS);
    }
    AudioSource* source(const char* name, bool music) {
        auto* s = engine->world.create(name)->addComponent<AudioSource>();
        s->clip = "click";
        s->music = music;
        s->loop = true;
        return s;
    }
    float heard(AudioSource* s) { return static_cast<HeadlessAudio&>(backend().audio()).volume(voice(s)); }
    // Voices are numbered in the order sources start to play.
    int voice(AudioSource* s) { return s == music_ ? 0 : 1; }
    AudioSource* music_ = nullptr;
};

TEST_F(SoundMixTest, TheEffectsVolumeLeavesTheMusicAndTheMuteSilencesAllAtOnce) {
    music_ = source("music", true);
    AudioSource* effect = source("bark", false);
    music_->setVolume(0.5f);
    music_->play();
    effect->play();
    EXPECT_FLOAT_EQ(heard(music_), 0.5f);
    EXPECT_FLOAT_EQ(heard(effect), 1.0f);
    AudioSource::setEffectsVolume(0.4f);
    EXPECT_FLOAT_EQ(heard(music_), 0.5f);
    EXPECT_FLOAT_EQ(heard(effect), 0.4f);  // a sound already playing follows at once
    AudioSource::setMuted(true);
    EXPECT_FLOAT_EQ(heard(music_), 0.0f);
    EXPECT_FLOAT_EQ(heard(effect), 0.0f);
    music_->setVolume(0.8f);  // set while muted: heard once the mute ends
    EXPECT_FLOAT_EQ(heard(music_), 0.0f);
    AudioSource::setMuted(false);
    EXPECT_FLOAT_EQ(heard(music_), 0.8f);
    EXPECT_FLOAT_EQ(heard(effect), 0.4f);
    EXPECT_FLOAT_EQ(effect->volume, 1.0f);  // the source's own volume is its own
}

}  // namespace
}  // namespace eng::test
