// Day 37 from its scene file: the heating of the ice key in the microwave, counted by taps on the clock.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "game/days/day37_controller.h"
#include "game/objects/furniture_cupboards.h"
#include "tests/game/days/day_fixture.h"

namespace days_test {
namespace {

constexpr const char* kOven = "Day37/OBJWeibolu";
constexpr const char* kClock = "Day37/OBJclock";
constexpr const char* kRedKey = "Day37/OBJWeibolu/Imageitem33key";

class Day37Test : public DayTest {
  protected:
    void SetUp() override {
        DayTest::SetUp();
        load("Day37");
        pan(true);
    }
    Day37Controller& day() { return *find("Day37")->getComponent<Day37Controller>(); }
    OBJWeiboluController& oven() { return *find(kOven)->getComponent<OBJWeiboluController>(); }
    bool ringing() { return find("Day37/OBJWeibolu/ding")->getComponent<eng::AudioSource>()->isPlaying(); }
    // The ice key into the microwave; 2.05 s later the door is shut on it and input is back.
    void keyIn() {
        giveItem("Imageitem51Icekey");
        drag("Imageitem51Icekey", kOven);
        advance(2.3);
        ASSERT_TRUE(day().keyInWeibolu);
        ASSERT_FALSE(locked());
    }
    void clockTaps(int n) {
        for (int i = 0; i < n; ++i) {
            tap(kClock);
            advance(0.1);
        }
    }
};

TEST_F(Day37Test, FourTapsShowNothingTheFifthRingsAndTheDoorOpensOnTheRedKeyNotTheIce) {
    keyIn();
    const auto mark = eng::Log::nextIndex();
    clockTaps(4);
    EXPECT_FALSE(ringing());
    EXPECT_TRUE(day().m_OIceKey) << "still ice";
    EXPECT_FALSE(shown(kRedKey));
    clockTaps(1);
    EXPECT_TRUE(ringing());
    EXPECT_FALSE(day().m_OIceKey) << "the ice is gone";
    EXPECT_EQ(oven().itemsContained.get(), find(kRedKey)) << "the hot key is what the door opens on";
    EXPECT_FALSE(shown(kRedKey)) << "behind the shut door";
    EXPECT_FALSE(locked());
    tap(kOven);
    advance(0.3);
    EXPECT_TRUE(shown(kRedKey));
    EXPECT_EQ(clipOf(kRedKey), "redKey");
    EXPECT_FALSE(find(kOven)->getComponent<eng::BoxCollider>()->enabled()) << "the microwave is done with";
    EXPECT_EQ(resultSince(mark), "");
    EXPECT_FALSE(logged(mark, "missing clip"));
}

// The clock's own count runs whatever is in the microwave: only a key inside is heated, but a door opened or shut
// with the count past five blows the microwave up, empty or not.
TEST_F(Day37Test, TheEmptyMicrowaveHeatsNothingAndBlowsUpWhenTouchedPastFiveTaps) {
    struct Case {
        int beforeOpening, whileOpen;
        const char* result;
    };
    for (const Case c : {Case{5, 0, ""}, Case{6, 0, "lose 37-2"}, Case{3, 3, ""}, Case{5, 1, "lose 37-2"}}) {
        SCOPED_TRACE(std::to_string(c.beforeOpening) + " taps, then " + std::to_string(c.whileOpen) + " while open");
        load("Day37");
        pan(true);
        const auto mark = eng::Log::nextIndex();
        clockTaps(c.beforeOpening);
        tap(kOven);
        advance(0.3);
        clockTaps(c.whileOpen);
        if (!locked()) tap(kOven);
        advance(1.5);
        EXPECT_FALSE(shown(kRedKey));
        EXPECT_EQ(resultSince(mark), c.result);
    }
}

}  // namespace
}  // namespace days_test
