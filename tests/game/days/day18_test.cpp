// Day 18 from its scene file: the tap on the freed cat looks at the girl before it locks the input, so a tap that
// finds her already on her way (or kneeling from the start) leaves the input as it was and brings no second walk.
#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "game/core/notification_center.h"
#include "tests/game/days/day_fixture.h"

namespace days_test {
namespace {

class Day18Test : public DayTest {
  protected:
    void SetUp() override {
        DayTest::SetUp();
        load("Day18");
    }
    static void catTapped() { NotificationCenter::DefaultCenter()->PostNotification(nullptr, "CatClicked"); }
};

TEST_F(Day18Test, ACatTapWhileTheGirlKneelsTakesNoLock) {
    find("Day18/OBJActorGirl")->getComponent<eng::SpriteAnimator>()->play("girlDun");
    const auto mark = eng::Log::nextIndex();
    catTapped();
    advance(0.2);
    EXPECT_FALSE(locked()) << "the input must not stay locked for good";
    advance(5);
    EXPECT_EQ(resultSince(mark), "");
}

TEST_F(Day18Test, ASecondCatTapDuringTheWalkChangesNothing) {
    const auto mark = eng::Log::nextIndex();
    catTapped();
    advance(1);
    catTapped();
    EXPECT_TRUE(locked());
    advance(3.05);
    EXPECT_EQ(resultSince(mark), "");
    EXPECT_EQ(clipOf("Day18/OBJActorGirl"), "girlDun");
    advance(0.2);
    EXPECT_EQ(resultSince(mark), "clear 18");
}

}  // namespace
}  // namespace days_test
