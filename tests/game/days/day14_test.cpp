// Day 14 from its scene file: once the lion's roar has started a loss, a paper ball let go by a second finger
// neither lures the lion nor opens the way to another story.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/platform/headless/headless_backend.h"
#include "engine/render/camera.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas.h"
#include "tests/game/days/day_fixture.h"

namespace days_test {
namespace {

constexpr const char* kLion = "Day14/OBJshizi";

class Day14Test : public DayTest {
  protected:
    void SetUp() override {
        DayTest::SetUp();
        load("Day14");
        advance(1);
    }
    float lionX() { return find(kLion)->transform()->position().x; }
    // Where the bar shows its item of this prefix, on the screen.
    eng::Vec2 barItem(const std::string& prefix) {
        for (eng::Transform* c : find("Main Camera/Canvas/GameMenu/ImageItemPackage")->transform()->children())
            if (c->gameObject()->activeSelf() && c->gameObject()->name.rfind(prefix, 0) == 0) {
                auto* canvas = find("Main Camera/Canvas")->getComponent<eng::Canvas>();
                canvas->layout();
                eng::Vec3 corners[4];
                dynamic_cast<eng::RectTransform*>(c)->worldCorners(corners);
                return canvas->worldToScreen((corners[0] + corners[2]) * 0.5f);
            }
        ADD_FAILURE() << "no " << prefix << " in the bar";
        return {};
    }
    void finger(eng::PointerEvent::Kind kind, eng::Vec2 at) {
        backend().queue({kind, 1, at});
        frames(1);
    }
};

TEST_F(Day14Test, ABallLetGoWhileTheLionsLossIsComingChangesNothing) {
    tap("Day14/Imageitem11Zhituan");
    advance(0.6);
    const float lionBefore = lionX();

    // A second finger carries the ball out of the bar over the lawn...
    const eng::Vec2 from = barItem("Imageitem11Zhituan");
    const eng::Vec2 lawn = eng::Camera::main()->worldToScreenPoint({-4.5f, -6.8f, 0}).xy();
    finger(eng::PointerEvent::Kind::Down, from);
    for (int i = 1; i <= 12; ++i) finger(eng::PointerEvent::Kind::Move, from + (lawn - from) * (i / 12.0f));
    // ...while the first taps the lion, which roars: the loss is on its way.
    const auto mark = eng::Log::nextIndex();
    tap(kLion);
    EXPECT_TRUE(locked());
    advance(0.3);
    finger(eng::PointerEvent::Kind::Up, lawn);
    advance(0.1);
    ASSERT_TRUE(logged(mark, " the obj is :OBJempty")) << "the ball must reach the lawn for this test";

    advance(1);
    EXPECT_EQ(lionX(), lionBefore) << "the lion went after the ball";
    EXPECT_TRUE(inBar("Imageitem11Zhituan"));
    // The bar has lifted the lock on the ball's return; the feather stick on the lion still starts nothing.
    giveItem("Imageitem07doumaobang");
    drag("Imageitem07doumaobang", kLion);
    advance(0.8);
    EXPECT_TRUE(inBar("Imageitem07doumaobang"));
    EXPECT_NE(clipOf("Day14/OBJActorGirl"), "girlDuanZheMaoLiang");
    advance(1);
    EXPECT_EQ(resultSince(mark), "lose 14-2");
}

}  // namespace
}  // namespace days_test
