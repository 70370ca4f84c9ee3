// Day 9 from its scene file: the edge cases of the dark chase that need timing or state a play script cannot see.
#include <gtest/gtest.h>

#include "game/days/day09_controller.h"
#include "game/objects/devices_props.h"
#include "game/objects/devices_timed.h"
#include "game/objects/furniture_cupboards.h"
#include "tests/game/days/day_fixture.h"

namespace days_test {
namespace {

using Spot = Day09Controller::ClassState;
using DoorState = OBJdoorController::DoorState;
constexpr const char* kCat = "Day09/OBJCat";
constexpr const char* kSwitch = "Day09/OBJkaiguan";
constexpr const char* kClock = "Day09/OBJclock";
constexpr eng::Vec3 kFirstSpotUnderTheLight{-12.08f, -6.77f, 0};

class Day09Test : public DayTest {
  protected:
    void SetUp() override {
        DayTest::SetUp();
        load("Day09");
    }
    Day09Controller& day() { return *find("Day09")->getComponent<Day09Controller>(); }
    clockController& clock() { return *find(kClock)->getComponent<clockController>(); }
    OBJdoorController& door() { return *find("Day09/OBJdoor")->getComponent<OBJdoorController>(); }
    eng::Vec3 catAt() { return find(kCat)->transform()->localPosition(); }
    // The flashlight in the bar, working, and the light off.
    void inTheDark() {
        find("Day09/Imageitem17Shoudiantong")->getComponent<OBJshoudiantongController>()->loadedBatteryNum = 2;
        giveItem("Imageitem17Shoudiantong");
        tap(kSwitch);
        advance(0.6);
    }
    void clockTaps(int n) {
        for (int i = 0; i < n; ++i) {
            tap(kClock);
            advance(0.1);
        }
    }
};

// The flashlight flies back into the bar half a second after it is let go, which frees the room while the cat is
// still running: switched on then, the light keeps it out of sight, and the next dark starts the chase over.
TEST_F(Day09Test, TheLightSwitchedOnWhileTheCatRunsKeepsItAwayAndStartsTheChaseOver) {
    inTheDark();
    pan(false);
    dragTo("Imageitem17Shoudiantong", kFirstSpotUnderTheLight);
    EXPECT_EQ(day().mClassState, Spot::catPos02);
    advance(0.7);
    ASSERT_FALSE(locked()) << "the bar lifted the lock when the flashlight arrived";
    pan(true);
    tap(kSwitch);
    EXPECT_EQ(day().mClassState, Spot::catPos01);
    advance(1.5);
    EXPECT_NEAR(catAt().y, -30, 0.01f) << "arrived, it is put out of sight again";
    EXPECT_FALSE(locked());
    tap(kSwitch);
    advance(0.6);
    EXPECT_NEAR(catAt().x, -12, 0.01f);
    EXPECT_NEAR(catAt().y, -4, 0.01f);
}

// The count goes round the dial: the uncle's time comes every twelve taps, and in the dark each time it opens the
// door for him unless he already stands in it.
TEST_F(Day09Test, TheUnclesTimeComesRoundEveryTurnOfTheDialAndLeavesAnOpenDoorOpen) {
    ASSERT_EQ(clock().clickedTimes, -900);
    clockTaps(9);
    EXPECT_EQ(clock().clickedTimes, Day09Controller::kUncleTime);
    EXPECT_EQ(door().mDoorState, DoorState::door_Closed) << "in the light the door stays shut";
    clockTaps(1);
    EXPECT_EQ(clock().clickedTimes, Day09Controller::kUncleTime - Day09Controller::kTapsPerTurn + 1);
    inTheDark();
    clockTaps(11);
    EXPECT_EQ(clock().clickedTimes, Day09Controller::kUncleTime);
    EXPECT_EQ(door().mDoorState, DoorState::door_Opend);
    advance(0.2);
    EXPECT_TRUE(shown("Day09/OBJdashu"));
    clockTaps(12);
    EXPECT_EQ(clock().clickedTimes, Day09Controller::kUncleTime);
    EXPECT_EQ(door().mDoorState, DoorState::door_Opend) << "his time again does not shut him in";
    advance(0.2);
    EXPECT_TRUE(shown("Day09/OBJdashu"));
}

}  // namespace
}  // namespace days_test
