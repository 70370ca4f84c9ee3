#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/audio/clip_info.h"
#include "engine/core/log.h"
#include "engine/io/assets.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_files.h"
#include <nlohmann/json.hpp>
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

// A second look of one character plays the clips its leader plays, frame for frame, and only while it is shown.
TEST_F(SpriteAudioTest, AFollowingAnimatorPlaysItsLeadersClipsInStep) {
    SpriteAnimator* leader = blob();
    SpriteAnimator* look = blob();
    look->follow = leader;
    auto* picture = look->gameObject()->getComponent<SpriteRenderer>();
    ASSERT_TRUE(leader->play("roll"));
    advance(0.15);
    EXPECT_TRUE(look->isPlaying("roll"));
    EXPECT_EQ(picture->currentPicture(), leader->gameObject()->getComponent<SpriteRenderer>()->currentPicture());
    EXPECT_EQ(picture->currentPicture()->path, "sprites/blob/blob_2.svg");
    // Hidden, it stays where it was; shown again, it takes up the leader's clip from the leader's own start.
    look->gameObject()->setActive(false);
    leader->play("spin");
    advance(0.3);
    EXPECT_TRUE(look->isPlaying("roll"));
    look->gameObject()->setActive(true);
    frames(1);
    EXPECT_TRUE(look->isPlaying("spin"));
    EXPECT_EQ(picture->currentPicture()->path, "sprites/blob/blob_2.svg");
    // A clip the look's set lacks is one log line, not one a frame, and the look keeps its clip.
    GameObject* g = engine->world.create("plainLook");
    auto* r = g->addComponent<SpriteRenderer>();
    r->set = "blobplain";
    r->setSprite("");
    auto* plain = g->addComponent<SpriteAnimator>();
    plain->follow = leader;
    const auto mark = Log::nextIndex();
    leader->play("roll");
    frames(5);
    EXPECT_EQ(Log::nextIndex(), mark + 1);
    EXPECT_TRUE(Log::containsSince(mark, "missing clip: \"roll\""));
    EXPECT_TRUE(plain->isPlaying("idle"));
}

TEST_F(SpriteAudioTest, LoopingClipWithMotionTurnsWithoutTouchingTheTransform) {
    SpriteAnimator* a = blob();
    a->play("spin");
    advance(1.0);
    auto* r = a->gameObject()->getComponent<SpriteRenderer>();
    EXPECT_NEAR(r->motionAngle, 90.0f, 2.0f);
    EXPECT_EQ(a->transform()->localEulerAngles().z, 0.0f);
}

TEST_F(SpriteAudioTest, NamedKeyframeAnimationMovesFromWhereTheObjectStoodAndHoldsItsLastKey) {
    GameObject* g = engine->world.create("balloon");
    g->transform()->setLocalPosition({3, 1, 0});
    auto* k = g->addComponent<KeyframeAnimation>();
    k->clips.push_back({"drift", {0, 1, 2}, {{0, 0, 0}, {4, 0, 0}, {4, 2, 0}}, {}, {0, 90, 90}, {}, false});
    const auto mark = Log::nextIndex();
    EXPECT_FALSE(k->play("nope"));
    EXPECT_TRUE(Log::containsSince(mark, "missing animation: \"nope\" on balloon"));
    ASSERT_TRUE(k->play("drift"));
    EXPECT_TRUE(k->isPlaying("drift"));
    advance(0.5);
    EXPECT_NEAR(g->transform()->localPosition().x, 5.0f, 0.1f);
    EXPECT_NEAR(g->transform()->localEulerAngles().z, 45.0f, 2.0f);
    advance(2);
    EXPECT_FALSE(k->isPlaying());
    EXPECT_EQ(g->transform()->localPosition(), Vec3(7, 3, 0));
    EXPECT_NEAR(g->transform()->localEulerAngles().z, 90.0f, 0.01f);
}

// A sprite on a UI rectangle is part of its canvas: drawn between the canvas's images as the hierarchy orders them,
// its picture fitted into the rectangle, and not a second time among the world's sprites.
TEST_F(SpriteAudioTest, SpriteOnACanvasDrawsInTheCanvasOrderFittedToItsRectangle) {
    ASSERT_TRUE(SceneFiles::buildScene(engine->world, nlohmann::json::parse(R"({"objects": [
      {"name": "Main Camera", "pos": [0, 0, -10], "components": [{"type": "Camera"}], "children": [
        {"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}], "children": [
          {"name": "Back", "rect": {"size": [400, 400]}, "components": [{"type": "Image", "color": "#ff0000"}]},
          {"name": "Girl", "rect": {"size": [300, 100]}, "components": [
             {"type": "SpriteRenderer", "set": "blob"}, {"type": "SpriteAnimator"}]},
          {"name": "Front", "rect": {"size": [50, 50]}, "components": [{"type": "Image", "color": "#0000ff"}]}]}]},
      {"name": "World", "components": [{"type": "SpriteRenderer", "set": "blob"}]}]})"),
                                         "inline"));
    frames(1);
    DrawList list;
    buildDrawList(list);
    ASSERT_EQ(list.items.size(), 4u);  // the world's blob, then the canvas: back, girl, front
    EXPECT_EQ(list.items[1].kind, DrawItem::Kind::Fill);
    EXPECT_EQ(list.items[2].kind, DrawItem::Kind::Picture);
    EXPECT_EQ(list.items[3].kind, DrawItem::Kind::Fill);
    const DrawItem& girl = list.items[2];
    const Vec2 pic = girl.picture->size;
    const float perCanvasPixel = list.items[1].size.x / 400;  // screen pixels per canvas pixel
    EXPECT_NEAR(girl.size.y, 100 * perCanvasPixel, 0.5f);     // the rectangle's height bounds it
    EXPECT_NEAR(girl.size.x / girl.size.y, pic.x / pic.y, 0.01f);
    EXPECT_NEAR(girl.center.x, list.items[1].center.x, 0.5f);
}

// A label on a button drawn in grey (one that cannot be pressed yet) is marked to lose its outline's colour too.
TEST_F(SpriteAudioTest, ALabelOnAGreyButtonIsGreyWithIt) {
    ASSERT_TRUE(SceneFiles::buildScene(engine->world, nlohmann::json::parse(R"({"objects": [
      {"name": "Main Camera", "pos": [0, 0, -10], "components": [{"type": "Camera"}], "children": [
        {"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}], "children": [
          {"name": "Locked", "rect": {"size": [300, 100]}, "components": [{"type": "Image", "grey": true}], "children": [
            {"name": "Label", "rect": {"size": [260, 60]}, "components": [
               {"type": "Text", "text": "Hint 2", "outline": "#2f7a3d"}]}]},
          {"name": "Open", "rect": {"size": [300, 100]}, "components": [{"type": "Image"}], "children": [
            {"name": "Label", "rect": {"size": [260, 60]}, "components": [
               {"type": "Text", "text": "Hint 1", "outline": "#2f7a3d"}]}]}]}]}]})"),
                                       "inline"));
    frames(1);
    DrawList list;
    buildDrawList(list);
    ASSERT_EQ(list.items.size(), 4u);
    EXPECT_EQ(list.items[1].kind, DrawItem::Kind::Text);
    EXPECT_TRUE(list.items[1].grey);
    EXPECT_EQ(list.items[3].kind, DrawItem::Kind::Text);
    EXPECT_FALSE(list.items[3].grey);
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
