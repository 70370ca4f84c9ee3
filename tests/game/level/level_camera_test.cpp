// The camera panes, the arrows, the input lock and the tall-phone view of the day shell.
#include <gtest/gtest.h>

#include "engine/physics/physics.h"
#include "tests/game/level/level_fixture.h"

namespace level_test {
namespace {

using Pane = gameCameraController::SceneState;

class CameraTest : public LevelTest {
protected:
    eng::GameObject* left() const { return find("Main Camera/Canvas/ArrowsPanel/btnArrowleft"); }
    eng::GameObject* right() const { return find("Main Camera/Canvas/ArrowsPanel/btnArrowright"); }
    float cameraX() const { return camera()->transform()->position().x; }
    bool onScreen(eng::GameObject* g) const {
        const eng::Vec2 p = screenOf(g), s = backend().screenSize();
        return p.x >= 0 && p.y >= 0 && p.x <= s.x && p.y <= s.y;
    }
    eng::HeadlessBackend& backend() const { return *backend_; }
};

TEST_F(CameraTest, TwoRightPressesFromTheMiddleMoveOnePaneAndAnnounceItOnce) {
    ASSERT_EQ(cameraX(), 0.0f);
    const std::size_t since = mark();
    const eng::Vec2 rightArrow = screenOf(right());
    tap(rightArrow);
    // The move has begun: both arrows are gone at once, so the second press lands on nothing.
    EXPECT_FALSE(left()->activeSelf());
    EXPECT_FALSE(right()->activeSelf());
    tap(rightArrow);
    advance(0.3);
    EXPECT_GT(cameraX(), 0.0f);
    EXPECT_LT(cameraX(), 14.4f);
    EXPECT_EQ(countLog(since, "test day: pane"), 0);
    advance(0.2);
    EXPECT_EQ(cameraX(), 14.4f);  // exactly: the pane is found by comparing positions
    EXPECT_EQ(camera()->m_sceneState, Pane::rightScene);
    EXPECT_TRUE(left()->activeSelf());
    EXPECT_FALSE(right()->activeSelf());
    advance(1);
    EXPECT_EQ(cameraX(), 14.4f);
    EXPECT_EQ(countLog(since, "test day: pane 2"), 1);
    EXPECT_EQ(countLog(since, "test day: pane"), 1);
}

TEST_F(CameraTest, EachPaneShowsTheArrowsThatLeadSomewhere) {
    tapUI("Main Camera/Canvas/ArrowsPanel/btnArrowleft");
    advance(0.6);
    EXPECT_EQ(cameraX(), -14.4f);
    EXPECT_EQ(camera()->m_sceneState, Pane::leftScene);
    EXPECT_FALSE(left()->activeSelf());
    EXPECT_TRUE(right()->activeSelf());
    tapUI("Main Camera/Canvas/ArrowsPanel/btnArrowright");
    advance(0.6);
    EXPECT_EQ(cameraX(), 0.0f);
    EXPECT_EQ(camera()->m_sceneState, Pane::middleScene);
    EXPECT_TRUE(left()->activeSelf());
    EXPECT_TRUE(right()->activeSelf());
}

TEST_F(CameraTest, ADisabledArrowStaysOutOfViewThroughEveryPan) {
    const eng::Vec2 home = screenOf(right());
    days()->setRightBtnDisable();
    EXPECT_FALSE(onScreen(right()));
    tapUI("Main Camera/Canvas/ArrowsPanel/btnArrowleft");
    advance(0.6);
    tapUI("Main Camera/Canvas/ArrowsPanel/btnArrowright");
    advance(0.6);
    // Back in the middle pane the camera showed the arrow again, but it is still away from the screen.
    EXPECT_EQ(camera()->m_sceneState, Pane::middleScene);
    EXPECT_TRUE(right()->activeInHierarchy());
    EXPECT_FALSE(onScreen(right()));
    tap(home);
    advance(0.6);
    EXPECT_EQ(cameraX(), 0.0f);

    days()->setRightBtnEnable();
    EXPECT_NEAR(screenOf(right()).x, home.x, 0.5f);
    EXPECT_NEAR(screenOf(right()).y, home.y, 0.5f);
    tap(home);
    advance(0.6);
    EXPECT_EQ(cameraX(), 14.4f);
}

// The lock keeps taps and drags from the scene and the bar; the top bar (pause, hints) stays in reach, so a player
// is never stuck behind a locked sequence.
TEST_F(CameraTest, TheLockBlocksTheSceneAndTheBarButNotTheTopBar) {
    days()->GameLock();
    frames(1);
    tapUI("Main Camera/Canvas/TopBar/btnPause");
    EXPECT_TRUE(shown("Main Camera/Canvas/pauseLayer"));
    tapUI("Main Camera/Canvas/pauseLayer/panel/btnOk");
    EXPECT_FALSE(shown("Main Camera/Canvas/pauseLayer"));
    dragItem("Imageitem06Jiandao", screenOfWorld({0, 4, 0}));
    EXPECT_EQ(inventory(), std::vector<std::string>{"Imageitem06Jiandao"});
    EXPECT_EQ(find("TestDay/canPickedup")->transform()->childCount(), 0);
    // A tap test on the scene meets the blocker before the cat.
    eng::Camera* cam = eng::Camera::main();
    const eng::Ray ray = cam->screenPointToRay(screenOf(find("TestDay/OBJCat")));
    eng::RaycastHit hit;
    ASSERT_TRUE(eng::Physics::raycast(ray.origin, ray.direction, 20, eng::Layers::bit("gameActorLayer"), hit));
    EXPECT_EQ(hit.collider->gameObject()->name, "OBJBlock");

    // One unlock ends any number of locks.
    days()->GameLock();
    days()->GameUnLock();
    frames(1);
    ASSERT_TRUE(eng::Physics::raycast(ray.origin, ray.direction, 20, eng::Layers::bit("gameActorLayer"), hit));
    EXPECT_EQ(hit.collider->gameObject()->name, "OBJCat");
    tapUI("Main Camera/Canvas/TopBar/btnPause");
    EXPECT_TRUE(shown("Main Camera/Canvas/pauseLayer"));
}

TEST_F(CameraTest, TallPhonesSeeANarrowerViewAlsoWhenTheScreenTurnsTallDuringTheDay) {
    struct Case {
        eng::Vec2 screen;
        float size;
    };
    const Case cases[] = {{{510, 1000}, 11.8f}, {{400, 900}, 11.8f}, {{520, 1000}, 12.8f}, {{450, 800}, 12.8f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.screen.x) + "x" + std::to_string(c.screen.y));
        backend_->setScreenSize(c.screen);
        openDay();
        EXPECT_FLOAT_EQ(eng::Camera::main()->orthographicSize, c.size);
        // A window resized, a phone turned: the view is the one the day would have started with.
        for (const Case& then : cases) {
            backend_->setScreenSize(then.screen);
            frames(1);
            EXPECT_FLOAT_EQ(eng::Camera::main()->orthographicSize, then.size);
        }
    }
}

}  // namespace
}  // namespace level_test
