// The arcade machine in the day-12 scene: the lever starts the reels, which stop by themselves after their drawn
// number of steps; the button switches to manual play, where a tap on a picture steps its reel once; three middle
// pictures alike blink, sound and post "ThreeSameHandle" from reel 1's middle picture.
#include "game/objects/arcade.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/core/random.h"
#include "engine/reflect/registry.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/notification_center.h"
#include "game/core/sound_manager.h"
#include "tests/game/days/day_fixture.h"

namespace arcade_test {

using Content = LineItemController::ItemContent;

// Writes down the picture of every "ThreeSameHandle" and the reels named by the pictures' taps.
class ArcadeNoteRecorder : public eng::Component {
    ENG_COMPONENT(ArcadeNoteRecorder)
  public:
    std::vector<Content> wins;
    std::vector<std::string> other;
    void win(const Notification& n) {
        // A post whose sender is null or is not a picture is dropped here, so wins grows only when
        // a LineItemController was sent along. The picture's content is copied at that moment,
        // since the reel may step on later.
        if (auto* p = dynamic_cast<LineItemController*>(n.sender.get())) wins.push_back(p->m_itemContent);
    }
    void note(const Notification& n) { other.push_back(n.name); }
};
// AddObserver in SetUp passes just the component and a notification name, so the method for that
// name has to be found through this table. A name added to one list must be added to the other as
// well.
ENG_REGISTER(ArcadeNoteRecorder, Component, t) {
    t.handler("ThreeSameHandle", &ArcadeNoteRecorder::win)
        .handler("shakeYaogan", &ArcadeNoteRecorder::note)
        .handler("AnniuClicked", &ArcadeNoteRecorder::note)
        .handler("LineItemClicked01", &ArcadeNoteRecorder::note)
        .handler("LineItemClicked02", &ArcadeNoteRecorder::note)
        .handler("LineItemClicked03", &ArcadeNoteRecorder::note);
}

namespace {

const std::string kMachine = "Day12/youxiji";
const std::string kLever = kMachine + "/yaoganMount/OBJyaogan";
const std::string kButton = kMachine + "/OBJanniu";

// Counts log lines equal to text, whole line against whole line, from index since onwards. Line
// numbers start at firstIndex(), not at 0: with firstIndex() 5 and since 7, the first two lines
// kept are passed over. The i++ stands left of the && so that it runs for each line, matching or
// not.
std::size_t countSince(std::size_t since, const std::string& text) {
    std::size_t n = 0, i = eng::Log::firstIndex();
    for (const std::string& line : eng::Log::lines())
        if (i++ >= since && line == text) ++n;
    return n;
}

// Reels and pictures are counted from 1 and written with two digits: picturePath(2, 1) gives
// Day12/youxiji/OBJLine02/Line02Item01. Index 2 is the middle picture, the one that counts for a
// win.
std::string picturePath(int reel, int index) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "/OBJLine%02d/Line%02dItem%02d", reel, reel, index);
    return kMachine + buf;
}

class ArcadeTest : public days_test::DayTest {
  protected:
    void SetUp() override {
        DayTest::SetUp();
        // Seeded before the load, so that draws made while the scene starts also repeat. Tests
        // that spin first rely on this, as seed 1 must not end in a win.
        eng::Random::seed(1);
        load("Day12");
        // The recorder is made after the load and then observes the six names that its handler
        // table knows.
        rec = engine->world.create("recorder")->addComponent<ArcadeNoteRecorder>();
        for (const char* n : {"ThreeSameHandle", "shakeYaogan", "AnniuClicked", "LineItemClicked01",
                              "LineItemClicked02", "LineItemClicked03"})
            NotificationCenter::DefaultCenter()->AddObserver(rec, n);
    }
    // This and the two accessors below look the component up on each call instead of keeping a
    // pointer, so they follow the current scene when a test loads Day12 again. They do not check
    // the result of find(), so the path must exist.
    OBJyouxijiController& machine() { return *find(kMachine)->getComponent<OBJyouxijiController>(); }
    OBJanniuController& button() { return *find(kButton)->getComponent<OBJanniuController>(); }
    LineItemController& picture(int reel, int index) {
        return *find(picturePath(reel, index))->getComponent<LineItemController>();
    }
    std::array<Content, 3> middles() {
        return {picture(1, 2).m_itemContent, picture(2, 2).m_itemContent, picture(3, 2).m_itemContent};
    }
    std::array<Content, 3> reel(int r) {
        return {picture(r, 1).m_itemContent, picture(r, 2).m_itemContent, picture(r, 3).m_itemContent};
    }
    // Sets every picture of a reel so that its middle one shows `c`.
    void setMiddle(int r, Content c) {
        // The pictures are numbered 0 dog, 1 cat, 2 uncle, 3 bomb, and changeContent ignores
        // numbers beyond these, hence the % 4. For the cat, k is 1: the middle shows the cat, the
        // first picture 2, the uncle, and the third 3, the bomb. The three always differ.
        int k = static_cast<int>(c);
        picture(r, 2).changeContent(k);
        picture(r, 1).changeContent((k + 1) % 4);
        picture(r, 3).changeContent((k + 2) % 4);
    }
    // Pulls the lever and lets the reels run out; returns the frames it took reel 3 to stop.
    int spinToTheEnd() {
        tap(kLever);
        int n = 0;
        // A counter of -1 means that the reel has stopped. Reel 3 draws at least 140 steps against
        // at most 119 for reel 2, so waiting for it covers the others too. The limit of 400 frames
        // keeps a reel that never stops from hanging the test.
        while (machine().randtime03 != -1 && n < 400) {
            frames(1);
            ++n;
        }
        // One frame more lets the work that follows the last stop run before the caller goes on;
        // it is not counted in n.
        frames(1);
        return n;
    }
    // The button is a toggle, so a second call leaves manual mode again, which the manual mode
    // test uses. It takes effect only after a spin has ended, so callers run spinToTheEnd() first.
    void enterManual() {
        tap(kButton);
        frames(1);
    }
    ArcadeNoteRecorder* rec = nullptr;
};

