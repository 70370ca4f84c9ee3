// The game in a real window (run under Xvfb by tests/run_in_xvfb.sh), driven by SDL events as a player's mouse and
// keyboard would send them: windows wider and taller than the game's shapes show nothing beside its area but bars,
// and a click on a bar reaches nothing; keys pan, pause, mute and toggle full screen, and a recording of play with
// keys and clicks replays. The frames it takes are left in CATDAYS_SHOT_DIR to be looked at.
#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "app/day_results.h"
#include "app/recorder.h"
#include "app/runner.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/io/assets.h"
#include "engine/platform/sdl/media_libs.h"
#include "engine/platform/sdl/sdl_backend.h"
#include "engine/render/camera.h"
#include "engine/runtime/engine.h"
#include "engine/scene/scene_files.h"
#include "engine/ui/canvas.h"
#include "game/core/language_choice.h"
#include "game/core/sound_manager.h"
#include "game/level/drop_highlight.h"
#include "game/level/image_item_package_controller.h"
#include "tests/game/core/core_fixture.h"
#include "tests/window/x_window.h"

namespace {
using namespace eng;

// Counts the pointer events that reach the game.
class PointerCount : public FrameStage {
  public:
    // Adds up over frames until a test sets seen back to 0, so a count covers everything since
    // that reset.
    void onInput(const std::vector<PointerEvent>& events) override { seen += static_cast<int>(events.size()); }
    int seen = 0;
};

// Owns one real window and the engine running in it. Tests written with TEST_P get the renderer's
// name as their parameter, and the same helpers also serve tests that name a renderer themselves.
// A test calls open(), returns if engine is still null, sets windowW and windowH, and only then
// clicks.
class WindowTest : public ::testing::TestWithParam<const char*> {
  protected:
    // GTEST_SKIP returns from this function only, not from the test that called it. With no
    // window, engine stays null, and each caller has to check for that and return.
    void open(int w, int h, const char* renderer) {
        Log::toStderr(false);
        Assets::setRoot(CATDAYS_ASSET_DIR);
        SceneFiles::clearCache();
        const auto dir = std::filesystem::temp_directory_path() / "catdays-window-test";
        std::filesystem::create_directories(dir);
        WindowOptions o;
        o.width = w, o.height = h, o.sizeGiven = true;
        o.renderer = renderer;
        o.vsync = false;
        o.stateFile = (dir / "window.json").string();
        std::string error;
        auto b = SdlBackend::open(o, error);
        if (!b) GTEST_SKIP() << "no window: " << error;
        // The plain pointer is taken before the backend moves into the engine, which owns it from
        // then on. It may be used only until TearDown.
        backend = b.get();
        engine = std::make_unique<Engine>(std::move(b));
        engine->world.setSceneLoader(&core_test::loadScene);  // the game's scenes and the test day
        // The engine is given the address of a member of this fixture, so TearDown takes the stage
        // out again before the engine goes.
        engine->addStage(&pointers);
    }
    // May run more than once in a test: some tests call it by hand to close a window early, and
    // gtest calls it again at the end. The null check makes the second call do nothing.
    void TearDown() override {
        if (engine) engine->removeStage(&pointers);
        engine.reset();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine->step();
    }
    // The load is only requested here; the three frames let it happen before the test goes on to
    // look for objects.
    void load(const std::string& scene) {
        engine->world.requestSceneLoad(scene);
        frames(3);
    }
    // SDL_PushEvent returns 1 when the event was queued, 0 when it was filtered out and a negative
    // number on error. A failed ASSERT leaves only this function, so the test is marked as failed
    // but runs on.
    static void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    // Each event gets a frame of its own, so a press and its release never share one, and a drag
    // moves one step a frame.
    void mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        // SDL_Event is a union, so the coordinates go into the member that belongs to the event's
        // type.
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x, e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x, e.button.y = y;
        }
        push(e);
        frames(1);
    }
    void click(int x, int y) {
        mouse(SDL_MOUSEBUTTONDOWN, x, y);
        mouse(SDL_MOUSEBUTTONUP, x, y);
    }
    // Only the key's symbol is filled in and no release follows. A pushed event does not change
    // what SDL_GetKeyboardState reports, so this reaches code that handles key events, not code
    // that polls held keys.
    void key(SDL_Keycode k) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = k;
        push(e);
        frames(1);
    }
    // The window point of a game-screen point (origin bottom-left of the area); the window is not scaled under Xvfb.
    SDL_Point windowPoint(Vec2 game) {
        // Works from windowW and windowH, not from the window itself, so they must match its
        // present size. The y axis is turned over: in an area that starts at y 0 and is 800 high,
        // game y 200 becomes window y 600.
        const ScreenArea a = gameArea(windowW, windowH);
        return {a.x + static_cast<int>(game.x), a.y + a.h - static_cast<int>(game.y)};
    }
    // An object under a Canvas is placed through that canvas, anything else through the main
    // camera. The point holds only for the moment of the call: after a pan, a slide or a resize it
    // has to be asked for again.
    SDL_Point windowPointOf(const std::string& path) {
        GameObject* g = engine->world.find(path);
        EXPECT_NE(g, nullptr) << path;
        // EXPECT_NE does not stop the test, so a missing object yields the point 0,0 after the
        // failure is noted.
        if (!g) return {};
        // The walk begins at the object itself and goes up, so the nearest canvas is the one used.
        for (Transform* t = g->transform(); t; t = t->parent())
            if (auto* cv = t->gameObject()->getComponent<Canvas>()) {
                cv->layout();
                Vec3 c[4];
                static_cast<RectTransform*>(g->transform())->worldCorners(c);
                // The middle of two opposite corners is the element's centre wherever its pivot
                // lies.
                return windowPoint(cv->worldToScreen((c[0] + c[2]) * 0.5f));
            }
        return windowPoint(Camera::main()->worldToScreenPoint(g->transform()->position()).xy());
    }
    // Takes objects in the room as well as UI elements, since windowPointOf handles both. The
    // click takes two frames, one for the press and one for the release.
    void clickUI(const std::string& path) {
        const SDL_Point p = windowPointOf(path);
        click(p.x, p.y);
    }
    // Returns the path so that the picture can be handed on to countPixels; a failed screenshot is
    // noted but does not stop the test.
    std::string shot(const std::string& name) {
        std::filesystem::create_directories(CATDAYS_SHOT_DIR);
        const std::string path = std::string(CATDAYS_SHOT_DIR) + "/" + name + ".png";
        EXPECT_TRUE(backend->screenshot(path)) << path;
        return path;
    }
    // False means either that there is no such object or that it or one of its parents is
    // inactive.
    bool shown(const std::string& path) {
        GameObject* g = engine->world.findAny(path);
        return g && g->activeInHierarchy();
    }

    std::unique_ptr<Engine> engine;
    SdlBackend* backend = nullptr;
    PointerCount pointers;
    // Set by hand after open() and again after a resize. windowPoint and the finger test turn
    // positions into window coordinates with them.
    int windowW = 0, windowH = 0;
};

