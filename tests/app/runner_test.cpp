#include <gtest/gtest.h>

#include "app/runner.h"
#include "engine/core/log.h"
#include "engine/io/assets.h"
#include "engine/physics/physics.h"
#include "engine/platform/sdl/sdl_backend.h"
#include "engine/reflect/registry.h"
#include "engine/render/camera.h"
#include "engine/runtime/engine.h"
#include "engine/scene/scene_files.h"
#include "engine/ui/event_system.h"

namespace eng::test {

// A scene object that sees taps the way the game's objects do: a ray from the main camera through the pointer.
class TapCounter : public Component {
    ENG_COMPONENT(TapCounter)
public:
    void update() override {
        Input& in = Input::current();
        if (!in.pointerDown(0) || in.pointerOverUI(0)) return;
        Camera* cam = Camera::main();
        Ray r = cam->screenPointToRay(in.pointerPosition(0));
        RaycastHit hit;
        if (Physics::raycast(r.origin, r.direction, 20, Layers::mask({"gameActorLayer"}), hit) &&
            hit.collider->gameObject() == gameObject())
            log("tapped " + gameObject()->name);
    }
};
ENG_REGISTER(TapCounter, Component, t) {}

// Logs where a drag from the bar ends, in world units.
class DragCounter : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
    ENG_COMPONENT(DragCounter)
public:
    void onBeginDrag(PointerEventData&) override { log("drag begins"); }
    void onDrag(PointerEventData&) override {}
    void onEndDrag(PointerEventData& e) override {
        Vec3 w = Camera::main()->screenToWorldPoint({e.position.x, e.position.y, 0});
        log("drag ends at " + std::to_string(static_cast<int>(std::lround(w.x))) + "," +
            std::to_string(static_cast<int>(std::lround(w.y))));
    }
};
ENG_REGISTER(DragCounter, Component, t) {}

namespace {

class RunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::toStderr(false);
        Assets::setRoot(CATDAYS_TEST_ASSETS);
        SceneFiles::clearCache();
        auto b = std::make_unique<OffscreenBackend>(Vec2{450, 800});
        backend = b.get();
        engine = std::make_unique<Engine>(std::move(b));
        catdays::watchResults();
    }
    int run(const std::string& script, std::string* parseError = nullptr) {
        std::vector<catdays::ScriptLine> lines;
        std::string error;
        if (!catdays::parseScript(script, lines, error)) {
            if (parseError) *parseError = error;
            return 2;
        }
        catdays::ScriptRunner r(*engine, *backend);
        testing::internal::CaptureStderr();
        int rc = r.run(lines, "test.txt");
        stderrText = testing::internal::GetCapturedStderr();
        return rc;
    }
    std::unique_ptr<Engine> engine;
    OffscreenBackend* backend = nullptr;
    std::string stderrText;
};

TEST_F(RunnerTest, TapsReachSceneObjectsThroughTheRealInputPath) {
    EXPECT_EQ(run("load runner_test\n"
                  "tap OBJCat\n"
                  "expect log tapped OBJCat\n"
                  "tap OBJdashu\n"  // found by its name before the first "_"
                  "expect log tapped OBJdashu_1234\n"
                  "expect text Main Camera/Canvas/Title 第一天\n"
                  "expect inventory Imageitem06Jiandao\n"
                  "dragto Imageitem06Jiandao 3 -2\n"
                  "expect log drag ends at 3,-2\n"
                  "drag Imageitem06Jiandao OBJCat\n"
                  "expect log drag ends at 2,3\n"
                  "expect scene runner_test\n"
                  "expect result none\n"),
              0)
        << stderrText;
}

TEST_F(RunnerTest, AFailingExpectationExitsOneAndNamesItsLine) {
    EXPECT_EQ(run("load runner_test\n"
                  "# a comment\n"
                  "\n"
                  "tap OBJCat\n"
                  "expect log tapped OBJdashu\n"
                  "expect scene runner_test\n"),
              1);
    EXPECT_NE(stderrText.find("test.txt:5: failed: expect log tapped OBJdashu"), std::string::npos) << stderrText;
}

struct BadLine {
    const char* script;
    const char* error;
};
void PrintTo(const BadLine& b, std::ostream* os) { *os << b.error; }
class RunnerErrors : public RunnerTest, public ::testing::WithParamInterface<BadLine> {};

TEST_P(RunnerErrors, ReportTheLine) {
    std::string parseError;
    const int rc = run(std::string("load runner_test\n") + GetParam().script, &parseError);
    const std::string all = parseError + stderrText;
    EXPECT_NE(rc, 0);
    EXPECT_NE(all.find(GetParam().error), std::string::npos) << all;
}

INSTANTIATE_TEST_SUITE_P(
    Script, RunnerErrors,
    ::testing::Values(BadLine{"jump OBJCat\n", "line 2: unknown command"},
                      BadLine{"wait soon\n", "line 2: not a time in seconds"},
                      BadLine{"pan up\n", "line 2: pan left or pan right"},
                      BadLine{"expect result maybe\n", "line 2: malformed expectation"},
                      BadLine{"drag Imageitem06Jiandao\n", "line 2: wrong number of words"},
                      BadLine{"tap NoSuchThing\n", "test.txt:2: failed: tap NoSuchThing"},
                      BadLine{"tap FarAway\n", "off the screen"},
                      BadLine{"drag Imageitem99Nothing OBJCat\n", "no item \"Imageitem99Nothing\" in the inventory bar"}));

}  // namespace
}  // namespace eng::test
