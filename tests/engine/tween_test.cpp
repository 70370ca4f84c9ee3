/*
 * Starts tweens and sequences on objects in a test engine's world, lets simulated time pass with
 * advance(), then checks transforms, callback counts and the engine's number of active tweens.
 * Callbacks capture locals of the test body by reference, so they must not run after it returns.
 * The easing curves are also checked directly, through applyEase and easeFromName, with no world
 * around them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/time.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "tests/support/test_engine.h"

namespace eng {
// Test listings name an easing by its number, not by its bytes.
inline void PrintTo(Ease e, std::ostream* os) { *os << "ease " << static_cast<int>(e); }
}  // namespace eng

namespace eng::test {
namespace {

class TweenTest : public EngineTest {};

TEST_F(TweenTest, RelativeMoveEndsExactlyOnTargetAndCompletesOnce) {
    GameObject* cam = engine->world.create("Main Camera");
    cam->transform()->setPosition({-14.4f, 0, -10});
    int completed = 0;
    double completedAt = -1;
    tw::moveBy(cam->transform(), {14.4f, 0, 0}, 0.5f).setEase(Ease::OutSine).onComplete([&] {
        ++completed;
        completedAt = Time::time();
    });
    // OutSine is at about 0.707 half way, which puts x near -4.2; the two bounds hold for any
    // curve that stays strictly between its ends.
    advance(0.25);
    const float half = cam->transform()->position().x;
    EXPECT_GT(half, -14.4f);
    EXPECT_LT(half, 0.0f);
    advance(0.25);
    EXPECT_EQ(cam->transform()->position().x, 0.0f);  // exactly, not nearly
    EXPECT_EQ(cam->transform()->position().z, -10.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_NEAR(completedAt, 0.5, 1e-6);
    advance(1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(cam->transform()->position().x, 0.0f);
}

TEST_F(TweenTest, TwoRelativeMovesInARowAddUp) {
    GameObject* cam = engine->world.create("cam");
    tw::moveBy(cam->transform(), {14.4f, 0, 0}, 0.5f);
    advance(0.5);
    // Adds to where the first move ended, 14.4; counted from the position at creation, the object
    // would end at 14.4 again.
    tw::moveBy(cam->transform(), {14.4f, 0, 0}, 0.5f);
    advance(0.5);
    EXPECT_FLOAT_EQ(cam->transform()->position().x, 28.8f);
}

TEST_F(TweenTest, SequenceCallbacksRunInOrderAtTheirTimes) {
    GameObject* day = engine->world.create("Day");
    std::vector<std::pair<int, double>> calls;
    auto& s = tw::sequence(day);
    // The later time is inserted first, so the order checked below can come from the times alone,
    // not from the order of insertion.
    s.insertCallback(3.01f, [&] { calls.push_back({2, Time::time()}); });
    s.insertCallback(0.01f, [&] { calls.push_back({1, Time::time()}); });
    advance(3.0);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].first, 1);
    EXPECT_LT(calls[0].second, 0.01 + Time::kStep);  // the first frame at or after 0.01 s
    advance(0.1);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].first, 2);
    EXPECT_GE(calls[1].second, 3.01 - 1e-9);
    EXPECT_LT(calls[1].second, 3.01 + Time::kStep);
}

TEST_F(TweenTest, SequenceRunsTweensIntervalsAndCallbacksOnOneTimeline) {
    GameObject* cat = engine->world.create("cat");
    std::vector<std::string> log;
    auto& s = tw::sequence(cat);
    // By the clock: the move fills 0 to 1 s, the callback runs at 1 s, the interval lasts to 1.5
    // s, then scale and rotation run side by side to 2 s. append() starts an item at the end of
    // what is there; join() starts it together with the item appended last.
    s.append(tw::moveLocal(cat->transform(), {2, 0, 0}, 1.0f))
        .appendCallback([&] { log.push_back("moved:" + std::to_string(cat->transform()->localPosition().x)); })
        .appendInterval(0.5f)
        .append(tw::scale(cat->transform(), 2.0f, 0.5f))
        .join(tw::rotate(cat->transform(), {0, 0, 90}, 0.5f))
        .onComplete([&] { log.push_back("done"); });
    advance(1.2);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], "moved:2.000000");
    EXPECT_EQ(cat->transform()->localScale().x, 1.0f);  // still in the interval
    advance(1.0);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(cat->transform()->localScale().x, 2.0f);
    EXPECT_EQ(cat->transform()->localEulerAngles().z, 90.0f);
}

TEST_F(TweenTest, KillAllStopsEveryTweenAndNoCallbackOfAKilledSequenceRuns) {
    GameObject* a = engine->world.create("a");
    int callbacks = 0;
    tw::moveLocal(a->transform(), {10, 0, 0}, 1.0f).onComplete([&] { ++callbacks; });
    auto& s = tw::sequence(a);
    s.insertCallback(0.5f, [&] { ++callbacks; });
    s.insertCallback(0.9f, [&] { ++callbacks; });
    advance(0.2);
    const float x = a->transform()->localPosition().x;
    EXPECT_GT(x, 0.0f);
    // x was read just before this and is compared exactly at the end: killing must leave the
    // object where it is, not send it to its target.
    tw::killAll();
    EXPECT_EQ(engine->tweens.activeCount(), 0u);
    advance(2);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(a->transform()->localPosition().x, x);
}

TEST_F(TweenTest, KillAllFromInsideASequenceCallbackStopsTheRestOfIt) {
    GameObject* a = engine->world.create("a");
    std::vector<int> calls;
    auto& s = tw::sequence(a);
    s.insertCallback(0.1f, [&] {
        calls.push_back(1);
        tw::killAll();
    });
    // Due at the same 0.1 s as the callback that kills, so both fall in one update. It must still
    // be skipped, which means the sequence has to notice its own end between two callbacks, not
    // just between frames.
    s.insertCallback(0.1f, [&] { calls.push_back(2); });
    s.insertCallback(0.5f, [&] { calls.push_back(3); });
    advance(1);
    EXPECT_EQ(calls, std::vector<int>{1});
}

TEST_F(TweenTest, DestroyingTheOwnerKillsItsTweensQuietly) {
    GameObject* day = engine->world.create("Day");
    GameObject* cat = engine->world.create("cat");
    int calls = 0;
    tw::moveLocal(cat->transform(), {5, 0, 0}, 1.0f).onComplete([&] { ++calls; });
    auto& s = tw::sequence(day);
    s.insertCallback(0.5f, [&] { ++calls; });
    // Moves cat from a sequence that day owns, so destroying either object concerns it; the zero
    // count at the end covers this tween too.
    s.append(tw::moveLocal(cat->transform(), {9, 9, 0}, 1.0f));
    advance(0.2);
    engine->world.destroy(day);
    engine->world.destroy(cat);
    advance(2);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(engine->tweens.activeCount(), 0u);
}

TEST_F(TweenTest, ASequenceOwnedByAComponentDiesWithItAloneOrWithItsObject) {
    GameObject* day = engine->world.create("Day");
    auto* script = day->addComponent<Component>();
    auto* other = day->addComponent<Component>();
    int calls = 0;
    tw::sequence(script).insertCallback(0.5f, [&] { ++calls; });
    tw::sequence(other).insertCallback(0.5f, [&] { ++calls; });
    advance(0.2);
    day->removeComponent(script);  // its object lives on, and so does the other component's sequence
    advance(1);
    EXPECT_EQ(calls, 1);
    tw::sequence(other).insertCallback(0.5f, [&] { ++calls; });
    engine->world.destroy(day);
    advance(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(engine->tweens.activeCount(), 0u);
}

TEST_F(TweenTest, LoopsRestartAndYoyo) {
    GameObject* a = engine->world.create("a");
    GameObject* b = engine->world.create("b");
    tw::moveLocal(a->transform(), {1, 0, 0}, 0.5f).setEase(Ease::Linear).setLoops(2, LoopType::Restart);
    tw::moveLocal(b->transform(), {1, 0, 0}, 0.5f).setEase(Ease::Linear).setLoops(-1, LoopType::Yoyo);
    advance(0.75);
    EXPECT_NEAR(a->transform()->localPosition().x, 0.5f, 1e-3);  // second run, half way
    EXPECT_NEAR(b->transform()->localPosition().x, 0.5f, 1e-3);  // coming back, half way
    // Both stood at 0.5 a moment ago; at 1 s they part: Restart has finished its second run at 1,
    // Yoyo is back at 0.
    advance(0.25);
    EXPECT_EQ(a->transform()->localPosition().x, 1.0f);
    EXPECT_NEAR(b->transform()->localPosition().x, 0.0f, 1e-3);
    EXPECT_EQ(engine->tweens.activeCount(), 1u);  // the endless one
}

TEST_F(TweenTest, DelayedTweenReadsItsStartValueWhenTheDelayEnds) {
    GameObject* a = engine->world.create("a");
    tw::moveLocal(a->transform(), {10, 0, 0}, 1.0f).setDelay(1.0f).setEase(Ease::Linear);
    advance(0.5);
    a->transform()->setLocalPosition({4, 0, 0});  // moved by someone else before the tween starts
    advance(1.0);
    // The delay ends at 1 s with x at 4, and half a second later the tween is half way: 4 + 0.5 *
    // 6 = 7. A start value read at creation would give 5.
    EXPECT_NEAR(a->transform()->localPosition().x, 7.0f, 1e-3);
}

TEST_F(TweenTest, JumpLandsOnItsTargetAndRisesOnTheWay) {
    GameObject* cat = engine->world.create("cat");
    float highest = 0;
    tw::jump(cat->transform(), {3, 0, 0}, 2.0f, 1, 1.0f).setEase(Ease::Linear);
    for (int i = 0; i < 60; ++i) {
        engine->step();
        highest = std::max(highest, cat->transform()->position().y);
    }
    EXPECT_EQ(cat->transform()->position(), Vec3(3, 0, 0));
    EXPECT_NEAR(highest, 2.0f, 0.01f);
}

// Compares both ends without tolerance, so a curve whose formula only comes close there fails: the
// usual InExpo, 2^(10t - 10), gives about 0.001 at 0.
class EaseEnds : public ::testing::TestWithParam<Ease> {};
TEST_P(EaseEnds, StartsAtZeroAndEndsAtOne) {
    EXPECT_EQ(applyEase(GetParam(), 0), 0.0f);
    EXPECT_EQ(applyEase(GetParam(), 1), 1.0f);
}
INSTANTIATE_TEST_SUITE_P(All, EaseEnds,
                         ::testing::Values(Ease::Linear, Ease::OutQuad, Ease::InOutSine, Ease::OutBack,
                                           Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, Ease::OutBounce,
                                           Ease::InOutBounce, Ease::InExpo, Ease::InOutCirc),
                         [](const auto& info) { return std::to_string(static_cast<int>(info.param)); });

TEST(Ease, OutQuadIsTheDefaultOfATween) {
    EXPECT_NEAR(applyEase(Ease::OutQuad, 0.5f), 0.75f, 1e-6);
    EXPECT_NEAR(applyEase(Ease::OutSine, 0.5f), 0.70710677f, 1e-6);
    Ease e;
    // e is uninitialised until the lookup succeeds, so a failure has to stop the test here, before
    // the next line reads it.
    ASSERT_TRUE(easeFromName("InOutBounce", e));
    EXPECT_EQ(e, Ease::InOutBounce);
    EXPECT_FALSE(easeFromName("Wobble", e));
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    GameObject* a = engine->world.create("a");
    tw::moveLocal(a->transform(), {1, 0, 0}, 1.0f);
    // Half way, OutQuad gives 1 - 0.5 * 0.5 = 0.75 where Linear would give 0.5, so x tells which
    // curve ran without setEase.
    advance(0.5);
    EXPECT_NEAR(a->transform()->localPosition().x, 0.75f, 1e-3);
}

}  // namespace
}  // namespace eng::test
