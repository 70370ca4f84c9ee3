#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/recorder.h"
#include "app/runner.h"
#include "engine/core/log.h"
#include "engine/io/assets.h"
#include "engine/platform/sdl/sdl_backend.h"
#include "engine/render/camera.h"
#include "engine/runtime/engine.h"
#include "engine/scene/scene_files.h"
#include "engine/ui/canvas.h"

namespace eng::test {
namespace {

// What a player does with the mouse comes out as a play script that the runner accepts and replays.
TEST(Recorder, WritesTapsDragsAndWaitsThatTheRunnerReplays) {
    Log::toStderr(false);
    Assets::setRoot(CATDAYS_TEST_ASSETS);
    SceneFiles::clearCache();
    auto b = std::make_unique<OffscreenBackend>(Vec2{450, 800});
    OffscreenBackend& backend = *b;
    Engine engine(std::move(b));
    const std::string path = (std::filesystem::temp_directory_path() / "catdays-recorded.txt").string();
    {
        catdays::Recorder rec(path);
        ASSERT_TRUE(rec.ok());
        engine.addStage(&rec);
        engine.world.loadSceneNow("runner_test");
        engine.step();
        Camera* cam = Camera::main();
        auto at = [&](Vec3 w) { return cam->worldToScreenPoint(w).xy(); };
        auto step = [&](int n) {
            for (int i = 0; i < n; ++i) engine.step();
        };
        // A tap on the cat, a second later.
        step(60);
        backend.queue({PointerEvent::Kind::Down, 0, at({2, 3, 0})});
        step(1);
        backend.queue({PointerEvent::Kind::Up, 0, at({2, 3, 0})});
        step(1);
        // A drag of the scissors from the bar onto the uncle.
        GameObject* item = engine.world.find("ImageItemPackage")->transform()->child(0)->gameObject();
        Canvas* cv = engine.world.find("Canvas")->getComponent<Canvas>();
        const Vec2 from = cv->worldToScreen(item->transform()->position());
        backend.queue({PointerEvent::Kind::Down, 0, from});
        step(1);
        for (int i = 1; i <= 10; ++i) {
            backend.queue({PointerEvent::Kind::Move, 0, from + (at({-3, -4, 0}) - from) * (i / 10.0f)});
            step(1);
        }
        backend.queue({PointerEvent::Kind::Up, 0, at({-3, -4, 0})});
        step(1);
        engine.removeStage(&rec);
    }
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string text = ss.str();
    EXPECT_NE(text.find("tap OBJCat\n"), std::string::npos) << text;
    EXPECT_NE(text.find("drag Imageitem06Jiandao OBJdashu\n"), std::string::npos) << text;
    EXPECT_NE(text.find("wait 1."), std::string::npos) << text;
    std::vector<catdays::ScriptLine> lines;
    std::string error;
    EXPECT_TRUE(catdays::parseScript(text, lines, error)) << error;
}

}  // namespace
}  // namespace eng::test
