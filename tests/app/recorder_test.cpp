// The recorder against the runner, headless: what a player does with the pointer comes out as a play script that,
// replayed on a fresh engine, does the same things to the scene.
#include "app/recorder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/runner.h"
#include "app/scene_points.h"
#include "engine/core/log.h"
#include "engine/io/assets.h"
#include "engine/platform/sdl/sdl_backend.h"
#include "engine/render/camera.h"
#include "engine/runtime/engine.h"
#include "engine/scene/scene_files.h"
#include "engine/ui/controls.h"

namespace eng::test {
namespace {

using Kind = PointerEvent::Kind;

// What the test scene's components say reached them (clicks, taps, floor presses, drag ends), in order.
std::vector<std::string> reactions(std::size_t since) {
    std::vector<std::string> out;
    std::size_t index = Log::firstIndex();
    for (const std::string& l : Log::lines())
        if (index++ >= since)
            for (const char* kind : {"clicked ", "tapped ", "press at ", "drag ends at ", "result: "})
                if (l.rfind(kind, 0) == 0) out.push_back(l);
    return out;
}

class RecorderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::toStderr(false);
        Assets::setRoot(CATDAYS_TEST_ASSETS);
        SceneFiles::clearCache();
        path = (std::filesystem::temp_directory_path() / ("catdays-recorded-" + std::to_string(getpid()) + ".txt"))
                   .string();
    }
    void TearDown() override { std::filesystem::remove(path); }
    std::string path;
};

TEST_F(RecorderTest, AReplayDoesWhatThePlayerDid) {
    std::vector<std::string> played;
    float volume = 0;
    {
        auto b = std::make_unique<OffscreenBackend>(Vec2{450, 800});
        OffscreenBackend& backend = *b;
        Engine engine(std::move(b));
        catdays::watchResults();
        catdays::Recorder rec(path);
        ASSERT_TRUE(rec.ok());
        rec.begin("runner_test", "");
        engine.addStage(&rec);
        engine.world.requestSceneLoad("runner_test");
        const std::size_t mark = Log::nextIndex();
        auto step = [&](int n) {
            for (int i = 0; i < n; ++i) engine.step();
        };
        auto world = [&](float x, float y) { return Camera::main()->worldToScreenPoint({x, y, 0}).xy(); };
        auto ui = [&](const char* name) {
            Vec2 p;
            catdays::screenPointOf(engine.world.find(name), p);
            return p;
        };
        auto press = [&](Vec2 from, Vec2 to, int moves, int hold) {
            backend.queue({Kind::Down, 0, from});
            step(1);
            for (int i = 1; i <= moves; ++i) {
                backend.queue({Kind::Move, 0, from + (to - from) * (static_cast<float>(i) / moves)});
                step(1);
            }
            step(hold);
            backend.queue({Kind::Up, 0, to});
            step(1);
        };
        step(30);
        // A quick click (press and release in one frame) that opens a cover over the whole screen: it is the
        // button's click, not a click on the cover that was not there when the player pressed.
        backend.queue({Kind::Down, 0, ui("Open") + Vec2{20, 5}});
        backend.queue({Kind::Up, 0, ui("Open") + Vec2{20, 5}});
        step(20);
        backend.queue({Kind::Down, 0, {40, 40}});
        backend.queue({Kind::Up, 0, {40, 40}});
        step(20);
        press(world(2.3f, 3.4f), world(2.3f, 3.4f), 0, 12);  // a long press on the cat, off its centre
        step(7);
        press(world(5, -8), world(5, -8), 0, 0);  // the bare floor
        step(9);
        press(ui("Open"), ui("Title"), 4, 0);  // pressed on the button, released elsewhere: no click
        step(9);
        GameObject* slider = engine.world.find("Volume");
        Vec2 from, to;
        catdays::sliderPoint(slider->getComponent<Slider>(), 0.5f, from);
        catdays::sliderPoint(slider->getComponent<Slider>(), 0.8f, to);
        press(from, to + Vec2{0, 3}, 5, 3);
        step(11);
        GameObject* item = catdays::findInBar(engine.world, "Imageitem06Jiandao");
        Vec2 bar;
        catdays::screenPointOf(item, bar);
        press(bar, world(-3.4f, -4.2f), 8, 2);  // onto the uncle, off his centre
        step(13);
        press(bar, world(3, -2), 6, 0);  // onto the bare floor
        step(17);
        press(world(-2.8f, 3.1f), world(-2.8f, 3.1f), 0, 0);  // the blob: a day result
        step(5);
        played = reactions(mark);
        volume = slider->getComponent<Slider>()->value();
        rec.finish();
        engine.removeStage(&rec);
    }
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string text = ss.str();
    for (const char* line :
         {"load runner_test\n", "tapui Open\n", "tapui Cover\n", "tap OBJCat\n", "tapat 5.000 -8.000\n",
          "slide Volume 0.800\n", "drag Imageitem06Jiandao OBJdashu\n", "dragto Imageitem06Jiandao 3.000 -2.000\n",
          "tap Blob\n", "expect scene runner_test\nexpect results clear 12\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line << " is not in:\n" << text;
    EXPECT_EQ(text.find("tapui Title"), std::string::npos) << text;

    ASSERT_EQ(played, (std::vector<std::string>{"clicked Open", "clicked Cover", "tapped OBJCat", "press at 5.0,-8.0",
                                                "drag ends at -3,-4", "drag ends at 3,-2", "result: clear 12"}));
    auto b = std::make_unique<OffscreenBackend>(Vec2{450, 800});
    OffscreenBackend& backend = *b;
    Engine engine(std::move(b));
    catdays::watchResults();
    std::vector<catdays::ScriptLine> lines;
    std::string error;
    ASSERT_TRUE(catdays::parseScript(text, lines, error)) << error;
    catdays::ScriptRunner runner(engine, backend);
    const std::size_t mark = Log::nextIndex();
    EXPECT_EQ(runner.run(lines, "recorded.txt"), 0) << text;
    EXPECT_EQ(reactions(mark), played) << text;
    EXPECT_NEAR(engine.world.find("Volume")->getComponent<Slider>()->value(), volume, 0.001);
}

}  // namespace
}  // namespace eng::test