TEST_F(ArcadeTest, EachDrawGivesReelOneSixtyToSeventyNineStepsAndTheOthersFortyAndEightyMore) {
    // Each counter has 20 possible values, so 300 draws leave little chance for one outside the
    // range to stay hidden.
    for (int k = 0; k < 300; ++k) {
        machine().resetRandomNum();
        EXPECT_GE(machine().randtime01, 60);
        EXPECT_LE(machine().randtime01, 79);
        EXPECT_GE(machine().randtime02, 100);
        EXPECT_LE(machine().randtime02, 119);
        EXPECT_GE(machine().randtime03, 140);
        EXPECT_LE(machine().randtime03, 159);
    }
}

TEST_F(ArcadeTest, TheReelsWaitForTheLeverThenStopByThemselvesInTurnAndCheckOnce) {
    const auto before = middles();
    advance(3);
    EXPECT_EQ(middles(), before) << "no pull, no spin";
    const auto mark = eng::Log::nextIndex();
    tap(kLever);
    EXPECT_EQ(rec->other, std::vector<std::string>{"shakeYaogan"});
    int stop1 = -1, stop2 = -1, stop3 = -1;
    // Each stop keeps the first frame at which its counter read -1. If reel 3 has not stopped
    // within 200 frames, stop3 stays -1 and the lower bound below fails.
    for (int f = 1; f <= 200 && stop3 < 0; ++f) {
        frames(1);
        if (stop1 < 0 && machine().randtime01 == -1) stop1 = f;
        if (stop2 < 0 && machine().randtime02 == -1) stop2 = f;
        if (stop3 < 0 && machine().randtime03 == -1) stop3 = f;
    }
    // The reels take one step a frame, so the stops follow the drawn 60 to 79, 100 to 119 and 140
    // to 159. Each bound is one frame wider below and two above, for the frames around the tap and
    // the stop.
    EXPECT_GE(stop1, 59);
    EXPECT_LE(stop1, 81);
    EXPECT_GE(stop2, 99);
    EXPECT_LE(stop2, 121);
    EXPECT_GE(stop3, 139);
    EXPECT_LE(stop3, 161);
    const auto stopped = middles();
    advance(3);
    EXPECT_EQ(middles(), stopped) << "stopped reels stay stopped";
    EXPECT_EQ(countSince(mark, "checkResult"), 1u);
}

TEST_F(ArcadeTest, ASeedReplaysTheSameSpin) {
    std::vector<std::array<Content, 3>> results;
    // Runs 0 and 2 share seed 1, runs 1 and 3 share seed 2. Having another seed in between shows
    // that the result comes from the seed and not from what an earlier run left behind.
    for (std::uint64_t seed : {1u, 2u, 1u, 2u}) {
        eng::Random::seed(seed);
        load("Day12");
        spinToTheEnd();
        results.push_back(middles());
    }
    EXPECT_EQ(results[0], results[2]);
    EXPECT_EQ(results[1], results[3]);
}