// The PNG's pixels: how many of those outside the game's area differ from the bars' colour, and how many inside
// it are of that colour.
void countPixels(const std::string& png, const ScreenArea& area, int& strayOutside, int& barInside, int& w, int& h) {
    // The results come back through references because ASSERT needs a function that returns void.
    // If an assertion fails before they are set, they keep the values the caller gave them.
    const media::ImageLib* img = media::image();
    ASSERT_NE(img, nullptr);
    // The last argument, 1, makes the loader close the file stream itself, whether or not the load
    // succeeds.
    SDL_Surface* raw = img->Load_RW(SDL_RWFromFile(png.c_str(), "rb"), 1);
    ASSERT_NE(raw, nullptr) << png;
    // RGBA32 names the order of the bytes in memory on any machine, so bytes 0, 1 and 2 of each
    // pixel are red, green and blue whatever format the PNG was loaded in.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    w = s->w, h = s->h;
    strayOutside = barInside = 0;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            // Rows are pitch bytes apart, which can be more than four times the width, so the row
            // offset must not be worked out from w.
            const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
            const bool bar = p[0] == kBarColour.r && p[1] == kBarColour.g && p[2] == kBarColour.b;
            if (area.contains({static_cast<float>(x), static_cast<float>(y)}))
                barInside += bar;
            else
                strayOutside += !bar;
        }
    SDL_FreeSurface(s);
}

