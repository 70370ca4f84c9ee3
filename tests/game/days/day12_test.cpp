// Day 12 from its scene file: the arcade machine decides the day. A row of cats brings the cat over and a tap on
// it wins; rows of bombs, uncles and dogs each play their lose story.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "game/objects/arcade.h"
#include "game/objects/obj_cat_controller.h"
#include "tests/game/days/day_fixture.h"

namespace days_test {
namespace {

using CatState = OBJCatController::GameActorsState;
using Content = LineItemController::ItemContent;
// A std::string, unlike the other paths, because longer paths are built from it with +, which two
// character pointers do not allow.
const std::string kMachine = "Day12/youxiji";
constexpr const char* kCat = "Day12/OBJCat";
constexpr const char* kGirl = "Day12/OBJActorGirl";

// The reel number goes in twice: reel 3, picture 2 gives Day12/youxiji/OBJLine03/Line03Item02. The
// zeros are fixed text, so only single digits fit.
std::string picturePath(int reel, int index) {
    return kMachine + "/OBJLine0" + std::to_string(reel) + "/Line0" + std::to_string(reel) + "Item0" +
           std::to_string(index);
}

// Gives the content that one tap turns into `c`. The pictures step round in a ring, cat, dog,
// uncle, bomb and back to cat, so this must change along with that order.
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

class Day12Test : public DayTest {
  protected:
    void SetUp() override {
        DayTest::SetUp();
        // Seeded before the scene loads, so that random draws made during loading repeat from run
        // to run as well.
        eng::Random::seed(1);
        load("Day12");
    }
    OBJCatController& cat() { return *find(kCat)->getComponent<OBJCatController>(); }
    OBJyouxijiController& machine() { return *find(kMachine)->getComponent<OBJyouxijiController>(); }
    LineItemController& picture(int r, int i) { return *find(picturePath(r, i))->getComponent<LineItemController>(); }
    eng::Vec3 local(const char* path) { return find(path)->transform()->localPosition(); }
    // One pull, manual play, and the last tap lines up three of `c`.
    void lineUp(Content c) {
        // The pull and the switch to manual play are skipped when the machine is already in that
        // state, so a test can call lineUp twice in one scene.
        if (machine().randtime03 != -1 ||
            !find(kMachine + "/OBJanniu")->getComponent<OBJanniuController>()->shoudongFlag) {
            tap(kMachine + "/yaoganMount/OBJyaogan");
            advance(3);
            // A failed assertion leaves only this helper; the calling test carries on.
            ASSERT_FALSE(locked());
            tap(kMachine + "/OBJanniu");
        }
        // All nine pictures are overwritten, so nothing the random pull left can end up in the
        // row. The third reel is set one step back: for cats it shows bombs, and the tap on its
        // middle picture turns that into the third cat.
        for (int r = 1; r <= 3; ++r)
            for (int i = 1; i <= 3; ++i) picture(r, i).changeContent(static_cast<int>(r == 3 ? before(c) : c));
        tap(picturePath(3, 2));
    }
    bool arrowInView(const char* name) {
        eng::GameObject* a = find(std::string("Main Camera/Canvas/ArrowsPanel/") + name);
        if (!a || !a->activeInHierarchy()) return false;
        const eng::Vec2 p = eng::Camera::main()->worldToScreenPoint(a->transform()->position()).xy();
        const eng::Vec2 s = eng::Camera::screenSize();
        return p.x >= 0 && p.y >= 0 && p.x <= s.x && p.y <= s.y;
    }
};

// A winning tap on the cat gives its result after about one second, so two quiet seconds show that
// this one was ignored. The mark is kept through the scissors drop, and the last check covers both
// actions.
TEST_F(Day12Test, OnePaneNoUseForItemsAndTheCatIgnoredBeforeARowOfCats) {
    EXPECT_FALSE(arrowInView("btnArrowleft"));
    EXPECT_FALSE(arrowInView("btnArrowright"));
    const auto mark = eng::Log::nextIndex();
    tap(kCat);
    EXPECT_TRUE(logged(mark, "OBJCat"));
    advance(2);
    EXPECT_EQ(resultSince(mark), "");
    EXPECT_FALSE(locked());
    EXPECT_EQ(clipOf(kGirl), "idle");

    giveItem("Imageitem06Jiandao");
    drag("Imageitem06Jiandao", kCat);
    EXPECT_TRUE(logged(mark, " the obj is :OBJCat"));
    advance(0.8);
    EXPECT_TRUE(inBar("Imageitem06Jiandao")) << "handed back";
    EXPECT_FALSE(locked());
    EXPECT_EQ(resultSince(mark), "");
}

// The cat is still on its way at 2.0 seconds and ready at 2.1, and the lock is lifted together
// with the change of state. The tap has to wait for that: before ActorReadyToWin it does not win.
TEST_F(Day12Test, ARowOfCatsBringsTheCatOverAndATapOnItWinsOneSecondLater) {
    const auto mark = eng::Log::nextIndex();
    lineUp(Content::itemCat);
    EXPECT_TRUE(logged(mark, "itemCat"));
    EXPECT_TRUE(locked());
    advance(0.1);
    EXPECT_EQ(clipOf(kCat), "catRun");
    advance(1.9);
    EXPECT_TRUE(locked());
    EXPECT_NE(cat().mGameActorsState, CatState::ActorReadyToWin);
    advance(0.1);
    EXPECT_FALSE(locked());
    EXPECT_EQ(cat().mGameActorsState, CatState::ActorReadyToWin);
    EXPECT_EQ(clipOf(kCat), "01");
    EXPECT_NEAR(local(kCat).x, 0, 0.01f);
    EXPECT_NEAR(local(kCat).y, -3.6f, 0.01f);
    EXPECT_EQ(resultSince(mark), "");

    // Taken before the tap, as the girl's scale is compared with it afterwards.
    const eng::Vec3 size = find(kGirl)->transform()->localScale();
    tap(kCat);
    advance(0.5);
    EXPECT_EQ(clipOf(kGirl), "girlDun");
    EXPECT_NEAR(local(kGirl).x, 0.6189114f, 0.01f);
    EXPECT_NEAR(local(kGirl).y, -3.14276f, 0.01f);
    // She faces right, at the size the scene gave her (not at 1, which made her jump in size).
    EXPECT_EQ(find(kGirl)->transform()->localScale(), eng::Vec3(std::fabs(size.x), size.y, size.z));
    // If the scene's size were 1, the comparison above would pass even for a girl who had been
    // reset to 1.
    EXPECT_LT(size.x, 1);
    EXPECT_EQ(resultSince(mark), "");
    advance(0.55);
    EXPECT_EQ(resultSince(mark), "clear 12");
}

struct RowCase {
    Content row;
    const char* logged;
    double loseAt;
    const char* result;
};
void PrintTo(const RowCase& c, std::ostream* os) { *os << c.logged; }

class Day12RowTest : public Day12Test, public ::testing::WithParamInterface<RowCase> {};

// The second round reloads and reseeds, brings the cat to ActorReadyToWin and then lines up the
// losing row, so a win within reach must not hold off the loss. The new mark leaves out the cats'
// messages. The loss is bracketed by 0.1 seconds: for the bombs, nothing at 1.95 and "lose 12-1"
// by 2.15, with the input locked in between.
TEST_P(Day12RowTest, EveryOtherRowLosesAtItsTimeEvenAfterTheCats) {
    const RowCase& c = GetParam();
    for (bool catsFirst : {false, true}) {
        if (catsFirst) {
            eng::Random::seed(1);
            load("Day12");
            lineUp(Content::itemCat);
            advance(2.2);
            ASSERT_EQ(cat().mGameActorsState, CatState::ActorReadyToWin);
        }
        const auto mark = eng::Log::nextIndex();
        lineUp(c.row);
        EXPECT_TRUE(logged(mark, c.logged));
        EXPECT_TRUE(locked());
        advance(c.loseAt - 0.1);
        EXPECT_EQ(resultSince(mark), "") << c.logged;
        EXPECT_TRUE(locked());
        advance(0.2);
        EXPECT_EQ(resultSince(mark), c.result) << c.logged << (catsFirst ? " after the cats" : "");
    }
}

// The logged word also names the test, so each must be unique and made of letters and digits only.
INSTANTIATE_TEST_SUITE_P(Rows, Day12RowTest,
                         ::testing::Values(RowCase{Content::itemBomb, "itemBomb", 2.05, "lose 12-1"},
                                           RowCase{Content::itemDashu, "itemDashu", 2.5, "lose 12-2"},
                                           RowCase{Content::itemDog, "itemDog", 5.05, "lose 12-3"}),
                         [](const auto& info) { return std::string(info.param.logged); });

// Samples the story at 0.1, 3.1 and 4.1 seconds, all before the loss at about 5.05: the food is
// down, the dog has reached it and eats, then the bowl empties while the cat is up out of the way.
TEST_F(Day12Test, TheDogsWalkToTheFoodAndEatItAndTheCatClimbsAway) {
    lineUp(Content::itemDog);
    advance(0.1);
    EXPECT_NEAR(find("Day12/maoliang")->transform()->position().y, -4, 0.01f);
    advance(3.0);
    EXPECT_NEAR(local("Day12/OBJdog").x, -2, 0.01f);
    EXPECT_NEAR(local("Day12/OBJdog").y, -3.3f, 0.01f);
    EXPECT_EQ(clipOf("Day12/OBJdog"), "dogeat");
    advance(1.0);
    EXPECT_EQ(clipOf("Day12/maoliang"), "fullToEmpty");
    EXPECT_EQ(clipOf(kCat), "catShangmian");
    EXPECT_FLOAT_EQ(find(kCat)->transform()->localScale().x, 1.2f);
}

// The steps are read at 0.1, 1.1 and 1.7 seconds; the bomb has to reach double size before the
// loss at about 2.05.
TEST_F(Day12Test, TheBombsDropABombThatSwellsAndGoesOff) {
    lineUp(Content::itemBomb);
    advance(0.1);
    const eng::Vec3 at = find("Day12/bomb")->transform()->position();
    EXPECT_NEAR(at.x, 0, 0.01f);
    EXPECT_NEAR(at.y, -3.28f, 0.01f);
    advance(1.0);
    EXPECT_EQ(clipOf("Day12/bomb"), "bomb");
    advance(0.6);
    EXPECT_NEAR(find("Day12/bomb")->transform()->localScale().x, 2, 0.01f);
}

// No time is advanced here: the uncle's clip must already be running when the last tap returns.
TEST_F(Day12Test, TheUnclesBringOutTheUncle) {
    lineUp(Content::itemDashu);
    EXPECT_EQ(clipOf("Day12/OBJdashu"), "showdashu");
}

}  // namespace
}  // namespace days_test