TEST_F(ArcadeTest, PullingAgainWhileReelThreeRunsDrawsNewCounts) {
    tap(kLever);
    advance(1.5);
    // These two checks secure the premise: reel 3 is below 80 but has not stopped. A count of 135
    // or more after the second pull can then come only from a new draw.
    ASSERT_LT(machine().randtime03, 80);
    ASSERT_GE(machine().randtime03, 0);
    tap(kLever);
    // The least draws are 140 and 60; the bounds lie 5 lower because the tap itself runs frames in
    // which the reels already step.
    EXPECT_GE(machine().randtime03, 135);
    EXPECT_GE(machine().randtime01, 55);
}

TEST_F(ArcadeTest, TheButtonIgnoresTapsUntilAFirstSpinHasEnded) {
    // No spin has been made yet, so this tap must neither set the flag nor post anything.
    tap(kButton);
    advance(0.5);
    EXPECT_FALSE(button().shoudongFlag);
    EXPECT_TRUE(rec->other.empty());
    tap(kLever);
    advance(1);
    tap(kButton);
    EXPECT_FALSE(button().shoudongFlag) << "reel 3 is still running";
}

TEST_F(ArcadeTest, ManualModeStepsOneReelATapAndSwitchesOffTheLeverAndTheSpin) {
    spinToTheEnd();
    ASSERT_FALSE(locked()) << "seed 1 must not win on its own here";
    // The middles differ on purpose. The tap below turns reel 2 from cat to dog, which gives dog,
    // dog, bomb: still no win that would lock the machine in the middle of the test.
    setMiddle(1, Content::itemDog);
    setMiddle(2, Content::itemCat);
    setMiddle(3, Content::itemBomb);
    enterManual();
    ASSERT_TRUE(button().shoudongFlag);
    EXPECT_EQ(clipOf(kButton), "clickedDown");

    const auto reel1 = reel(1), reel3 = reel(3);
    // The tap lands on the first picture of reel 2, not on its middle one, to show that any
    // picture tapped steps its whole reel. The reel goes from uncle, cat, bomb to bomb, dog, cat.
    tap(picturePath(2, 1));
    EXPECT_EQ(middles()[1], Content::itemDog) << "cat steps to dog";
    EXPECT_EQ(reel(2), (std::array<Content, 3>{Content::itemBomb, Content::itemDog, Content::itemCat}));
    EXPECT_EQ(reel(1), reel1);
    EXPECT_EQ(reel(3), reel3);
    EXPECT_EQ(clipOf(picturePath(2, 2)), "dog");

    // Drops the notes of the earlier taps, so an empty list after the pull means that the lever
    // itself posted nothing.
    rec->other.clear();
    tap(kLever);
    advance(3);
    EXPECT_TRUE(rec->other.empty()) << "the lever is off in manual mode";
    EXPECT_EQ(machine().randtime03, -1);
    EXPECT_EQ(reel(1), reel1) << "no automatic steps";

    // This second press switches manual mode off again.
    enterManual();
    EXPECT_FALSE(button().shoudongFlag);
    EXPECT_EQ(clipOf(kButton), "clickedUp");
    const auto before = middles();
    tap(picturePath(1, 2));
    EXPECT_EQ(middles(), before) << "out of manual mode the pictures ignore taps";
}

struct StepCase {
    std::array<Content, 3> from, to;
};
// GoogleTest uses this to print the parameter. It writes the starting pictures as digits, so dog,
// cat, bomb appears as 013.
void PrintTo(const StepCase& c, std::ostream* os) {
    for (Content x : c.from) *os << static_cast<int>(x);
}

class ArcadeStepTest : public ArcadeTest, public ::testing::WithParamInterface<StepCase> {};

// Calls reel 3's handler directly with a null sender, so the step can be tested without a spin or
// manual mode. Each picture's clip is checked along with its content, since the two could fall out
// of step.
TEST_P(ArcadeStepTest, OneStepFollowsDogUncleBombCat) {
    const StepCase& c = GetParam();
    for (int i = 0; i < 3; ++i) picture(3, i + 1).changeContent(static_cast<int>(c.from[i]));
    machine().LineItemClicked03(Notification(nullptr, "LineItemClicked03"));
    EXPECT_EQ(reel(3), c.to);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(clipOf(picturePath(3, i + 1)), LineItemController::clipOf(c.to[i]));
}

// Together the two cases cover all four steps: dog to uncle, cat to dog and bomb to cat in the
// first, uncle to bomb in the second. The second also shows that a picture steps by its own
// content, whatever its neighbours show.
INSTANTIATE_TEST_SUITE_P(Steps, ArcadeStepTest,
                         ::testing::Values(StepCase{{Content::itemDog, Content::itemCat, Content::itemBomb},
                                                    {Content::itemDashu, Content::itemDog, Content::itemCat}},
                                           StepCase{{Content::itemDashu, Content::itemDashu, Content::itemDashu},
                                                    {Content::itemBomb, Content::itemBomb, Content::itemBomb}}));