TEST_P(WindowTest, WideAndVeryTallWindowsShowOnlyTheGamesAreaAndTheirBarsTakeNoClick) {
    struct Case {
        int w, h;
        SDL_Point onBar;  // where the hidden neighbour panels would be, were they shown
    };
    // One window is too wide, with bars at the sides, and one too tall, with bars above and below.
    // The points lie in the right-hand bar and in the upper one.
    for (const Case c : {Case{1000, 500, {820, 200}}, Case{360, 1000, {180, 40}}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        // Closes the window of the case before; in the first round there is none and this does
        // nothing.
        TearDown();
        open(c.w, c.h, GetParam());
        if (!engine) return;
        windowW = c.w, windowH = c.h;
        load("00_LogoScene");
        load("01_MenuScene");
        frames(5);
        const ScreenArea a = gameArea(c.w, c.h);
        // The game is told the size of its area, not of the whole window, while the picture
        // checked below covers the window with its bars.
        EXPECT_EQ(backend->screenSize().x, a.w);
        EXPECT_EQ(backend->screenSize().y, a.h);
        int stray = 0, barInside = 0, pw = 0, ph = 0;
        countPixels(shot(std::string("menu_") + GetParam() + "_" + std::to_string(c.w) + "x" + std::to_string(c.h)), a,
                    stray, barInside, pw, ph);
        EXPECT_EQ(pw, c.w);
        EXPECT_EQ(ph, c.h);
        EXPECT_EQ(stray, 0) << "pixels beside the game's area that are not bars";
        // Drawn art may hold a few pixels of the bars' colour, so up to one in a hundred is let
        // through; an area left undrawn in that colour would go far over.
        EXPECT_LT(barInside, a.w * a.h / 100) << "the game's area is drawn";

        // Kept to compare with after the click: had the press reached a button that slides the
        // layers, 70 frames would have moved this one.
        const Vec3 select = engine->world.find("Canvas/MenuScene/SelectLayer")->transform()->position();
        pointers.seen = 0;
        mouse(SDL_MOUSEMOTION, c.onBar.x, c.onBar.y);
        click(c.onBar.x, c.onBar.y);
        frames(70);
        EXPECT_EQ(pointers.seen, 0);
        EXPECT_EQ(engine->world.find("Canvas/MenuScene/SelectLayer")->transform()->position(), select);
        // The same click inside the area does reach the game.
        clickUI("Canvas/MenuScene/MainLayer/btnStart");
        // Counting began at 0 and the bar added nothing, so these two are the press and the
        // release of this click.
        EXPECT_EQ(pointers.seen, 2);
    }
}

// The parameter becomes part of the test's name, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Window, WindowTest, ::testing::Values("software", "opengl"),
                         [](const auto& info) { return std::string(info.param); });

// A suite of its own for tests that run once with the renderer they name, not once for each
// parameter. GetParam() has no value in them.
class WindowPlay : public WindowTest {};

