// Day 11 from its scene file: four mushrooms for the girl (only the third wins), the cupboard that keeps the third
// out of reach while it stands open, the hammer that cracks the wall, and the cat that must not be tapped.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/objects/furniture_cupboards.h"
#include "tests/game/days/day_fixture.h"

namespace days_test {
namespace {

constexpr const char* kGirl = "Day11/OBJActorGirl";
constexpr const char* kCat = "Day11/OBJCat";
constexpr const char* kCrack = "Day11/OBJLiefeng";
constexpr const char* kGuizi = "Day11/OBJguizi";
// This is the scene path; giveItem and inBar take the bare object name instead, so the tests spell
// out "Imageitem19mogu03" for those.
constexpr const char* kMogu03 = "Day11/Imageitem19mogu03";

class Day11Test : public DayTest {
  protected:
    void SetUp() override {
        DayTest::SetUp();
        load("Day11");
    }
    // A mushroom that is no longer at its scene path counts as not pickable, just like one whose
    // collider is not live, so a false here does not tell the two apart.
    bool mogu03Pickable() {
        eng::GameObject* m = find(kMogu03);
        return m && m->getComponent<eng::BoxCollider>()->live();
    }
    // An arrow can be active and still lie outside the picture, so its position is projected to
    // the screen and compared with the screen size. Points exactly on the edge count as in view.
    bool leftArrowInView() {
        eng::GameObject* a = find("Main Camera/Canvas/ArrowsPanel/btnArrowleft");
        if (!a || !a->activeInHierarchy()) return false;
        const eng::Vec2 p = eng::Camera::main()->worldToScreenPoint(a->transform()->position()).xy();
        const eng::Vec2 s = eng::Camera::screenSize();
        return p.x >= 0 && p.y >= 0 && p.x <= s.x && p.y <= s.y;
    }
    eng::Transform* girl() { return find(kGirl)->transform(); }
};

// The day starts on a pane without a left arrow; panning right brings the arrow up as the way
// back, and panning left again takes it away. The mushroom and the cupboard are tapped in between,
// while the view is on the right pane.
TEST_F(Day11Test, TheThirdMushroomCanBeTakenOnlyWhileTheCupboardIsShut) {
    EXPECT_FALSE(mogu03Pickable());
    EXPECT_FALSE(leftArrowInView());
    pan(true);
    EXPECT_TRUE(leftArrowInView());
    tap(kMogu03);
    advance(0.6);
    EXPECT_FALSE(inBar("Imageitem19mogu03")) << "the tap reaches the cupboard behind it, if anything";
    // Whatever that tap did, the collider follows the cupboard from now on.
    auto& guizi = *find(kGuizi)->getComponent<OBJguiziCanCloseController>();
    // The check compares collider and cupboard after each tap instead of expecting a fixed state,
    // since the earlier tap on the mushroom may or may not have moved the door. If every tap flips
    // it, three taps pass through both states.
    for (int k = 0; k < 3; ++k) {
        tap(kGuizi);
        advance(0.3);
        EXPECT_EQ(mogu03Pickable(), guizi.mGuiziState == OBJguiziCanCloseController::GuiziState::guizi_Closed);
    }
    // The loop can end with the cupboard open, depending on where it began. One more tap then
    // shuts it, because the rest of the test needs a mushroom that can be taken.
    if (!mogu03Pickable()) {
        tap(kGuizi);
        advance(0.3);
    }
    ASSERT_TRUE(mogu03Pickable());
    tap(kMogu03);
    advance(0.6);
    EXPECT_TRUE(inBar("Imageitem19mogu03"));
    tap(kGuizi);  // once the mushroom is in the bar the cupboard is just a cupboard
    advance(0.3);
    EXPECT_FALSE(locked());
    pan(false);
    EXPECT_FALSE(leftArrowInView()) << "the left pane stays closed";
}

struct WrongDrop {
    const char* item;
    const char* target;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// WrongDrop. Without it a failing case would be printed as raw bytes.
void PrintTo(const WrongDrop& c, std::ostream* os) { *os << c.item << " on " << c.target; }

class Day11WrongDropTest : public Day11Test, public ::testing::WithParamInterface<WrongDrop> {};

// A wrong drop locks the input at once and the lock lasts until the item is back in the bar,
// within 0.8 seconds. The mark is set after giveItem, so only messages from the drag onwards are
// searched.
TEST_P(Day11WrongDropTest, ComesBackToTheBar) {
    const WrongDrop& c = GetParam();
    giveItem(c.item);
    const auto mark = eng::Log::nextIndex();
    drag(c.item, c.target);
    // The log carries the bare name of the object that was hit, while the parameter is a full
    // path, hence the lookup.
    EXPECT_TRUE(logged(mark, std::string(" the obj is :") + find(c.target)->name));
    EXPECT_TRUE(locked());
    advance(0.8);
    EXPECT_TRUE(inBar(c.item));
    EXPECT_FALSE(locked());
    EXPECT_EQ(resultSince(mark), "");
    EXPECT_FALSE(shown("Day11/OBJLiefeng/crackItems"));
}

INSTANTIATE_TEST_SUITE_P(Drops, Day11WrongDropTest,
                         ::testing::Values(WrongDrop{"Imageitem19mogu01", kCrack}, WrongDrop{"Imageitem19mogu03", kCat},
                                           WrongDrop{"Imageitem19mogu04", kCrack},
                                           WrongDrop{"Imageitem16Chuizi", kGirl},
                                           WrongDrop{"Imageitem16Chuizi", kCat}),
                         [](const auto& info) {
                             std::string name = std::string(info.param.item) + "On" + info.param.target;
                             // GoogleTest accepts only letters, digits and underscores in test
                             // names, and the paths contain slashes: the first case becomes
                             // Imageitem19mogu01OnDay11OBJLiefeng. The cast matters because
                             // isalnum is undefined for negative char values.
                             std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
                             return name;
                         });

// Times count from the drop: raised at 0.45 seconds, swung at 0.6, wall cracked and hammer gone at
// 0.7, input free and contents shown at 0.85. The lock has to outlast the hammer, until the items
// in the crack appear.
TEST_F(Day11Test, TheHammerCracksTheWallAndShowsWhatItHeld) {
    giveItem("Imageitem16Chuizi");
    drag("Imageitem16Chuizi", kCrack);
    EXPECT_TRUE(locked());
    // The dropped hammer is looked up as the first child of canPickedup right after the drag,
    // since it exists only for the length of the swing. With no child the pointer is null and the
    // assertion below ends the test.
    eng::GameObject* hammer = find("Day11/canPickedup")->transform()->childCount()
                                  ? find("Day11/canPickedup")->transform()->child(0)->gameObject()
                                  : nullptr;
    ASSERT_NE(hammer, nullptr);
    // The raw pointer must not be used once the hammer is destroyed; this reference turns false
    // then, which is what the later check relies on.
    eng::Ref<eng::GameObject> h(hammer);
    EXPECT_NEAR(hammer->transform()->position().x, -3.632766f, 0.01f);
    EXPECT_NEAR(hammer->transform()->position().y, 2.989798f, 0.01f);
    advance(0.45);
    EXPECT_NEAR(hammer->transform()->eulerAngles().z, 45, 3);
    advance(0.15);
    EXPECT_NEAR(hammer->transform()->eulerAngles().z, -15, 3) << "the swing";
    advance(0.1);
    EXPECT_EQ(clipOf(kCrack), "liefeng");
    EXPECT_FALSE(h) << "the hammer is used up";
    EXPECT_TRUE(locked());
    EXPECT_FALSE(shown("Day11/OBJLiefeng/crackItems"));
    advance(0.15);
    EXPECT_FALSE(locked());
    EXPECT_TRUE(shown("Day11/OBJLiefeng/crackItems"));
    EXPECT_FALSE(inBar("Imageitem16Chuizi"));
}

struct MushroomCase {
    const char* item;
    double resultAt;
    const char* result;
};
void PrintTo(const MushroomCase& c, std::ostream* os) { *os << c.item; }

class Day11MushroomTest : public Day11Test, public ::testing::WithParamInterface<MushroomCase> {};

// The result is bracketed by 0.1 seconds on either side of resultAt: for 1.5 there must be none at
// 1.4 and the expected one at 1.6. The girl's final pose is read at the first sample, before the
// result arrives.
TEST_P(Day11MushroomTest, OnTheGirlEachMushroomPlaysItsStory) {
    const MushroomCase& c = GetParam();
    giveItem(c.item);
    const auto mark = eng::Log::nextIndex();
    drag(c.item, kGirl);
    EXPECT_TRUE(locked());
    advance(c.resultAt - 0.1);
    EXPECT_EQ(resultSince(mark), "");
    EXPECT_FALSE(inBar(c.item));
    const std::string item = c.item;
    if (item == "Imageitem19mogu01") {
        EXPECT_NEAR(girl()->eulerAngles().z, -90, 1) << "fallen over";
    }
    // The negative x scale mirrors her, so size and facing are checked together: half size here,
    // 1.4 times for the third mushroom.
    if (item == "Imageitem19mogu02") {
        EXPECT_NEAR(girl()->localScale().x, -0.5f, 0.01f);
        EXPECT_NEAR(girl()->localScale().y, 0.5f, 0.01f);
    }
    if (item == "Imageitem19mogu03") {
        EXPECT_NEAR(girl()->localScale().x, -1.4f, 0.01f);
    }
    if (item == "Imageitem19mogu04") {
        EXPECT_TRUE(shown("Day11/OBJActorGirl/burstParts"));
        EXPECT_NEAR(find("Day11/OBJActorGirl/burstParts/part03")->transform()->localScale().x, 1.5f, 0.01f);
        EXPECT_NEAR(girl()->eulerAngles().z, -90, 1);
    }
    advance(0.2);
    EXPECT_EQ(resultSince(mark), c.result);
    if (item == "Imageitem19mogu03") {
        EXPECT_EQ(clipOf(kCat), "catsitdown");
    }
}

INSTANTIATE_TEST_SUITE_P(Mushrooms, Day11MushroomTest,
                         ::testing::Values(MushroomCase{"Imageitem19mogu01", 1.5, "lose 11-1"},
                                           MushroomCase{"Imageitem19mogu02", 1.5, "lose 11-2"},
                                           MushroomCase{"Imageitem19mogu03", 1.5, "clear 11"},
                                           MushroomCase{"Imageitem19mogu04", 2.5, "lose 11-3"}),
                         [](const auto& info) { return std::string(info.param.item); });

// Gives the fourth mushroom's check its meaning: burstParts being shown there proves something
// only if they start hidden.
TEST_F(Day11Test, BurstPartsAreHiddenAtTheStart) {
    EXPECT_FALSE(shown("Day11/OBJActorGirl/burstParts"));
}

// The second round reloads the day and uses the hammer first, to show that the cracked wall does
// not change what the cat does. One second is enough for the hammer, whose lock is gone by 0.85.
// In both rounds the loss falls between 1.4 and 1.6 seconds after the tap, with the girl back
// where she stood.
TEST_F(Day11Test, ATapOnTheCatWhenUnlockedLosesWhenTheJumpEnds) {
    for (bool afterHammer : {false, true}) {
        if (afterHammer) {
            load("Day11");
            giveItem("Imageitem16Chuizi");
            drag("Imageitem16Chuizi", kCrack);
            advance(1);
            ASSERT_FALSE(locked());
        }
        const eng::Vec3 stood = girl()->position();
        const auto mark = eng::Log::nextIndex();
        tap(kCat);
        EXPECT_TRUE(locked());
        EXPECT_EQ(clipOf(kGirl), "girlJump");
        advance(0.4);
        EXPECT_GT(girl()->position().y, stood.y + 0.05f) << "in the air";
        advance(1.0);
        EXPECT_EQ(resultSince(mark), "");
        advance(0.2);
        EXPECT_EQ(resultSince(mark), "lose 11-4");
        EXPECT_NEAR(girl()->position().y, stood.y, 0.01f);
        EXPECT_NEAR(girl()->position().x, stood.x, 0.01f);
    }
}

}  // namespace
}  // namespace days_test
