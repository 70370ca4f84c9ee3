// Day 8 from its scene file: what happens to the flashlight once the search has ended.
#include <gtest/gtest.h>

#include "tests/game/days/day_fixture.h"

namespace days_test {
namespace {

class Day08Test : public DayTest {
  protected:
    void SetUp() override {
        DayTest::SetUp();
        load("Day08");
    }
};

// Found, the cat ends the search: the released flashlight is not put into the room and the light stays on it.
TEST_F(Day08Test, AfterTheFindTheReleasedFlashlightStaysOutOfTheRoom) {
    giveItem("Imageitem16Chuizi");
    drag("Imageitem16Chuizi", "Day08/OBJLiefeng");
    advance(1);
    giveItem("Imageitem17Shoudiantong");
    pan(false);
    tap("Day08/OBJkaiguan");
    advance(0.5);
    pan(true);
    const auto mark = eng::Log::nextIndex();
    dragTo("Imageitem17Shoudiantong", {-2.2f, 0, 0});
    EXPECT_TRUE(logged(mark, "Win **************"));
    advance(0.2);
    EXPECT_EQ(find("Day08/canPickedup")->transform()->childCount(), 0);
    const eng::Vec3 light = find("Main Camera/mengbanFrame/uiShoudiantongMengban")->transform()->localPosition();
    EXPECT_NEAR(light.y, -100, 15) << "left where it found the cat";
    advance(2.4);
    EXPECT_EQ(resultSince(mark), "clear 8");
}

}  // namespace
}  // namespace days_test
