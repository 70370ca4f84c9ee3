// Day 1 from its scene file: the tap on the cat that wins it, and drops, which it never accepts.
#include <gtest/gtest.h>

#include "engine/scene/scene_files.h"
#include "engine/scene/world.h"
#include "game/core/notification_center.h"
#include "tests/game/days/day_fixture.h"

namespace days_test {
namespace {

// Each test starts from a freshly loaded Day01 scene, so the girl is at her starting place and the
// input is unlocked.
class Day01Test : public DayTest {
  protected:
    void SetUp() override {
        DayTest::SetUp();
        load("Day01");
    }
    // The position is relative to the girl's parent, so it does not change with the camera when
    // the view pans.
    eng::Vec3 girlAt() { return find("Day01/OBJActorGirl")->transform()->localPosition(); }
};

// Follows the winning move along one clock that starts at the tap: she sets off at 0.1 s, reaches
// the first point by 3.05 s, has changed clip by 3.15 s, is at the second point by 3.9 s, and the
// day is cleared by 4.15 s.
TEST_F(Day01Test, ATapOnTheCatSendsTheGirlOverWithTheFoodAndClearsTheDay) {
    pan(true);  // the cat waits in the right pane
    const auto mark = eng::Log::nextIndex();
    tap("Day01/OBJCat");
    EXPECT_TRUE(logged(mark, "OBJCat"));
    EXPECT_TRUE(locked());
    EXPECT_EQ(clipOf("Day01/OBJActorGirl"), "idle") << "she sets off at 0.1 s";
    advance(0.1);
    EXPECT_EQ(clipOf("Day01/OBJActorGirl"), "girlDuanZheMaoLiang");
    advance(2.95);
    EXPECT_NEAR(girlAt().x, 12.83f, 0.01f);
    EXPECT_NEAR(girlAt().y, -1.47f, 0.01f);
    EXPECT_EQ(clipOf("Day01/OBJActorGirl"), "girlDuanZheMaoLiang");
    advance(0.1);
    EXPECT_EQ(clipOf("Day01/OBJActorGirl"), "girlDun");
    advance(0.75);
    EXPECT_NEAR(girlAt().x, 15.47f, 0.01f);
    EXPECT_NEAR(girlAt().y, -2.24f, 0.01f);
    // She has already arrived, yet the result must still be missing. Together with the check 0.25
    // s later this pins the clear to the time between 3.9 and 4.15 s.
    EXPECT_EQ(resultSince(mark), "");
    advance(0.25);
    EXPECT_EQ(resultSince(mark), "clear 1");
    EXPECT_FALSE(locked());
    EXPECT_TRUE(shown("Main Camera/Canvas/gameClearLayer"));
}

// The notification is posted by hand at about 1 s and 3.5 s into the walk, because the lock keeps
// a real tap from getting that far.
TEST_F(Day01Test, TheCatIsIgnoredWhileTheGirlIsOnHerWay) {
    pan(true);
    const auto mark = eng::Log::nextIndex();
    tap("Day01/OBJCat");
    advance(1);
    const auto during = eng::Log::nextIndex();
    tap("Day01/OBJCat");
    EXPECT_FALSE(logged(during, "OBJCat")) << "the lock hides the cat from taps";
    // Another "CatClicked" (the lock aside) does not start her walk over.
    NotificationCenter::DefaultCenter()->PostNotification(nullptr, "CatClicked");
    advance(2.5);
    NotificationCenter::DefaultCenter()->PostNotification(nullptr, "CatClicked");
    advance(1);
    // About 4.5 s have passed since the tap. A walk started over at 1 s would need until about 5
    // s, so a result by now shows that the first walk went on.
    EXPECT_EQ(resultSince(mark), "clear 1");
    // Long enough for a walk started by the second notification to finish as well, so a second
    // clear would be in the log by the count below.
    advance(4);
    int clears = 0;
    // The log may no longer begin at index 0, so i starts at the index of the oldest line kept. It
    // is advanced for every line, matching or not, because i++ stands on the left of the &&.
    std::size_t i = eng::Log::firstIndex();
    for (const std::string& line : eng::Log::lines()) clears += i++ >= mark && line == "result: clear 1";
    EXPECT_EQ(clears, 1);
    EXPECT_NEAR(girlAt().x, 15.47f, 0.01f);
}

TEST_F(Day01Test, ADropBeforeAnyDragIsIgnored) {
    // Something lying on the cat when the scene starts reports an overlap before any item has been dragged.
    eng::GameObject* stray = eng::SceneFiles::instantiate("itemObject");
    ASSERT_NE(stray, nullptr);
    stray->name = "Imageitem06Jiandao_1";
    // The world position is copied, since the two objects have different parents and local
    // positions would not match.
    stray->transform()->setPosition(find("Day01/OBJCat")->transform()->position());
    const auto mark = eng::Log::nextIndex();
    advance(1);
    EXPECT_TRUE(logged(mark, "obj01:Imageitem06Jiandao_1")) << "the overlap was reported";
    // This is the line a handled drop writes, as the next test shows, so its absence means the
    // overlap went no further than being reported.
    EXPECT_FALSE(logged(mark, " the image is :"));
    EXPECT_FALSE(locked());
    EXPECT_TRUE(find("Imageitem06Jiandao_1") != nullptr) << "left where it lies";
}

TEST_F(Day01Test, AfterTheFirstDragEveryDropComesBackToTheBar) {
    pan(true);
    giveItem("Imageitem06Jiandao");
    // The item is given once and dragged twice, so the second round also proves that the item
    // returned to the bar can be used again.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        const auto mark = eng::Log::nextIndex();
        drag("Imageitem06Jiandao", "Day01/OBJCat");
        EXPECT_TRUE(logged(mark, " the image is :Imageitem06Jiandao_"));
        EXPECT_TRUE(logged(mark, " the obj is :OBJCat"));
        EXPECT_TRUE(locked());
        advance(0.7);
        EXPECT_TRUE(inBar("Imageitem06Jiandao"));
        EXPECT_FALSE(locked());
        EXPECT_EQ(resultSince(mark), "");
        EXPECT_EQ(clipOf("Day01/OBJActorGirl"), "idle");
    }
}

}  // namespace
}  // namespace days_test