TEST_F(WindowPlay, KeysPanPauseMuteAndGoFullScreen) {
    open(450, 800, "software");
    if (!engine) return;
    windowW = 450, windowH = 800;
    load("00_LogoScene");  // the managers, the keys' among them
    load("test_day");
    const std::string recorded = (std::filesystem::temp_directory_path() / "catdays-window-keys.txt").string();
    auto recorder = std::make_unique<catdays::Recorder>(recorded);
    engine->addStage(recorder.get());
    Transform* cam = engine->world.find("Main Camera")->transform();
    key(SDLK_RIGHT);
    frames(40);
    // An exact comparison of floats: the pan must end on its target, not merely close to it,
    // within these 40 frames.
    EXPECT_EQ(cam->position().x, 14.4f);
    key(SDLK_LEFT);
    frames(40);
    EXPECT_EQ(cam->position().x, 0.0f);

    key(SDLK_ESCAPE);
    EXPECT_TRUE(shown("Main Camera/Canvas/pauseLayer"));
    EXPECT_FALSE(engine->quitRequested());  // Escape no longer ends the game
    shot("day_paused");
    key(SDLK_ESCAPE);
    EXPECT_FALSE(shown("Main Camera/Canvas/pauseLayer"));
    // The engine holds only a pointer to the recorder, so the stage is removed before the recorder
    // is destroyed. The file is read after both.
    engine->removeStage(recorder.get());
    recorder.reset();
    // A recording of this play replays it with the taps the keys stood for.
    std::ifstream in(recorded);
    std::stringstream text;
    text << in.rdbuf();
    for (const char* want : {"pan right\n", "pan left\n", "tapui Main Camera/Canvas/TopBar/btnPause\n",
                             "tapui Main Camera/Canvas/pauseLayer/panel/btnOk\n"})
        EXPECT_NE(text.str().find(want), std::string::npos) << want << " in:\n" << text.str();
    std::vector<catdays::ScriptLine> lines;
    std::string error;
    // The recording must also be a script the parser accepts; it is not played in this test.
    EXPECT_TRUE(catdays::parseScript(text.str(), lines, error)) << error;

    key(SDLK_m);
    EXPECT_TRUE(AudioSource::muted());
    // The choice is written to the save as well as applied to the sound.
    EXPECT_EQ(engine->store.getInt(SoundManager::kMutedKey), 1);
    key(SDLK_m);
    EXPECT_FALSE(AudioSource::muted());

    EXPECT_FALSE(backend->fullscreen());
    key(SDLK_F11);
    frames(3);
    EXPECT_TRUE(backend->fullscreen());
    // Without a window manager too, the window covers the screen and shows the game at once, not a blank window.
    int w = 0, h = 0, stray = 0, barInside = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(backend->window(), &w, &h);
    SDL_Rect display;
    ASSERT_EQ(SDL_GetDisplayBounds(0, &display), 0);
    EXPECT_EQ(w, display.w);
    EXPECT_EQ(h, display.h);
    // A second measurement by way of xWindowSize, so the test does not rest on SDL_GetWindowSize
    // alone.
    const SDL_Point real = xWindowSize(backend->window());
    EXPECT_EQ(real.x, display.w);
    EXPECT_EQ(real.y, display.h);
    // The area comes from the measured w and h, since windowW and windowH still hold 450 and 800
    // here.
    countPixels(shot("day_full_screen"), gameArea(w, h), stray, barInside, pw, ph);
    EXPECT_EQ(pw, w);
    EXPECT_EQ(ph, h);
    EXPECT_EQ(stray, 0) << "pixels beside the game's area that are not bars";
    EXPECT_LT(barInside, w * h / 100) << "the game's area is drawn";
    key(SDLK_F11);
    frames(3);
    EXPECT_FALSE(backend->fullscreen());
    const SDL_Point back = xWindowSize(backend->window());
    EXPECT_EQ(back.x, 450);
    EXPECT_EQ(back.y, 800);
}

TEST_F(WindowPlay, ADraggedItemRingsItsTargetAndTheSettingsAndALockedDayAnswer) {
    open(450, 800, "software");
    if (!engine) return;
    windowW = 450, windowH = 800;
    load("00_LogoScene");
    load("test_day");
    GameObject* bar = engine->world.find("Main Camera/Canvas/GameMenu/ImageItemPackage");
    ASSERT_NE(bar, nullptr);
    std::string item;
    // Takes the name of the last active child, as the loop does not stop at the first. With no
    // active child the name stays empty and the test ends below.
    for (Transform* c : bar->transform()->children())
        if (c->gameObject()->activeSelf()) item = c->gameObject()->name;
    ASSERT_FALSE(item.empty());
    const SDL_Point from = windowPointOf("Main Camera/Canvas/GameMenu/ImageItemPackage/" + item);
    const SDL_Point to = windowPointOf("OBJCat");
    mouse(SDL_MOUSEBUTTONDOWN, from.x, from.y);
    // Multiplying before dividing keeps the whole-number steps even and ends exactly on the
    // target. From x 100 to 400, step 1 gives 100 + 300 * 1 / 15 = 120 and step 15 gives 400;
    // dividing i by 15 first would give 0 until the last step.
    for (int i = 1; i <= 15; ++i)
        mouse(SDL_MOUSEMOTION, from.x + (to.x - from.x) * i / 15, from.y + (to.y - from.y) * i / 15);
    frames(2);
    ASSERT_NE(DropHighlight::ringed(), nullptr);
    EXPECT_EQ(DropHighlight::ringed()->name, "OBJCat");
    shot("drop_ring");
    mouse(SDL_MOUSEBUTTONUP, to.x, to.y);
    // The frame that handles the release has already run inside mouse(), so the ring must be gone
    // at once.
    EXPECT_EQ(DropHighlight::ringed(), nullptr);

    load("00_LogoScene");
    load("01_MenuScene");
    clickUI("Canvas/MenuScene/MainLayer/btnSetting");
    frames(5);
    ASSERT_TRUE(shown("Canvas/MenuScene/SettingLayer"));
    shot("settings");
    key(SDLK_ESCAPE);
    EXPECT_FALSE(shown("Canvas/MenuScene/SettingLayer"));
    // Escape closed the settings and did nothing more: the same key press must not also bring up
    // the quit question.
    EXPECT_FALSE(shown("Canvas/MenuScene/QuitLayer"));
    clickUI("Canvas/MenuScene/MainLayer/btnStart");
    EXPECT_FALSE(shown("Canvas/MenuScene/QuitLayer"));
    frames(70);
    clickUI("Canvas/MenuScene/SelectLayer/PanelButtonChapter03/btnChapter1");
    frames(70);
    clickUI("LevelBtn04");
    // Only a few frames, because the sound has to be still playing when it is checked.
    frames(6);
    EXPECT_TRUE(SoundManager::instance->effectLocked->isPlaying());
    shot("locked_day");
    // Escape goes back as the back button does, and asks before quitting only on the front layer.
    for (int back = 0; back < 2; ++back) {
        key(SDLK_ESCAPE);
        frames(70);
        EXPECT_FALSE(shown("Canvas/MenuScene/QuitLayer"));
    }
    key(SDLK_ESCAPE);
    EXPECT_TRUE(shown("Canvas/MenuScene/QuitLayer"));
    shot("quit_question");
}

