// Day 29 from its scene file: the race is counted in frames. The cat rises by the scene's rise per frame, three
// balloons faster than two, and its hanging clip runs on while it floats instead of starting over every frame.
#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "game/days/day29_controller.h"
#include "tests/game/days/day_fixture.h"

namespace days_test {
namespace {

constexpr const char* kCat = "Day29/OBJCat";

class Day29Test : public DayTest {
  protected:
    void SetUp() override {
        DayTest::SetUp();
        load("Day29");
        advance(0.5);
    }
    Day29Controller& day() { return *find("Day29")->getComponent<Day29Controller>(); }
    float catY() { return find(kCat)->transform()->position().y; }
    void balloonsOnCat() {
        giveItem("Imageitem46qiqiu04");
        drag("Imageitem46qiqiu04", kCat);
        frames(1);
        ASSERT_EQ(day().mCatState, Day29Controller::CatState::ThreeBalloon);
    }
};

TEST_F(Day29Test, TheCatRisesByTheRiseOfEachFrameThreeBalloonsFasterThanTwo) {
    balloonsOnCat();
    float y = catY();
    frames(10);
    EXPECT_NEAR(catY() - y, 10 * day().v3, 1e-4);

    giveItem("Imageitem48feibiao");
    drag("Imageitem48feibiao", "Day29/OBJCat/qiqiugroup");
    frames(1);
    ASSERT_EQ(day().mCatState, Day29Controller::CatState::TwoBalloon);
    y = catY();
    frames(10);
    EXPECT_NEAR(catY() - y, 10 * day().v2, 1e-4);
}

TEST_F(Day29Test, TheHangingClipPlaysOnWhileTheCatFloats) {
    balloonsOnCat();
    auto* picture = find(kCat)->getComponent<eng::SpriteRenderer>();
    // The clip's shake moves the picture; started again each frame it would stand still at its first step.
    float lowest = 1e9f, highest = -1e9f;
    for (int i = 0; i < 40; ++i) {
        frames(1);
        EXPECT_EQ(clipOf(kCat), "catdiaozhe");
        lowest = std::min(lowest, picture->motionOffset.x);
        highest = std::max(highest, picture->motionOffset.x);
    }
    EXPECT_GT(highest - lowest, 0.01f);
}

}  // namespace
}  // namespace days_test