TEST_F(ArcadeTest, OutOfRangeContentsAreIgnored) {
    // 2 is a valid number, the uncle; 4 is one past the last picture and -1 one before the first.
    // Both must leave the uncle in place.
    picture(1, 1).changeContent(2);
    picture(1, 1).changeContent(4);
    picture(1, 1).changeContent(-1);
    EXPECT_EQ(picture(1, 1).m_itemContent, Content::itemDashu);
}

// Three of a kind in manual mode: reels 1 and 2 show the picture, reel 3 is one step short of it.
class ArcadeWinTest : public ArcadeTest, public ::testing::WithParamInterface<Content> {};

// The inverse of one reel step: the picture that turns into c. For the bomb it gives the uncle,
// since uncle steps to bomb.
Content before(Content c) {
    switch (c) {
        case Content::itemDog:
            return Content::itemCat;
        case Content::itemDashu:
            return Content::itemDog;
        case Content::itemBomb:
            return Content::itemDashu;
        case Content::itemCat:
            return Content::itemBomb;
    }
    return c;
}

TEST_P(ArcadeWinTest, ThreeAlikeBlinkSoundAndPostThePictureThatCameUp) {
    const Content want = GetParam();
    spinToTheEnd();
    ASSERT_FALSE(locked());
    setMiddle(1, want);
    setMiddle(2, want);
    // Reel 3 is left one step short, so the tap itself completes the three. For the bomb it starts
    // on the uncle and steps to the bomb.
    setMiddle(3, before(want));
    enterManual();
    SoundManager& sm = *SoundManager::instance;
    ASSERT_TRUE(rec->wins.empty());
    const auto mark = eng::Log::nextIndex();
    tap(picturePath(3, 3));
    EXPECT_EQ(rec->wins, std::vector<Content>{want});
    EXPECT_TRUE(logged(mark, "three the same!"));
    EXPECT_TRUE(sm.effectYouxijiMeiZhongJiang->isPlaying());
    // The two sounds come one after the other: the first starts with the tap, the second must
    // still be silent here and be playing 0.85 seconds later.
    EXPECT_FALSE(sm.effectYouxijiZhongJiang->isPlaying());
    advance(0.85);
    EXPECT_TRUE(sm.effectYouxijiZhongJiang->isPlaying());
    // The middle pictures blink; the others keep still.
    float lowest = 1;
    // One sample could fall on a moment when the blinking picture is fully opaque, so the lowest
    // alpha over 30 frames is kept. The first picture of the same reel must stay at exactly 1
    // throughout.
    for (int f = 0; f < 30; ++f) {
        frames(1);
        lowest = std::min(lowest, find(picturePath(2, 2))->getComponent<eng::SpriteRenderer>()->color.a);
        EXPECT_EQ(find(picturePath(2, 1))->getComponent<eng::SpriteRenderer>()->color.a, 1.0f);
    }
    EXPECT_LT(lowest, 0.3f);
}

INSTANTIATE_TEST_SUITE_P(Pictures, ArcadeWinTest,
                         ::testing::Values(Content::itemDog, Content::itemCat, Content::itemDashu, Content::itemBomb),
                         [](const auto& info) { return LineItemController::contentName(info.param); });

TEST_F(ArcadeTest, TwoAlikeAreNoWin) {
    spinToTheEnd();
    ASSERT_FALSE(locked());
    setMiddle(1, Content::itemCat);
    setMiddle(2, Content::itemCat);
    setMiddle(3, Content::itemCat);  // one step past: the tap turns it into a dog
    enterManual();
    const auto mark = eng::Log::nextIndex();
    // Silenced beforehand, so that the check at the end hears only what this tap starts and not a
    // sound left over from before.
    SoundManager::instance->effectYouxijiMeiZhongJiang->stop();
    tap(picturePath(3, 2));
    advance(1);
    EXPECT_TRUE(rec->wins.empty());
    // Shows that the check did run, so the missing win is its verdict on cat, cat, dog and not a
    // check that was left out.
    EXPECT_TRUE(logged(mark, "checkResult"));
    EXPECT_FALSE(logged(mark, "three the same!"));
    EXPECT_FALSE(SoundManager::instance->effectYouxijiMeiZhongJiang->isPlaying());
    EXPECT_EQ(find(picturePath(1, 2))->getComponent<eng::SpriteRenderer>()->color.a, 1.0f);
}

}  // namespace
}  // namespace arcade_test