TEST_F(WindowPlay, TheMenuLaysItselfOutAgainWhenTheWindowIsResized) {
    // Where a UI element's centre lies across the game's area (0 its left edge, 1 its right), to the pixel.
    const auto across = [&](const std::string& path) {
        const ScreenArea a = gameArea(windowW, windowH);
        return static_cast<float>(windowPointOf(path).x - a.x) / static_cast<float>(a.w);
    };
    open(450, 800, "software");
    if (!engine) return;
    windowW = 450, windowH = 800;
    load("00_LogoScene");
    load("01_MenuScene");
    clickUI("Canvas/MenuScene/MainLayer/btnStart");
    frames(30);
    SDL_SetWindowSize(backend->window(), 450, 1050);  // while the layers slide
    // The helpers do not ask the window for its size, so these have to follow the resize before
    // the next point is worked out.
    windowW = 450, windowH = 1050;
    frames(40);
    EXPECT_EQ(backend->screenSize().y, 1050);
    EXPECT_NEAR(across("Canvas/MenuScene/SelectLayer/PanelButtonChapter03"), 0.5, 0.005);
    shot("menu_resized_chapters");
    clickUI("Canvas/MenuScene/SelectLayer/btnTop");
    frames(70);
    EXPECT_NEAR(across("Canvas/MenuScene/MainLayer"), 0.5, 0.005);
    EXPECT_LT(across("Canvas/MenuScene/MainLayer/btnAbout"), 0.95);
    shot("menu_resized");
}

TEST_F(WindowPlay, TheCLocalesStartInEnglish) {
    open(450, 800, "software");
    if (!engine) return;
    // These variables can override LANG, so one set in the environment of the test run would hide
    // the values tried below.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"}) unsetenv(var);
    struct Case {
        const char* lang;
        const char* spoken;
    };
    // Besides the C locales there is one language expected as itself, zh, and one, de, for which
    // English is expected instead.
    for (const Case c : {Case{"C", "en"}, Case{"C.UTF-8", "en"}, Case{"POSIX", "en"}, Case{"", "en"},
                         Case{"zh_CN.UTF-8", "zh"}, Case{"de_DE.UTF-8", "en"}}) {
        SCOPED_TRACE(c.lang);
        setenv("LANG", c.lang, 1);
        EXPECT_EQ(LanguageChoice::choose("", backend->preferredLanguages()), c.spoken);
    }
    unsetenv("LANG");
}

