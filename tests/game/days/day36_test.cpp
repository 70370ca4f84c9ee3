// Day 36 from its scene file: a hammer let go by the safe stays lying there for good, so the safe must stand far
// enough from the keypad that no hammer it keeps can ever lie over the keypad and take its taps.
#include <gtest/gtest.h>

#include "engine/physics/physics.h"
#include "game/level/drop_highlight.h"
#include "tests/game/days/day_fixture.h"

namespace days_test {
namespace {

class Day36Test : public DayTest {
  protected:
    void SetUp() override {
        DayTest::SetUp();
        load("Day36");
    }
    void boundsOf(const char* path, eng::Vec3& mn, eng::Vec3& mx) {
        find(path)->getComponent<eng::BoxCollider>()->worldBounds(mn, mx);
    }
};

// Every release point whose drop the safe takes (under the point, or the nearest thing touched), in steps of a tenth
// of a unit all round the safe: the hammer's box there stays clear of the keypad's.
TEST_F(Day36Test, NoHammerTheSafeKeepsLiesOverTheKeypad) {
    eng::Vec3 safeMin, safeMax, padMin, padMax;
    boundsOf("Day36/OBJBaoxiangui", safeMin, safeMax);
    boundsOf("Day36/OBJInputBox", padMin, padMax);
    const eng::Vec3 half = DropHighlight::kItemBox * 0.5f;
    int kept = 0;
    for (float x = safeMin.x - half.x; x <= safeMax.x + half.x; x += 0.1f)
        for (float y = safeMin.y - half.y; y <= safeMax.y + half.y; y += 0.1f) {
            const eng::Vec3 at{x, y, 0};
            const std::vector<eng::BoxCollider*> touched = eng::Physics::overlapBox(at - half, at + half);
            if (touched.empty() || touched.front()->gameObject()->name != "OBJBaoxiangui") continue;
            ++kept;
            const eng::Vec3 mn = at - half, mx = at + half;
            const bool overPad = mn.x <= padMax.x && padMin.x <= mx.x && mn.y <= padMax.y && padMin.y <= mx.y;
            EXPECT_FALSE(overPad) << "a hammer let go at (" << x << ", " << y << ") lies over the keypad";
        }
    EXPECT_GT(kept, 0) << "the safe takes a hammer somewhere";
}

}  // namespace
}  // namespace days_test
