// A day played with a keyboard and a mouse: the arrow keys pan as the arrow buttons would (and only when those
// could be pressed), Escape opens the pause overlay and closes the overlay on top, M mutes; a dragged item rings
// what its drop would touch, and the drop then touches just that.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "game/core/sound_manager.h"
#include "game/level/drop_highlight.h"
#include "tests/game/level/level_fixture.h"
#include "tests/game/level/test_day_controller.h"

namespace level_test {
namespace {

class DesktopDayTest : public LevelTest {
  protected:
    void key(eng::Key k) {
        backend().queueKey(k);
        frames(1);
    }
    float cameraX() const { return camera()->transform()->position().x; }
    eng::GameObject* box(const char* name, eng::Vec3 at, eng::Vec3 size = {2, 2, 1}) {
        eng::GameObject* g = engine->world.create(name);
        g->layer = "gameActorLayer";
        g->transform()->setPosition(at);
        g->addComponent<eng::BoxCollider>()->size = size;
        return g;
    }
    // Presses on a bar item, then moves the pointer about without letting go.
    void pressItem(const std::string& prefix) {
        eng::GameObject* item = barItem(prefix);
        ASSERT_NE(item, nullptr);
        at_ = screenOf(item);
        backend().queue({eng::PointerEvent::Kind::Down, 0, at_});
        frames(1);
    }
    void moveTo(eng::Vec2 to) {
        const eng::Vec2 from = at_;
        for (int i = 1; i <= 12; ++i) {
            backend().queue({eng::PointerEvent::Kind::Move, 0, from + (to - from) * (i / 12.0f)});
            frames(1);
        }
        at_ = to;
    }
    eng::Vec2 at_;
    void letGo(eng::Vec2 at) {
        backend().queue({eng::PointerEvent::Kind::Up, 0, at});
        frames(1);
    }
    static constexpr const char* kScissors = "Imageitem06Jiandao";
};

TEST_F(DesktopDayTest, ArrowKeysPanAsTheArrowButtonsWouldAndOnlyWhenThoseCouldBePressed) {
    key(eng::Key::Right);
    advance(0.6);
    EXPECT_EQ(cameraX(), 14.4f);
    key(eng::Key::Right);  // the right pane has no right arrow
    advance(0.6);
    EXPECT_EQ(cameraX(), 14.4f);
    key(eng::Key::Left);
    key(eng::Key::Left);  // during the move the arrows are away: one pane only
    advance(0.6);
    EXPECT_EQ(cameraX(), 0.0f);

    camera()->GameLock();  // a timed script plays: the arrows are under the lock
    key(eng::Key::Left);
    advance(0.6);
    EXPECT_EQ(cameraX(), 0.0f);
    camera()->GameUnLock();
    days()->setLeftBtnDisable();  // a closed pane
    key(eng::Key::Left);
    advance(0.6);
    EXPECT_EQ(cameraX(), 0.0f);
    camera()->callback_btnPauseLayer_true();  // under an overlay
    key(eng::Key::Right);
    advance(0.6);
    EXPECT_EQ(cameraX(), 0.0f);
}

TEST_F(DesktopDayTest, EscapeOpensThePauseAndClosesTheOverlayOnTop) {
    key(eng::Key::Escape);
    EXPECT_TRUE(shown("Main Camera/Canvas/pauseLayer"));
    key(eng::Key::Escape);
    EXPECT_FALSE(shown("Main Camera/Canvas/pauseLayer"));

    // The question layer and the hint over it: the hint goes first, then the question.
    camera()->callback_btnQuestionLayer_true();
    camera()->setTipText("a hint");
    frames(1);
    key(eng::Key::Escape);
    EXPECT_FALSE(shown("Main Camera/Canvas/tipsLayer"));
    EXPECT_TRUE(shown("Main Camera/Canvas/questionLayer"));
    key(eng::Key::Escape);
    EXPECT_FALSE(shown("Main Camera/Canvas/questionLayer"));
    EXPECT_FALSE(shown("Main Camera/Canvas/pauseLayer"));

    // A result is not paused: its own buttons lead on.
    gm->GameClear();
    advance(0.6);
    key(eng::Key::Escape);
    EXPECT_TRUE(shown("Main Camera/Canvas/gameClearLayer"));
    EXPECT_FALSE(shown("Main Camera/Canvas/pauseLayer"));
}

TEST_F(DesktopDayTest, MMutesEverySoundAndTheSaveKeepsIt) {
    SoundManager* sm = SoundManager::instance.get();
    ASSERT_NE(sm, nullptr);
    key(eng::Key::Mute);
    EXPECT_TRUE(eng::AudioSource::muted());
    EXPECT_EQ(store().getInt(SoundManager::kMutedKey), 1);
    EXPECT_TRUE(shown("NoticeBanner/NoticeCanvas/Panel"));  // the player is told
    key(eng::Key::Mute);
    EXPECT_FALSE(eng::AudioSource::muted());
    EXPECT_EQ(store().getInt(SoundManager::kMutedKey), 0);
}

TEST_F(DesktopDayTest, ADraggedItemRingsWhatItsDropWouldTouchAndNothingOverTheFloorOrTheTrashCan) {
    eng::GameObject* day = find("TestDay");
    day->removeComponent(day->getComponent<TestDayController>());  // nobody hands the item back
    frames(1);
    eng::GameObject* target = box("OBJbox", {-2, 3, 0});
    // Something of the scene under the trash can too, which only the can's question stands in front of.
    const eng::Vec2 canAt = screenOf(find("Main Camera/Canvas/GameMenu/ImgLajitong"));
    eng::Vec3 underCan = eng::Camera::main()->screenToWorldPoint({canAt.x, canAt.y, 0});
    underCan.z = 0;
    box("OBJunderCan", underCan);

    pressItem(kScissors);
    moveTo(screenOfWorld({4, 5, 0}));  // empty floor
    EXPECT_EQ(DropHighlight::ringed(), nullptr) << DropHighlight::ringed()->name;
    moveTo(canAt);
    frames(1);  // the can opens in its own update
    moveTo(canAt + eng::Vec2{1, 0});
    EXPECT_EQ(DropHighlight::ringed(), nullptr);
    // Near enough that the item's box meets the target's, though the pointer is beside it.
    const std::size_t since = mark();
    moveTo(screenOfWorld({-0.8f, 3.6f, 0}));
    EXPECT_EQ(DropHighlight::ringed(), target);
    eng::GameObject* ring = find("DropHighlightRing");
    ASSERT_NE(ring, nullptr);
    EXPECT_NEAR(ring->transform()->position().x, -2, 1e-3);  // round the target, not the pointer
    letGo(screenOfWorld({-0.8f, 3.6f, 0}));
    EXPECT_FALSE(ring->activeSelf());
    advance(0.2);
    EXPECT_EQ(countLog(since, "***** obj02:OBJbox"), 1);  // the drop touched what was ringed
}

// A cup on a table, the table made first: over the cup the ring and the drop both choose the cup, beside it the
// table, though the item's box touches both each time.
TEST_F(DesktopDayTest, TheRingAndTheDropChooseWhatLiesUnderTheFingerElseTheNearest) {
    eng::GameObject* day = find("TestDay");
    day->removeComponent(day->getComponent<TestDayController>());  // nobody hands the item back
    frames(1);
    eng::GameObject* table = box("OBJtable", {0, 2, 0}, {8, 4, 1});
    eng::GameObject* cup = box("OBJcup", {1, 2.5f, 0}, {1, 1, 1});
    pressItem(kScissors);
    moveTo(screenOfWorld({-0.2f, 2.5f, 0}));
    EXPECT_EQ(DropHighlight::ringed(), table);
    moveTo(screenOfWorld({1.2f, 2.6f, 0}));
    EXPECT_EQ(DropHighlight::ringed(), cup);
    const std::size_t since = mark();
    letGo(screenOfWorld({1.2f, 2.6f, 0}));
    advance(0.2);
    EXPECT_EQ(countLog(since, "***** obj02:OBJcup"), 1);
    EXPECT_EQ(countLog(since, "***** obj02:"), 1);  // one report for the drop
}

}  // namespace
}  // namespace level_test
