// Day 3 from its scene file: the cat on the wardrobe, the pillow that must lie first, and the four ways to lose.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "game/days/day03_controller.h"
#include "game/objects/obj_cat_controller.h"
#include "tests/game/days/day_fixture.h"

namespace days_test {
namespace {

using CatState = OBJCatController::GameActorsState;
constexpr const char* kCat = "Day03/OBJCat";
constexpr const char* kSpot = "Day03/OBJempty";
constexpr const char* kUncle = "Day03/OBJdashu";

// The table rows are lambdas outside the class's own methods, so the moves they call are made
// public here, while the lookups stay protected.
class Day03Test : public DayTest {
  public:
    // The moves a table of cases plays.
    using DayTest::drag;
    using DayTest::giveItem;
    using DayTest::tap;

  protected:
    void SetUp() override {
        DayTest::SetUp();
        load("Day03");
    }
    OBJCatController& cat() { return *find(kCat)->getComponent<OBJCatController>(); }
    Day03Controller& day() { return *find("Day03")->getComponent<Day03Controller>(); }
    // Drops the pillow on the landing spot and gives the day 0.2 s to take note. Tests that need
    // it call this before taking their log mark, so its own lines stay out of their checks.
    void layThePillow() {
        giveItem("Imageitem05Zhentou02");
        drag("Imageitem05Zhentou02", kSpot);
        advance(0.2);
    }
};

// Each row is one losing move with the time its story takes. The loss must come near that time and
// not merely at some point, and the input must stay locked until then.
TEST_F(Day03Test, EachWrongMoveLosesWithItsStoryAtItsMoment) {
    struct Case {
        const char* what;
        // The row receives the running test as an argument, so the table can be built once and
        // play its moves on the current scene.
        std::function<void(Day03Test&)> play;
        double at;  // seconds after the move
        const char* result;
    };
    const std::vector<Case> cases = {
        {"cat food before the pillow: the dog eats it",
         [](Day03Test& t) {
             t.giveItem("Imageitem08Maoliang");
             t.drag("Imageitem08Maoliang", kCat);
         },
         5.05, "lose 3-1"},
        {"cat food on the landing spot before the pillow",
         [](Day03Test& t) {
             t.giveItem("Imageitem08Maoliang");
             t.drag("Imageitem08Maoliang", kSpot);
         },
         5.05, "lose 3-1"},
        {"feather stick before the pillow: the cat falls",
         [](Day03Test& t) {
             t.giveItem("Imageitem07doumaobang");
             t.drag("Imageitem07doumaobang", kCat);
         },
         7.01, "lose 3-2"},
        {"a tap on the cat up high: the girl climbs", [](Day03Test& t) { t.tap(kCat); }, 6.01, "lose 3-3"},
        {"scissors on the uncle",
         [](Day03Test& t) {
             t.giveItem("Imageitem06Jiandao");
             t.drag("Imageitem06Jiandao", kUncle);
         },
         2.5, "lose 3-4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A lost day keeps its lock and its moved actors, so each row begins with a new scene.
        load("Day03");
        const auto mark = eng::Log::nextIndex();
        c.play(*this);
        const double started = eng::Time::time();
        // Stops 0.25 s short of the row's time, and the 0.4 s below then go 0.15 s past it. For
        // 5.05 s the checks fall at 4.8 and 5.2 s, and for 7.01 s at 6.76 and 7.16 s.
        advance(c.at - 0.25 - (eng::Time::time() - started));
        EXPECT_EQ(resultSince(mark), "");
        EXPECT_TRUE(locked());
        advance(0.4);
        EXPECT_EQ(resultSince(mark), c.result);
        EXPECT_FALSE(logged(mark, "missing clip"));
    }
}

// The same stick on the same cat loses the day at about 7 s when no pillow lies there. With the
// pillow laid first, that moment brings the cat down ready to be tapped instead.
TEST_F(Day03Test, ThePillowFirstThenTheStickBringsTheCatDownReadyAndATapWins) {
    layThePillow();
    EXPECT_TRUE(day().isZhenTouReady);
    EXPECT_FALSE(locked());
    const auto mark = eng::Log::nextIndex();
    giveItem("Imageitem07doumaobang");
    drag("Imageitem07doumaobang", kCat);
    const double started = eng::Time::time();
    advance(1);
    // The collider is off during the descent and must be on again once the cat is ready, or the
    // winning tap could not hit it.
    EXPECT_FALSE(find(kCat)->getComponent<eng::BoxCollider>()->enabled()) << "out of reach while it comes down";
    // Measured from the end of the drag, this reaches 6.9 s, where the old state and the lock must
    // still hold. At 7.1 s both must have changed.
    advance(6.9 - (eng::Time::time() - started));
    EXPECT_TRUE(locked());
    EXPECT_EQ(cat().mGameActorsState, CatState::ActorsStayOnGuizi);
    advance(0.2);
    EXPECT_FALSE(locked());
    EXPECT_EQ(cat().mGameActorsState, CatState::ActorReadyToWin);
    EXPECT_TRUE(find(kCat)->getComponent<eng::BoxCollider>()->enabled());
    EXPECT_NEAR(find(kCat)->transform()->localPosition().x, 2.4f, 1e-3);
    EXPECT_NEAR(find(kCat)->transform()->localPosition().y, -2.4f, 1e-3);
    EXPECT_NE(clipOf(kCat), "catFail");

    tap(kCat);
    // The win takes about a second: no result at 0.9 s, cleared by 1.1 s.
    advance(0.9);
    EXPECT_EQ(resultSince(mark), "");
    advance(0.2);
    EXPECT_EQ(resultSince(mark), "clear 3");
    EXPECT_FALSE(logged(mark, "missing clip"));
}

// The two cat food rows are the moves that lose the day without the pillow. Once it lies there,
// the same drops must only send the food back.
TEST_F(Day03Test, ItemsThatDoNothingComeBackToTheBar) {
    struct Case {
        const char* what;
        const char* item;
        const char* target;
        bool pillowFirst;
    };
    const Case cases[] = {
        {"the pillow on the uncle", "Imageitem05Zhentou02", kUncle, false},
        {"the feather stick on the uncle", "Imageitem07doumaobang", kUncle, false},
        {"cat food on the cat once the pillow lies", "Imageitem08Maoliang", kCat, true},
        {"cat food on the landing spot once the pillow lies", "Imageitem08Maoliang", kSpot, true},
        {"the scissors on the cat", "Imageitem06Jiandao", kCat, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        load("Day03");
        if (c.pillowFirst) layThePillow();
        // Taken after the pillow is laid, so that only the drop under test is looked at.
        const auto mark = eng::Log::nextIndex();
        giveItem(c.item);
        drag(c.item, c.target);
        advance(1.5);
        EXPECT_TRUE(inBar(c.item));
        EXPECT_FALSE(locked());
        // This brings the wait to 7.5 s after the drop, longer than the slowest loss of this day
        // (7.01 s), so a story that had started anyway would have shown its result.
        advance(6);
        EXPECT_EQ(resultSince(mark), "");
        EXPECT_FALSE(logged(mark, "dog catoon"));
    }
}

}  // namespace
}  // namespace days_test
