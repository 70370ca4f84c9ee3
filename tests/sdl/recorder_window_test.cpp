// Recording in a real window: the game runs in a window under Xvfb and is played with synthetic SDL mouse events
// (quick clicks that press and release within one frame, as a touchpad tap does, a slider drag, a pan, a drag from
// the bar onto the uncle). The recording, replayed headless on a copy of the same save, must reach the same scene
// and the same day results; an edited recording that goes another way must fail.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>

#include "app/day_results.h"
#include "app/recorder.h"
#include "app/scene_points.h"
#include "engine/core/log.h"
#include "engine/io/assets.h"
#include "engine/platform/sdl/sdl_backend.h"
#include "engine/runtime/engine.h"
#include "engine/scene/scene_files.h"
#include "engine/ui/controls.h"

namespace eng::test {
namespace {

namespace fs = std::filesystem;
constexpr int kWidth = 450, kHeight = 800;

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// What the game told of in its log: day results, sounds, days chosen in the menu, and the music volume set.
std::vector<std::string> events(const std::string& log) {
    std::vector<std::string> out;
    std::istringstream in(log);
    static const std::regex volume("^0\\.[0-9]+$");
    for (std::string l; std::getline(in, l);) {
        if (std::regex_match(l, volume)) l = "volume " + l.substr(0, 4);  // to the hundredth
        for (const char* kind : {"result: ", "sound: ", "clicked level is", "volume "})
            if (l.rfind(kind, 0) == 0) out.push_back(l);
    }
    // Only the volume the drag ended with counts: a replay drags in steps of its own.
    std::vector<std::string> kept;
    for (std::size_t i = 0; i < out.size(); ++i)
        if (out[i].rfind("volume ", 0) != 0 || i + 1 == out.size() || out[i + 1].rfind("volume ", 0) != 0)
            kept.push_back(out[i]);
    return kept;
}

int run(const std::string& cmd) {
    const int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string headless(const fs::path& script, const fs::path& save, const fs::path& log) {
    return std::string("CATDAYS_ASSETS='") + CATDAYS_ASSET_DIR + "' '" + CATDAYS_BIN + "' --headless --script '" +
           script.string() + "' --save-dir '" + save.string() + "' --seed 1 --log '" + log.string() + "' 2>&1";
}

// The player, in the window: SDL mouse events at the screen points of what is to be pressed.
class Player {
public:
    explicit Player(Engine& engine) : engine_(engine) {}

    void frames(int n) {
        for (int i = 0; i < n; ++i) engine_.step();
    }
    bool waitForScene(const std::string& scene) {
        for (int i = 0; i < 60 * 30 && engine_.world.activeScene() != scene; ++i) engine_.step();
        return engine_.world.activeScene() == scene;
    }
    Vec2 at(const std::string& name) {
        GameObject* g = catdays::findTappable(engine_.world, name);
        Vec2 p{-1, -1};
        if (g) catdays::screenPointOf(g, p);
        return p;
    }
    // Press and release before the frame runs: both reach the game in the same frame.
    void quickClick(Vec2 p) {
        button(SDL_MOUSEBUTTONDOWN, p);
        button(SDL_MOUSEBUTTONUP, p);
        frames(1);
    }
    void drag(Vec2 from, Vec2 to, int steps) {
        button(SDL_MOUSEBUTTONDOWN, from);
        frames(1);
        for (int i = 1; i <= steps; ++i) {
            motion(from + (to - from) * (static_cast<float>(i) / steps));
            frames(1);
        }
        button(SDL_MOUSEBUTTONUP, to);
        frames(1);
    }

private:
    // Game pixels count from the bottom-left corner; the window's points from the top-left.
    static int wx(Vec2 p) { return static_cast<int>(std::lround(p.x)); }
    static int wy(Vec2 p) { return static_cast<int>(std::lround(kHeight - p.y)); }
    void button(Uint32 type, Vec2 p) {
        SDL_Event e{};
        e.type = type;
        e.button.which = 0;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = wx(p);
        e.button.y = wy(p);
        SDL_PushEvent(&e);
    }
    void motion(Vec2 p) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.which = 0;
        e.motion.state = SDL_BUTTON_LMASK;
        e.motion.x = wx(p);
        e.motion.y = wy(p);
        SDL_PushEvent(&e);
    }
    Engine& engine_;
};

// Under Xvfb, in a process of its own: plays from the logo scene into day 2 and loses it on the uncle.
void recordInAWindow(const std::string& out, const std::string& saveDir) {
    Log::toFile(out + ".log");
    Assets::setRoot(CATDAYS_ASSET_DIR);
    SceneFiles::clearCache();
    WindowOptions wo;
    wo.width = kWidth;
    wo.height = kHeight;
    wo.renderer = "software";
    wo.vsync = false;
    std::string error;
    auto backend = SdlBackend::open(wo, error);
    ASSERT_TRUE(backend) << error;
    Engine engine(std::move(backend));
    engine.store.open(saveDir);
    catdays::Recorder rec(out);
    ASSERT_TRUE(rec.ok());
    rec.begin("00_LogoScene", engine.store.filePath());
    engine.addStage(&rec);
    catdays::watchResults();
    engine.world.requestSceneLoad("00_LogoScene");
    Player p(engine);

    ASSERT_TRUE(p.waitForScene("00_TheHelpSceneSpine"));
    p.frames(30);
    p.quickClick(p.at("btnSkip"));
    ASSERT_TRUE(p.waitForScene("01_MenuScene"));
    p.frames(40);
    // The music slider, dragged from its handle (at the right end) most of the way to the left.
    p.quickClick(p.at("btnSetting"));
    p.frames(20);
    GameObject* slider = engine.world.find("MusicSlider");
    ASSERT_NE(slider, nullptr);
    Vec2 from, to;
    ASSERT_TRUE(catdays::sliderPoint(slider->getComponent<Slider>(), 0.97f, from));
    ASSERT_TRUE(catdays::sliderPoint(slider->getComponent<Slider>(), 0.3f, to));
    p.drag(from, to, 12);
    p.frames(20);
    p.quickClick(p.at("btnBack"));
    p.frames(20);
    p.quickClick(p.at("btnStart"));
    p.frames(70);
    p.quickClick(p.at("btnChapter1"));
    p.frames(70);
    p.quickClick(p.at("LevelBtn02"));
    p.frames(10);
    p.quickClick(p.at("LevelBtn02"));
    ASSERT_TRUE(p.waitForScene("Day02"));
    p.frames(60);
    // The scissors in the room, into the bar; a pan to the uncle; the scissors dragged onto him.
    p.quickClick(p.at("Imageitem06Jiandao"));
    p.frames(40);
    p.quickClick(p.at("btnArrowright"));
    p.frames(40);
    GameObject* item = catdays::findInBar(engine.world, "Imageitem06Jiandao");
    ASSERT_NE(item, nullptr);
    Vec2 itemAt;
    catdays::screenPointOf(item, itemAt);
    p.drag(itemAt, p.at("OBJdashu"), 15);
    p.frames(200);
    EXPECT_EQ(catdays::lastResult(), "lose 2-1");
    rec.finish();
    engine.removeStage(&rec);
}

TEST(RecorderWindow, ARecordingReplaysHeadlessAndAnEditedOneDoesNot) {
    if (const char* out = std::getenv("CATDAYS_RECORD_TO")) {
        recordInAWindow(out, std::getenv("CATDAYS_RECORD_SAVE"));
        return;
    }
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    const fs::path dir = fs::temp_directory_path() / ("catdays-recorder-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // A save that has won day 1 (day 2 is open) and not yet seen the help comic.
    std::ofstream(dir / "prep.txt") << "load 00_LogoScene\nwait 0.5\nday 1\nwait 1\npan right\nwait 0.6\ntap OBJCat\n"
                                       "wait 4.5\nexpect result clear 1\n";
    ASSERT_EQ(run(headless(dir / "prep.txt", dir / "save", dir / "prep.log")), 0);

    const fs::path rec = dir / "recorded.txt";
    const std::string self = fs::read_symlink("/proc/self/exe").string();
    // Leak checking stays off under the real window (the X and GL libraries keep allocations of their own).
    const std::string cmd = "ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy CATDAYS_RECORD_TO='" + rec.string() +
                            "' CATDAYS_RECORD_SAVE='" + (dir / "save").string() +
                            "' xvfb-run -a -s '-screen 0 1024x1024x24' '" + self +
                            "' --gtest_filter=RecorderWindow.* >'" + (dir / "window.txt").string() + "' 2>&1";
    ASSERT_EQ(run(cmd), 0) << readFile(dir / "window.txt") << readFile(rec.string() + ".log");
    const std::string text = readFile(rec);

    // What the player did, as a person would write it.
    for (const char* line :
         {"load 00_LogoScene\n", "expect scene 00_TheHelpSceneSpine\ntapui btnSkip\n", "tapui btnSetting\n",
          "slide MusicSlider ", "tapui btnBack\n", "tapui btnStart\n", "tapui btnChapter1\n", "tapui LevelBtn02\n",
          "expect scene Day02\n", "tap Imageitem06Jiandao\n", "pan right\n", "drag Imageitem06Jiandao OBJdashu\n",
          "expect scene Day02\nexpect results lose 2 1\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line << " is not in:\n" << text;
    // Dragged to 0.3, give or take the pixel the mouse lands on.
    EXPECT_TRUE(std::regex_search(text, std::regex("slide MusicSlider 0\\.(29|30|31)"))) << text;
    EXPECT_NE(text.find("set pref k_ld [{\"k_lel\":\"1\",\"v_ste\":\"p\"},{\"k_lel\":\"2\",\"v_ste\":\"p\"}"),
              std::string::npos)
        << "the save as it was: " << text;

    // Replayed headless on an empty save folder (the recording brings the save it began with): the same scene and
    // results.
    EXPECT_EQ(run(headless(rec, dir / "save-replay", dir / "replay.log")), 0) << text << "\n"
                                                                              << readFile(dir / "replay.log");
    const std::vector<std::string> played = events(readFile(rec.string() + ".log"));
    EXPECT_EQ(events(readFile(dir / "replay.log")), played);
    EXPECT_TRUE(std::find(played.begin(), played.end(), "volume 0.29") != played.end() ||
                std::find(played.begin(), played.end(), "volume 0.30") != played.end() ||
                std::find(played.begin(), played.end(), "volume 0.31") != played.end());
    EXPECT_NE(std::find(played.begin(), played.end(), "result: lose 2-1"), played.end());

    // Edited so that the scissors land on nothing, or without the pan: the replay goes another way and fails.
    const std::vector<std::pair<std::string, std::string>> edits = {
        {"drag Imageitem06Jiandao OBJdashu", "dragto Imageitem06Jiandao 14.4 10"},
        {"pan right\n", ""},
    };
    for (const auto& [from, to] : edits) {
        std::string edited = text;
        edited.replace(edited.find(from), from.size(), to);
        std::ofstream(dir / "edited.txt") << edited;
        fs::remove_all(dir / "save-edited");
        EXPECT_EQ(run(headless(dir / "edited.txt", dir / "save-edited", dir / "edited.log") + " >/dev/null"), 1)
            << "edited: " << from << "\n"
            << edited;
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace eng::test