// Under a window manager that frames its windows, the game comes back where it was, launch after launch: the
// window's own area does not creep down by the height of the title bar.
TEST(WindowManager, TheWindowComesBackWhereItWasLaunchAfterLaunch) {
    if (std::system("command -v openbox >/dev/null 2>&1") != 0) GTEST_SKIP() << "openbox is not installed";
    const auto dir = std::filesystem::temp_directory_path() / ("catdays-window-place-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string ready = (dir / "wm-ready").string();
    // The child becomes the window manager, and openbox runs the startup command once it is up.
    // The file made by touch is the signal that the parent waits for.
    const pid_t wm = fork();
    if (wm == 0) {
        execlp("openbox", "openbox", "--startup", ("touch " + ready).c_str(), static_cast<char*>(nullptr));
        // Reached only if execlp failed. _exit ends the child without running the exit handlers or
        // flushing the buffers it shares with the test process by the fork.
        _exit(127);
    }
    ASSERT_GT(wm, 0);
    // Waits at most 100 times 50 ms, about 5 seconds.
    for (int i = 0; i < 100 && !std::filesystem::exists(ready); ++i) SDL_Delay(50);
    ASSERT_TRUE(std::filesystem::exists(ready)) << "openbox did not start";
    std::vector<std::string> places;
    // All three launches share one save folder, so each later one starts with the window.json left
    // by the launch before.
    for (int launch = 0; launch < 3; ++launch) {
        const std::string cmd = "CATDAYS_ASSETS='" CATDAYS_ASSET_DIR "' '" CATDAYS_BIN
                                "' --scene 01_MenuScene --frames 20 "
                                "--renderer software --save-dir '" +
                                dir.string() + "' >/dev/null 2>&1";
        ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
        const WindowState state = WindowState::read((dir / "window.json").string());
        ASSERT_TRUE(state.place.has_value());
        places.push_back(std::to_string(state.place->x) + "," + std::to_string(state.place->y));
    }
    kill(wm, SIGTERM);
    // Collects the ended child, so that no zombie process stays behind while the other tests run.
    waitpid(wm, nullptr, 0);
    std::filesystem::remove_all(dir);
    EXPECT_EQ(places[1], places[0]);
    EXPECT_EQ(places[2], places[0]);
}

// The menu, the level selection, a day and its overlays, played with keys and clicks while recording: the
// recording, replayed headless on the save the play started from, goes the same way (the replay checks the scene
// before every press and key, and the day's result at the end).
TEST_F(WindowPlay, ARecordingOfTheMenusADayAndItsOverlaysWithKeysAndClicksReplays) {
    open(450, 800, "software");
    if (!engine) return;
    windowW = 450, windowH = 800;
    const auto dir = std::filesystem::temp_directory_path() / ("catdays-window-record-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    ASSERT_TRUE(engine->store.open(dir.string()));
    // The same seed is set again before the replay, so that both runs draw the same random
    // numbers.
    Random::seed(1);
    load("00_LogoScene");
    engine->store.setString("m_ManHuaspine00", "r");  // the help comic seen,
    engine->store.setString("m_ManHuaspine01", "r");  // and the first chapter's: day 1 starts at once
    frames(1);
    const std::string recorded = (dir / "recorded.txt").string();
    {
        catdays::Recorder recorder(recorded);
        // Comes after the comics are marked as seen, because the recording takes along the save as
        // it stands when recording begins.
        recorder.begin("01_MenuScene", engine->store.filePath());
        engine->addStage(&recorder);
        load("01_MenuScene");
        frames(30);
        key(SDLK_ESCAPE);  // the quit question
        frames(20);
        key(SDLK_ESCAPE);  // and its answer, no
        frames(20);
        clickUI("Canvas/MenuScene/MainLayer/btnStart");
        frames(70);
        clickUI("Canvas/MenuScene/SelectLayer/PanelButtonChapter03/btnChapter1");
        frames(70);
        // The first click may only select the day and the second start it. The scene is checked
        // before each, since the button is not to be looked for once the day has begun.
        for (int i = 0; i < 2 && engine->world.activeScene() == "01_MenuScene"; ++i) {
            clickUI("LevelBtn01");
            frames(30);
        }
        frames(200);
        EXPECT_EQ(engine->world.activeScene(), "Day01");
        key(SDLK_RIGHT);
        frames(40);
        key(SDLK_m);
        frames(10);
        key(SDLK_m);
        key(SDLK_ESCAPE);  // the pause overlay
        frames(20);
        EXPECT_TRUE(shown("Main Camera/Canvas/pauseLayer"));
        key(SDLK_ESCAPE);
        frames(20);
        clickUI("OBJCat");
        frames(300);
        EXPECT_TRUE(shown("Main Camera/Canvas/gameClearLayer"));
        recorder.finish();
        engine->removeStage(&recorder);
    }
    // Closes the window and its engine before a second engine is made for the replay. The recorder
    // has already been destroyed at the end of its block.
    TearDown();
    std::ifstream in(recorded);
    std::stringstream text;
    text << in.rdbuf();
    for (const char* want :
         {"key escape\n", "key m\n", "pan right\n", "expect scene Day01\n", "expect results clear 1\n"})
        EXPECT_NE(text.str().find(want), std::string::npos) << want << " in:\n" << text.str();

    auto b = std::make_unique<OffscreenBackend>(Vec2{450, 800});
    // The runner needs the backend as well as the engine, so a reference is kept before ownership
    // moves.
    OffscreenBackend& offscreen = *b;
    Engine replay(std::move(b));
    // The same loader as open() sets, so both runs build their scenes in the same way.
    replay.world.setSceneLoader(&core_test::loadScene);
    catdays::watchResults();
    Random::seed(1);
    replay.world.requestSceneLoad("00_LogoScene");
    // Three frames, as in load(), so the logo scene is in place before the script starts.
    for (int i = 0; i < 3; ++i) replay.step();
    std::vector<catdays::ScriptLine> lines;
    std::string error;
    ASSERT_TRUE(catdays::parseScript(text.str(), lines, error)) << error;
    catdays::ScriptRunner runner(replay, offscreen);
    // Whatever the runner writes to stderr is caught, so that it can be shown in the message if
    // the replay fails.
    testing::internal::CaptureStderr();
    const int rc = runner.run(lines, "recorded.txt");
    const std::string failure = testing::internal::GetCapturedStderr();
    EXPECT_EQ(rc, 0) << failure << "in:\n" << text.str();
    std::filesystem::remove_all(dir);
}

TEST_F(WindowPlay, ADayPlayedInTheWindowPrintsNoDebugLine) {
    open(450, 800, "software");
    if (!engine) return;
    windowW = 450, windowH = 800;
    const std::size_t since = Log::nextIndex();
    // open() switched this output off. It is on while stderr is captured, so a debug line let
    // through to the terminal would be caught.
    Log::toStderr(true);
    testing::internal::CaptureStderr();
    load("Day01");
    frames(30);
    key(SDLK_RIGHT);
    frames(40);
    const SDL_Point cat = windowPointOf("OBJCat");
    click(cat.x, cat.y);
    frames(300);
    const std::string terminal = testing::internal::GetCapturedStderr();
    Log::toStderr(false);
    // The day was won and the log did receive its lines, so the empty terminal checked below does
    // not come from nothing having been logged.
    EXPECT_TRUE(Log::containsSince(since, "result: clear 1"));
    EXPECT_TRUE(Log::containsSince(since, "OBJCat"));
    EXPECT_EQ(terminal, "") << terminal;
}

// A touchscreen's finger taps things in the room as the mouse does: the first finger down is the game's first
// pointer, and a second finger beside it takes the next.
TEST_F(WindowPlay, AFingerOnATouchscreenTapsTheCat) {
    open(450, 800, "software");
    if (!engine) return;
    windowW = 450, windowH = 800;
    load("Day01");
    frames(30);
    key(SDLK_RIGHT);
    frames(40);
    const std::size_t since = Log::nextIndex();
    const SDL_Point cat = windowPointOf("OBJCat");
    // Finger positions are fractions of the window, not pixels: x 225 in a window 450 wide is sent
    // as 0.5. The press and the release carry the same finger id, which marks them as one touch.
    auto finger = [&](Uint32 type, SDL_FingerID id, SDL_Point p) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = static_cast<float>(p.x) / static_cast<float>(windowW);
        e.tfinger.y = static_cast<float>(p.y) / static_cast<float>(windowH);
        push(e);
        frames(1);
    };
    finger(SDL_FINGERDOWN, 77, cat);
    finger(SDL_FINGERUP, 77, cat);
    frames(300);
    EXPECT_TRUE(Log::containsSince(since, "result: clear 1"));
}

}  // namespace
