// Day 20 from its scene file: the panes. The right pane stays closed for good: from the middle pane its arrow is
// always out of view, from the left pane it comes back; the left pane opens once the arrow lies on the floor.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "tests/game/days/day_fixture.h"

namespace days_test {
namespace {

class Day20Test : public DayTest {
  protected:
    void SetUp() override {
        DayTest::SetUp();
        load("Day20");
    }
    bool arrowInView(const char* side) {
        eng::GameObject* a = find(std::string("Main Camera/Canvas/ArrowsPanel/btnArrow") + side);
        if (!a || !a->activeInHierarchy()) return false;
        const eng::Vec2 p = eng::Camera::main()->worldToScreenPoint(a->transform()->position()).xy();
        const eng::Vec2 s = eng::Camera::screenSize();
        return p.x >= 0 && p.y >= 0 && p.x <= s.x && p.y <= s.y;
    }
};

TEST_F(Day20Test, TheRightPaneStaysClosedAndTheArrowOnTheFloorOpensTheLeft) {
    EXPECT_FALSE(arrowInView("left"));
    EXPECT_FALSE(arrowInView("right"));
    giveItem("Imageitem14Arrow");
    drag("Imageitem14Arrow", "Day20/OBJempty");
    advance(0.3);
    EXPECT_TRUE(arrowInView("left"));
    EXPECT_FALSE(arrowInView("right"));
    for (int trip = 0; trip < 2; ++trip) {
        pan(false);
        EXPECT_TRUE(arrowInView("right")) << "the way back from the left pane";
        EXPECT_FALSE(arrowInView("left"));
        pan(true);
        EXPECT_TRUE(arrowInView("left"));
        EXPECT_FALSE(arrowInView("right")) << "trip " << trip;
    }
    EXPECT_FALSE(locked());
}

}  // namespace
}  // namespace days_test
