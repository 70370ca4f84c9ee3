// Day 2 from its scene file: the cat that hides and then sits up high, the feather stick that brings it down, the
// scissors that set off the uncle, and the panes it keeps to.
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "game/objects/obj_cat_controller.h"
#include "game/objects/obj_dashu_controller.h"
#include "tests/game/days/day_fixture.h"

namespace days_test {
namespace {

using CatState = OBJCatController::GameActorsState;
// The cat hangs under catPerch, so its local position is measured from the perch and cannot be
// compared directly with the girl's.
constexpr const char* kCat = "Day02/catPerch/OBJCat";
constexpr const char* kGirl = "Day02/OBJActorGirl";
constexpr const char* kUncle = "Day02/OBJdashu";
constexpr const char* kLeftArrow = "Main Camera/Canvas/ArrowsPanel/btnArrowleft";

class Day02Test : public DayTest {
  protected:
    void SetUp() override {
        DayTest::SetUp();
        load("Day02");
    }
    // Looked up anew on each call, because a test that loads the scene again would be left with a
    // reference into the old one. The lookup also has to work while the cat is still hidden.
    OBJCatController& cat() { return *find(kCat)->getComponent<OBJCatController>(); }
    eng::Vec3 local(const char* path) { return find(path)->transform()->localPosition(); }
    // The cat shows itself after 5 s.
    void waitForTheCat() { advance(5.1); }
    // The left arrow can be pressed: it is active and its centre is on the screen.
    bool leftArrowInView() {
        eng::GameObject* a = find(kLeftArrow);
        // An inactive parent hides the arrow too, so activity is checked through the whole
        // hierarchy.
        if (!a || !a->activeInHierarchy()) return false;
        const eng::Vec3 w = a->transform()->position();
        // An active arrow can still lie outside the view, so its centre is turned into screen
        // pixels and compared with the screen size. A centre exactly on the edge counts as in
        // view.
        const eng::Vec2 p = eng::Camera::main()->worldToScreenPoint(w).xy();
        const eng::Vec2 s = eng::Camera::screenSize();
        return p.x >= 0 && p.y >= 0 && p.x <= s.x && p.y <= s.y;
    }
    // The feather stick on the cat, and the 4.01 s until the cat has landed and the lock is lifted.
    void lureTheCatDown() {
        giveItem("Imageitem07doumaobang");
        drag("Imageitem07doumaobang", kCat);
        advance(4.2);
    }
};

TEST_F(Day02Test, TheCatHidesForFiveSecondsAndTakesNeitherTapsNorDrops) {
    // The five seconds run from the load, but the tap and the drag use up time of their own, so
    // the load time is kept to measure against.
    const double loaded = eng::Time::time();
    EXPECT_FALSE(shown(kCat));
    // The place is read from the hidden cat so that the tap and the drop can aim at it by position
    // rather than at the object.
    const eng::Vec3 spot = find(kCat)->transform()->position();
    const auto mark = eng::Log::nextIndex();
    tapWorld(spot);
    giveItem("Imageitem07doumaobang");
    dragTo("Imageitem07doumaobang", spot);
    advance(0.7);
    EXPECT_FALSE(logged(mark, " the obj is :OBJCat"));
    EXPECT_TRUE(inBar("Imageitem07doumaobang")) << "it touched nothing and came back";
    // Waits only for what is left up to 4.9 s after the load. If the moves above took 1.5 s, this
    // advances 3.4 s. The 0.2 s after it reach 5.1 s, so the cat must appear between the two
    // checks.
    advance(4.9 - (eng::Time::time() - loaded));
    EXPECT_FALSE(shown(kCat));
    advance(0.2);
    EXPECT_TRUE(shown(kCat));
    EXPECT_EQ(cat().mGameActorsState, CatState::ActorsZhayanjing);
    EXPECT_EQ(resultSince(mark), "");
}

// The tap does reach the cat and is logged, so it is the cat's state that makes it do nothing, not
// the lock or a missed hit.
TEST_F(Day02Test, UpHighTheCatIgnoresTaps) {
    waitForTheCat();
    const auto mark = eng::Log::nextIndex();
    tap(kCat);
    EXPECT_TRUE(logged(mark, "OBJCat")) << "the tap reached it";
    advance(2);
    EXPECT_EQ(resultSince(mark), "");
    EXPECT_EQ(cat().mGameActorsState, CatState::ActorsZhayanjing);
    EXPECT_EQ(clipOf(kGirl), "idle");
    EXPECT_FALSE(locked());
}

// Counted from the drop, the girl is walking at 0.1 s, teasing at 3.2 s, the cat is jumping at
// 3.55 s and the lock is off by 4.15 s. Only then can the tap that wins get through.
TEST_F(Day02Test, TheFeatherStickLuresTheCatDownAndThenATapOnItWins) {
    waitForTheCat();
    giveItem("Imageitem07doumaobang");
    const auto mark = eng::Log::nextIndex();
    drag("Imageitem07doumaobang", kCat);
    EXPECT_TRUE(logged(mark, " the obj is :OBJCat"));
    EXPECT_TRUE(locked());
    advance(0.1);
    EXPECT_FALSE(inBar("Imageitem07doumaobang")) << "the stick is used up";
    EXPECT_EQ(clipOf(kGirl), "girlDuanZheMaoLiang");
    advance(3.1);
    EXPECT_EQ(clipOf(kGirl), "girlDouMaoBang");
    EXPECT_NEAR(local(kGirl).x, 0.15f, 0.01f);
    EXPECT_NEAR(local(kGirl).y, -1.8f, 0.01f);
    // The sign of the x scale tells which way she faces: positive is right, negative is left.
    EXPECT_GT(find(kGirl)->transform()->localScale().x, 0) << "she turns right to tease";
    EXPECT_EQ(cat().mGameActorsState, CatState::ActorsZhayanjing);
    advance(0.35);
    EXPECT_EQ(clipOf(kCat), "catJump");
    // The state changes as the jump begins, before the cat is down, so the lock is what keeps an
    // early tap from winning in between.
    EXPECT_EQ(cat().mGameActorsState, CatState::ActorReadyToWin);
    EXPECT_TRUE(locked()) << "until the cat has landed";
    advance(0.6);
    EXPECT_FALSE(locked());
    EXPECT_NEAR(local(kCat).x, 2.4f, 0.01f);
    EXPECT_NEAR(local(kCat).y, -2.4f, 0.01f);
    EXPECT_EQ(resultSince(mark), "");

    // A second clock starts with this tap: she is in place with no result at 0.5 s, and the day is
    // cleared by 1.05 s.
    tap(kCat);
    advance(0.5);
    EXPECT_EQ(clipOf(kGirl), "girlDun");
    EXPECT_NEAR(local(kGirl).x, 2.0f, 0.01f);
    EXPECT_NEAR(local(kGirl).y, -2.4f, 0.01f);
    EXPECT_LT(find(kGirl)->transform()->localScale().x, 0) << "she turns left";
    EXPECT_EQ(resultSince(mark), "");
    advance(0.55);
    EXPECT_EQ(resultSince(mark), "clear 2");
}

// The uncle's clip and state change at the drop itself, but the loss waits for his show: nothing
// at 2.3 s, lost by 2.6 s.
TEST_F(Day02Test, TheScissorsOnTheUncleSetOffHisShowAndLoseTheDay) {
    giveItem("Imageitem06Jiandao");
    // The uncle stands in the right pane, so the view must be moved there before anything can be
    // dropped on him.
    pan(true);
    const auto mark = eng::Log::nextIndex();
    drag("Imageitem06Jiandao", kUncle);
    EXPECT_TRUE(logged(mark, " the obj is :OBJdashu"));
    EXPECT_EQ(clipOf(kUncle), "showdashu");
    EXPECT_EQ(find(kUncle)->getComponent<OBJdashuController>()->mDashuState,
              OBJdashuController::DashuState::dashu_Show);
    advance(2.3);
    EXPECT_FALSE(inBar("Imageitem06Jiandao"));
    EXPECT_EQ(resultSince(mark), "");
    advance(0.3);
    EXPECT_EQ(resultSince(mark), "lose 2-1");
    EXPECT_TRUE(locked()) << "the input stays locked under the lose overlay";
    EXPECT_TRUE(shown("Main Camera/Canvas/gameLoseLayer"));
}

TEST_F(Day02Test, AnyOtherDropComesBackAndTheBarLiftsTheLock) {
    struct Case {
        const char* item;
        const char* target;
        bool rightPane;
    };
    // Both rows run in the same scene, and the view is never moved back. The row for the right
    // pane therefore has to come last.
    const Case cases[] = {
        {"Imageitem06Jiandao", kCat, false},
        {"Imageitem07doumaobang", kUncle, true},
    };
    waitForTheCat();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        if (c.rightPane) pan(true);
        giveItem(c.item);
        const auto mark = eng::Log::nextIndex();
        drag(c.item, c.target);
        // The log holds only the object's own name, not its path, so the name is read from the
        // target that was found.
        EXPECT_TRUE(logged(mark, std::string(" the obj is :") + find(c.target)->name));
        EXPECT_TRUE(locked());
        advance(0.7);
        EXPECT_TRUE(inBar(c.item));
        EXPECT_FALSE(locked());
        EXPECT_EQ(resultSince(mark), "");
        EXPECT_EQ(cat().mGameActorsState, CatState::ActorsZhayanjing);
        EXPECT_EQ(clipOf(kUncle), "idle");
    }
}

// Only the state the cat takes when it appears holds a tap back. These states are set by hand,
// without playing the moves that might lead to them.
TEST_F(Day02Test, ACatInAnyOtherStateWinsTheDayAtOnce) {
    for (CatState s : {CatState::ActorsState01, CatState::ActorsState02, CatState::ActorsStayOnGuizi}) {
        SCOPED_TRACE(static_cast<int>(s));
        // A cleared day cannot be played on, so each state gets a new scene and waits for the cat
        // again.
        load("Day02");
        waitForTheCat();
        cat().mGameActorsState = s;
        const auto mark = eng::Log::nextIndex();
        tap(kCat);
        advance(1.1);
        EXPECT_EQ(resultSince(mark), "clear 2");
    }
}

// The arrow is checked before, during and after the visit to the right pane, and each pan must log
// the pane it arrives in.
TEST_F(Day02Test, TheLeftArrowShowsOnlyInTheRightPane) {
    EXPECT_FALSE(leftArrowInView());
    const auto mark = eng::Log::nextIndex();
    pan(true);
    EXPECT_TRUE(logged(mark, "SceneChange"));
    EXPECT_TRUE(logged(mark, "rightScene"));
    EXPECT_TRUE(leftArrowInView());
    const auto back = eng::Log::nextIndex();
    pan(false);
    EXPECT_TRUE(logged(back, "middleScene"));
    EXPECT_FALSE(leftArrowInView());
    // The camera must return to x = 0 and not merely close to it, or repeated pans could add up to
    // a drift.
    EXPECT_NEAR(find("Main Camera")->transform()->position().x, 0, 0.001f);
}

}  // namespace
}  // namespace days_test
