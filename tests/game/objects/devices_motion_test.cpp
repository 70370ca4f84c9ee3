// The components that move things by themselves: wandering cells, drifting pictures and the help animation.
#include <gtest/gtest.h>

#include "game/objects/devices_timed.h"
#include "game/objects/furniture_fixtures.h"
#include "tests/game/objects/furniture_fixture.h"

namespace furniture_test {
namespace {

// The box has its centre at (1, 2) and size (2, 4), so x may run from 0 to 2 and y from 0 to 4.
// The dish stands at (5, 5), so these limits hold only for the local position; in world space the
// cell would be near 5 to 7.
TEST_F(DeviceTest, ACellWandersOnlyInsideItsBox) {
    build(R"({"objects": [{"name": "dish", "pos": [5, 5, 0], "children": [{"name": "cell", "components": [
        {"type": "cellRandomMoveController", "bounds": {"center": [1, 2, 0], "size": [2, 4, 0]}}]}]}]})");
    auto* cell = find("dish/cell")->getComponent<cellRandomMoveController>();
    bool moved = false;
    // 40 looks a quarter of a second apart follow the cell for 10 seconds, with 0.001 of slack for
    // rounding.
    for (int i = 0; i < 40; ++i) {
        advance(0.25);
        const eng::Vec3 p = find("dish/cell")->transform()->localPosition();
        EXPECT_GE(p.x, -0.001f);
        EXPECT_LE(p.x, 2.001f);
        EXPECT_GE(p.y, -0.001f);
        EXPECT_LE(p.y, 4.001f);
        const float a = find("dish/cell")->transform()->localEulerAngles().z;
        EXPECT_GE(a, -90.001f);
        EXPECT_LE(a, 89.001f);
        moved = moved || p.x != 0 || p.y != 0;
    }
    EXPECT_TRUE(moved);
    // The cell may be under way or waiting for its next move when the loop ends, so either state
    // is right.
    EXPECT_TRUE(cell->mCellState == cellRandomMoveController::CellState::moving ||
                cell->mCellState == cellRandomMoveController::CellState::willMove);
}

TEST_F(DeviceTest, DriftingPicturesWrapAroundUnlessTheirFactoryHoldsThemStill) {
    // Builds a factory with one picture three levels below it, at x = -748, just two units short
    // of the edge where it wraps.
    auto caws = [](const std::string& name, bool stop) {
        return R"({"name": ")" + name + R"(", "components": [{"type": "CawFactoryController", "stopFlag": )" +
               (stop ? "true" : "false") +
               R"(}], "children": [{"name": "a", "children": [{"name": "b", "children": [{"name": "caw",
               "pos": [-748, 0, 0], "components": [{"type": "aCawController"}]}]}]}]})";
    };
    build(scene({caws("Moving", false), caws("Still", true)}));
    // The build has already run frames: at two units a frame the picture passes -750 almost at
    // once and starts again near 750. The exact place depends on the number of frames, hence the
    // range from 740 to 750.
    const float x = find("Moving/a/b/caw")->transform()->localPosition().x;
    EXPECT_GT(x, 740) << "wrapped at -750 to the far side";
    EXPECT_LE(x, 750);
    frames(1);
    EXPECT_FLOAT_EQ(find("Moving/a/b/caw")->transform()->localPosition().x, x - 2) << "two units a frame";
    // The held picture has lived through the same frames and must still stand where the scene put
    // it.
    EXPECT_FLOAT_EQ(find("Still/a/b/caw")->transform()->localPosition().x, -748);
    const int r = find("Moving/a/b/caw")->getComponent<aCawController>()->rand;
    EXPECT_GE(r, -10);
    EXPECT_LE(r, 9);
}

// Follows one whole round by the clock, then stops a second one midway. The places have different
// coordinates, so a single x or y tells where the hand or the teaser is.
TEST_F(DeviceTest, TheHelpAnimationPlaysItsRoundAndStopsBackAtItsStart) {
    build(R"({"objects": [
      {"name": "tempPos", "pos": [0, 0, 0]}, {"name": "catPos", "pos": [4, 0, 0]}, {"name": "lajitongPos", "pos": [0, -4, 0]},
      {"name": "handPos1", "pos": [1, 1, 0]}, {"name": "handPos2", "pos": [2, 2, 0]}, {"name": "tempBingxiangPos", "pos": [5, 2, 0]},
      {"name": "Door", "active": false},
      {"name": "Fridge", "components": [{"type": "objBingXiangImgController", "img02": "Door"}]},
      {"name": "Hand", "pos": [2, 2, 0]},
      {"name": "Help", "components": [{"type": "HelpLayerImgDoumaobangController", "tempPos": "tempPos",
        "handPos1": "handPos1", "handPos2": "handPos2", "tempBingxiangPos": "tempBingxiangPos", "catPos": "catPos",
        "lajitongPos": "lajitongPos", "imgHand": "Hand", "imgBingXiang": "Fridge"}]}
    ]})");
    // The scene does not make Help inactive, so it is the component that has hidden it by now.
    EXPECT_FALSE(active("Help"));
    auto* help = find("Help")->getComponent<HelpLayerImgDoumaobangController>();
    help->playHelp();
    advance(0.15);
    EXPECT_TRUE(active("Help"));
    advance(1.9);  // 2.05 s: the hand has reached the fridge and pressed
    EXPECT_NEAR(find("Hand")->transform()->position().x, 5, 1e-3);
    EXPECT_TRUE(active("Door")) << "the fridge opens under the hand";
    advance(2.8);  // 4.85 s: the teaser has gone to the cat
    EXPECT_NEAR(find("Help")->transform()->position().x, 4, 1e-3);
    // By now the hand has left the fridge at x = 5 and stands at handPos1, where x is 1.
    EXPECT_NEAR(find("Hand")->transform()->position().x, 1, 1e-3);
    advance(3.5);  // 8.35 s
    EXPECT_FALSE(active("Help"));
    EXPECT_FALSE(active("Door"));
    EXPECT_NEAR(find("Help")->transform()->position().y, 0, 1e-3);

    help->playHelp();
    advance(2.1);
    // Stopped at 2.1 seconds, when the hand is at the fridge and the door is open, so there is
    // something to undo.
    help->stopPlay();
    // 9 seconds is longer than a whole round, so a step still waiting from the stopped one would
    // show up in the checks below.
    advance(9);
    EXPECT_FALSE(active("Help")) << "a stopped round does not come back";
    EXPECT_NEAR(find("Hand")->transform()->position().x, 2, 1e-3);
    EXPECT_FALSE(active("Door"));
}

}  // namespace
}  // namespace furniture_test
