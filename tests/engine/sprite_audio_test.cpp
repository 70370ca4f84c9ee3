#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/audio/clip_info.h"
#include "engine/core/log.h"
#include "engine/io/assets.h"
#include "engine/render/sprite_renderer.h"
#include "tests/support/test_engine.h"

namespace eng::test {
namespace {

class SpriteAudioTest : public EngineTest {
protected:
    SpriteAnimator* blob() {
        GameObject* g = engine->world.create("OBJblob");
        auto* r = g->addComponent<SpriteRenderer>();
        r->set = "blob";
        r->setSprite("");
        return g->addComponent<SpriteAnimator>();
    }
};

TEST_F(SpriteAudioTest, ClipThatEndsHoldsItsLastFrameAndStaysCurrent) {
    SpriteAnimator* a = blob();
    auto* r = a->gameObject()->getComponent<SpriteRenderer>();
    EXPECT_TRUE(a->isPlaying("idle"));  // the set's default clip
    EXPECT_EQ(r->worldSize(), Vec2(2, 1));
    ASSERT_TRUE(a->play("roll"));
    frames(3);
    EXPECT_EQ(r->currentPicture()->path, "sprites/blob/blob_1.svg");
    advance(1);
    EXPECT_EQ(r->currentPicture()->path, "sprites/blob/blob_3.svg");
    EXPECT_TRUE(a->isPlaying("roll"));
    EXPECT_TRUE(a->finished());
    EXPECT_FALSE(a->isPlaying("idle"));
    ASSERT_TRUE(a->play("rollBack"));
    EXPECT_TRUE(r->motionMirror);
}

TEST_F(SpriteAudioTest, MissingClipIsOneLogLineAndChangesNothing) {
    SpriteAnimator* a = blob();
    a->play("roll");
    const auto mark = Log::nextIndex();
    EXPECT_FALSE(a->play("catJump"));
    EXPECT_TRUE(a->isPlaying("roll"));
    EXPECT_EQ(Log::nextIndex(), mark + 1);
    EXPECT_TRUE(Log::containsSince(mark, "missing clip: \"catJump\" in sprite set \"blob\""));
    // An object whose set does not exist at all draws nothing and still does not crash.
    GameObject* g = engine->world.create("ghost");
    auto* r = g->addComponent<SpriteRenderer>();
    r->set = "no_such_set";
    r->setSprite("");
    auto* ghost = g->addComponent<SpriteAnimator>();
    EXPECT_FALSE(ghost->play("idle"));
    frames(2);
    EXPECT_EQ(r->currentPicture(), nullptr);
}

TEST_F(SpriteAudioTest, LoopingClipWithMotionTurnsWithoutTouchingTheTransform) {
    SpriteAnimator* a = blob();
    a->play("spin");
    advance(1.0);
    auto* r = a->gameObject()->getComponent<SpriteRenderer>();
    EXPECT_NEAR(r->motionAngle, 90.0f, 2.0f);
    EXPECT_EQ(a->transform()->localEulerAngles().z, 0.0f);
}

TEST_F(SpriteAudioTest, SoundLengthsComeFromTheFiles) {
    auto wav = Assets::readText("audio/tick.wav");
    auto ogg = Assets::readText("audio/click.ogg");
    ASSERT_TRUE(wav && ogg);
    EXPECT_NEAR(*soundFileLength(*wav), 0.5, 1e-6);
    EXPECT_NEAR(*soundFileLength(*ogg), 0.1, 0.01);
    EXPECT_FALSE(soundFileLength("RIFF....WAVEjunk"));
    EXPECT_FALSE(soundFileLength(""));
}

TEST_F(SpriteAudioTest, IsPlayingTurnsFalseWhenTheClipHasPlayedOut) {
    GameObject* g = engine->world.create("snd");
    auto* s = g->addComponent<AudioSource>();
    s->clip = "tick";
    s->play();
    EXPECT_TRUE(s->isPlaying());
    advance(0.45);
    EXPECT_TRUE(s->isPlaying());
    s->play();  // starts over
    advance(0.45);
    EXPECT_TRUE(s->isPlaying());
    advance(0.1);
    EXPECT_FALSE(s->isPlaying());
    s->setLoop(true);
    s->play();
    advance(3);
    EXPECT_TRUE(s->isPlaying());
    s->stop();
    EXPECT_FALSE(s->isPlaying());
    s->setLoop(false);
    s->playDelayed(1.0f);
    advance(0.9);
    EXPECT_FALSE(s->isPlaying());
    advance(0.2);
    EXPECT_TRUE(s->isPlaying());
    // A clip that does not exist is logged and never plays.
    auto* missing = g->addComponent<AudioSource>();
    missing->clip = "nothing_here";
    const auto mark = Log::nextIndex();
    missing->play();
    EXPECT_FALSE(missing->isPlaying());
    EXPECT_TRUE(Log::containsSince(mark, "audio clip missing: nothing_here"));
}

}  // namespace
}  // namespace eng::test
