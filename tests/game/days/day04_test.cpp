// Day 4 from its scene file: the frozen food, the microwave and the clock whose taps time the thaw.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "game/days/day04_controller.h"
#include "game/objects/devices_timed.h"
#include "game/objects/furniture_cupboards.h"
#include "game/objects/obj_can_pick_up_actor_controller.h"
#include "tests/game/days/day_fixture.h"

namespace days_test {
namespace {

using OvenState = OBJWeiboluController::WeiboluState;
// The microwave, the clock and the cat are the three targets of this day. The food inside has no
// path here, because it is reached through the day controller's m_OMaoLiang.
constexpr const char* kOven = "Day04/OBJWeibolu";
constexpr const char* kClock = "Day04/OBJclock";
constexpr const char* kCat = "Day04/OBJCat";

class Day04Test : public DayTest {
  protected:
    void SetUp() override {
        DayTest::SetUp();
        load("Day04");
    }
    // These lookups run on each call, so they stay valid when a test loads the day again in a
    // loop.
    Day04Controller& day() { return *find("Day04")->getComponent<Day04Controller>(); }
    OBJWeiboluController& oven() { return *find(kOven)->getComponent<OBJWeiboluController>(); }
    clockController& clock() { return *find(kClock)->getComponent<clockController>(); }
    // The frozen food into the microwave; 2.05 s later the door is shut on it and input is back.
    void foodIn() {
        giveItem("Imageitem09IceMaoLiang");
        drag("Imageitem09IceMaoLiang", kOven);
        advance(2.3);
    }
    // The 0.1 s after each tap lets it take effect before the next one, so n calls count as n
    // separate taps.
    void clockTaps(int n) {
        for (int i = 0; i < n; ++i) {
            tap(kClock);
            advance(0.1);
        }
    }
    // The food may be gone or have no animator. Both give a text that matches no clip name, so a
    // check fails with a readable message instead of a null access.
    std::string foodClip() {
        auto* a = day().m_OMaoLiang ? day().m_OMaoLiang->getComponent<eng::SpriteAnimator>() : nullptr;
        return a ? a->currentClip() : "(no animator)";
    }
};

// There are two counters: the clock's own, which goes up with any tap, and the day's, which counts
// only taps while the food is shut in. Two taps beforehand give 2 and 0, and shutting the food in
// sets the clock's own back to 0.
TEST_F(Day04Test, TheFoodGoesInTheDoorShutsAndTheClocksOwnCounterStartsAgain) {
    clockTaps(2);
    EXPECT_EQ(clock().clickedTimes, 2);
    EXPECT_EQ(day().catInWeiboluClickedNum, 0) << "no food inside: not counted";
    const auto mark = eng::Log::nextIndex();
    giveItem("Imageitem09IceMaoLiang");
    drag("Imageitem09IceMaoLiang", kOven);
    advance(0.3);
    EXPECT_TRUE(logged(mark, "首先打开微波炉"));
    EXPECT_EQ(oven().mWeiboluState, OvenState::weibolu_Opend);
    ASSERT_TRUE(day().m_OMaoLiang);
    EXPECT_TRUE(day().maoliangInWeibolu);
    EXPECT_TRUE(locked());
    // At 0.3 s the door is open with the food inside and the input locked. At 2.3 s it is shut and
    // the lock is off.
    advance(2.0);
    EXPECT_EQ(oven().mWeiboluState, OvenState::weibolu_Closed);
    EXPECT_FALSE(day().m_OMaoLiang->activeSelf()) << "shut in";
    EXPECT_EQ(clock().clickedTimes, 0);
    EXPECT_FALSE(locked());
    EXPECT_FALSE(logged(mark, "missing clip"));
}

// The number of counted taps picks the clip: two taps and an opened door show iceToWater2. Opening
// does not reset the count, which the next test builds on.
TEST_F(Day04Test, OpeningAfterOneToThreeTapsThawsPartWayAndTheCountGoesOn) {
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        // The count would carry over from one round to the next, so each number of taps gets a new
        // scene.
        load("Day04");
        foodIn();
        clockTaps(n);
        tap(kOven);
        advance(0.2);
        EXPECT_EQ(foodClip(), "iceToWater" + std::to_string(n));
        EXPECT_TRUE(day().m_OMaoLiang->activeSelf()) << "it stays in, on show";
        EXPECT_FALSE(locked());
        EXPECT_EQ(day().catInWeiboluClickedNum, n);
    }
}

// The taps add up across two closings: 2 counted, 3 ignored while the door is open, then 2 more
// make 4, the number that completes the thaw. Had the open-door taps counted, the total would be
// 7.
TEST_F(Day04Test, TwoTapsThenTwoMoreAfterClosingCompleteTheThawAndTheFoodFliesToTheBar) {
    foodIn();
    const auto mark = eng::Log::nextIndex();
    clockTaps(2);
    tap(kOven);
    advance(0.2);
    EXPECT_EQ(foodClip(), "iceToWater2");
    clockTaps(3);
    EXPECT_EQ(day().catInWeiboluClickedNum, 2) << "taps with the door open are not counted";
    tap(kOven);
    advance(0.2);
    EXPECT_EQ(oven().mWeiboluState, OvenState::weibolu_Closed);
    EXPECT_TRUE(logged(mark, "onWeiboluClose"));
    clockTaps(2);
    tap(kOven);
    advance(0.2);
    EXPECT_EQ(foodClip(), "iceToWater4");
    EXPECT_TRUE(locked());
    // The finished food leaves in two steps: 2.2 s after the door is tapped the frozen object is
    // gone, and by 3.2 s a different item, the thawed one, is in the bar and the lock is off.
    advance(2.0);
    EXPECT_FALSE(day().m_OMaoLiang) << "the frozen food is gone";
    EXPECT_FALSE(day().maoliangInWeibolu);
    advance(1.0);
    EXPECT_TRUE(inBar("Imageitem08Maoliang"));
    EXPECT_FALSE(locked());

    // A separate mark for the feeding, since the earlier one is still needed to look for missing
    // clips over the whole test.
    const auto fed = eng::Log::nextIndex();
    drag("Imageitem08Maoliang", kCat);
    advance(1.9);
    EXPECT_EQ(clipOf(kCat), "cathappymusic");
    EXPECT_EQ(resultSince(fed), "");
    // Feeding the cat clears the day between 1.9 and 2.3 s after the drop.
    advance(0.4);
    EXPECT_EQ(resultSince(fed), "clear 4");
    EXPECT_FALSE(logged(mark, "missing clip"));
}

// Four taps are a full thaw and stay silent. The fifth rings the bell and turns the same opening
// of the door into a loss.
TEST_F(Day04Test, TheFifthTapRingsAndOpeningThenBurnsTheFood) {
    foodIn();
    clockTaps(4);
    EXPECT_FALSE(find("Day04/OBJWeibolu/ding")->getComponent<eng::AudioSource>()->isPlaying());
    clockTaps(1);
    EXPECT_TRUE(find("Day04/OBJWeibolu/ding")->getComponent<eng::AudioSource>()->isPlaying());
    const auto mark = eng::Log::nextIndex();
    tap(kOven);
    advance(0.2);
    EXPECT_EQ(foodClip(), "maoliangsmoke");
    advance(0.1);
    // The component that lets the food be picked up must be gone 0.3 s after the door opens, well
    // before the loss is reported.
    EXPECT_EQ(day().m_OMaoLiang->getComponent<OBJCanPickUpActorController>(), nullptr) << "it cannot be taken out";
    // This reaches 1.9 s after the door was tapped, still without a result, and the next step
    // reaches 2.2 s, by when the day is lost.
    advance(1.6);
    EXPECT_EQ(resultSince(mark), "");
    advance(0.3);
    EXPECT_EQ(resultSince(mark), "lose 4-1");
    EXPECT_FALSE(logged(mark, "missing clip"));
}

// The door is opened and closed once while empty, which must leave no food marked as inside and
// nothing locked. The frozen food dropped on the cat then comes back to the bar and is not counted
// as put in the microwave.
TEST_F(Day04Test, OtherDropsComeBackAndTheOvenWithoutFoodIsJustADoor) {
    tap(kOven);
    advance(0.2);
    EXPECT_EQ(oven().mWeiboluState, OvenState::weibolu_Opend);
    tap(kOven);
    advance(0.2);
    giveItem("Imageitem09IceMaoLiang");
    drag("Imageitem09IceMaoLiang", kCat);
    advance(1.5);
    EXPECT_TRUE(inBar("Imageitem09IceMaoLiang"));
    EXPECT_FALSE(day().maoliangInWeibolu);
    EXPECT_FALSE(locked());
}

}  // namespace
}  // namespace days_test
