/*
 * Plays the intro as one fixed timeline: startGame() puts the story steps and the closing scene
 * change on a single sequence, each at the running sum of the waiting times. A step sets clips,
 * places actors or starts tweens and returns at once; the next one comes by the clock, not when a
 * movement ends. The steps pass over actors that are not set, so the timeline runs on without
 * them. skip() cuts it short and goes to the same menu scene.
 */
#include "game/menus/day00_story.h"

#include "engine/reflect/registry.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "game/core/sound_manager.h"

namespace {

void play(const eng::Ref<eng::GameObject>& actor, const char* clip) {
    if (!actor) return;
    if (auto* anim = actor->getComponent<eng::SpriteAnimator>()) anim->play(clip);
}

void place(const eng::Ref<eng::GameObject>& actor, eng::Vec3 at) {
    if (actor) actor->transform()->setPosition(at);
}

}  // namespace

void Day00Story::start() {
    if (SoundManager::instance) SoundManager::instance->bmgSourcePlay();
    startGame();
}

void Day00Story::startGame() {
    eng::Ref<Day00Story> self(this);
    // Wraps a member function in a callback that tests the Ref first, so no step is called on a
    // component that is gone.
    auto step = [self](void (Day00Story::*fn)()) {
        return [self, fn] {
            if (self) (self.get()->*fn)();
        };
    };
    // One sequence for the whole story: the skip kills it, and with it every step still to come.
    auto& s = eng::tw::sequence(gameObject());
    // With the header's waiting times the steps fall at 0, 3, 4, 6, 8, 12, 15, 18 and 21 s, and
    // the menu is requested at 24 s. Changing one wait shifts everything after it.
    float t = 0;
    s.insertCallback(t, step(&Day00Story::catSleep));
    t += waitingtime01;
    s.insertCallback(t, step(&Day00Story::catJumpDown));
    t += waitingtime02;
    s.insertCallback(t, step(&Day00Story::catRun));
    t += waitingtime03;
    s.insertCallback(t, step(&Day00Story::catTurnBack));
    t += waitingtime04;
    s.insertCallback(t, step(&Day00Story::girlStep));
    t += waitingtime05;
    // The numbers in the girlFind names are not the playing order, which is 03, 01, 02, 04.
    s.insertCallback(t, step(&Day00Story::girlFind03));
    t += waitingtime06;
    s.insertCallback(t, step(&Day00Story::girlFind01));
    t += waitingtime07;
    s.insertCallback(t, step(&Day00Story::girlFind02));
    t += waitingtime08;
    s.insertCallback(t, step(&Day00Story::girlFind04));
    t += waitingtime09;
    s.insertCallback(t, [] { eng::World::current().requestSceneLoad("01_MenuScene"); });
}

void Day00Story::skip() {
    if (SoundManager::instance) SoundManager::instance->effect_btnSource();
    // Killed before the load is requested, so the timeline cannot ask for the menu a second time.
    eng::tw::killAll();
    eng::World::current().requestSceneLoad("01_MenuScene");
}

void Day00Story::catSleep() {
    play(mActorCat, "catsleep");
}

void Day00Story::catJumpDown() {
    if (!mActorCat) return;
    play(mActorCat, "catJump");
    // The swing takes 0.5 s from -10 to 10 degrees and the same back. Its delay of 1 s equals the
    // length of the move below. No later step stops it, so it goes on through the run and the
    // turn.
    eng::Ref<eng::Transform> cat(mActorCat->transform());
    // It swings from side to side without end, once it is off the fridge.
    eng::tw::value(
        -10, 10, 0.5f,
        [cat](float z) {
            if (cat) cat->setLocalEulerAngles({0, 0, z});
        },
        mActorCat.get())
        .setEase(eng::Ease::InOutQuad)
        .setLoops(-1, eng::LoopType::Yoyo)
        .setDelay(1);
    // waitingtime02 is also 1 s by default, so catRun() begins where this move ends. A shorter
    // wait would let two moves act on the cat at once.
    eng::tw::moveBy(cat.get(), {-1, -3, 0}, 1).setEase(eng::Ease::InOutSine);
}

void Day00Story::catRun() {
    if (!mActorCat) return;
    play(mActorCat, "catRun");
    // The move lasts exactly the wait that follows it, so it ends as catTurnBack() is due.
    eng::tw::moveBy(mActorCat->transform(), {10, 0, 0}, waitingtime03).setEase(eng::Ease::InOutSine);
}

void Day00Story::catTurnBack() {
    if (!mActorCat) return;
    eng::Transform* cat = mActorCat->transform();
    const eng::Vec3 s = cat->localScale();
    // A negative x scale mirrors the cat for the way back; 0.016 s is about one frame at 60 per
    // second, so the flip looks immediate.
    eng::tw::scale(cat, {-1, s.y, s.z}, 0.016f);
    eng::tw::moveBy(cat, {-15, -3, 0}, waitingtime04).setEase(eng::Ease::InOutSine);
}

void Day00Story::girlStep() {
    if (!mActorGirl) return;
    play(mActorGirl, "girlDuanZheMaoLiang");
    girlMove_ = &eng::tw::moveBy(mActorGirl->transform(), {-10, 0, 0}, waitingtime05).setEase(eng::Ease::InOutSine);
}

void Day00Story::girlFind03() {
    if (mMaoLiang) mMaoLiang->setActive(true);
    // The walk is due to end at the very moment this step runs. It is killed before the girl is
    // placed, as a last update from it would pull her off the new position.
    if (girlMove_) girlMove_->kill();
    place(mActorGirl, {-1.984739f, -1.789651f, 0});
    play(mActorGirl, "girlPazhezhao");
}

void Day00Story::girlFind01() {
    place(mActorGirl, {-2.237729f, 1.311486f, 0});
    play(mActorGirl, "girlDun");
}

void Day00Story::girlFind02() {
    place(mActorGirl, {1.638718f, 0.6983397f, 0});
    play(mActorGirl, "girlKaibingxiang");
    play(mActorBingXiang, "opengate");
}

void Day00Story::girlFind04() {
    if (mWhereMyCat) mWhereMyCat->setActive(true);
    // An absolute scale, not a factor: she ends at 0.9 whatever scale she had before.
    if (mActorGirl) mActorGirl->transform()->setLocalScale({0.9f, 0.9f, 0.9f});
    place(mActorGirl, {-0.2021523f, -1.700136f, 0});
    play(mActorGirl, "girlMeizhaodao");
}

ENG_REGISTER(Day00Story, Component, t) {
    using D = Day00Story;
    t.field("mActorCat", &D::mActorCat)
        .field("mActorGirl", &D::mActorGirl)
        .field("mActorBingXiang", &D::mActorBingXiang)
        .field("mMaoLiang", &D::mMaoLiang)
        .field("mWhereMyCat", &D::mWhereMyCat)
        .field("waitingtime01", &D::waitingtime01)
        .field("waitingtime02", &D::waitingtime02)
        .field("waitingtime03", &D::waitingtime03)
        .field("waitingtime04", &D::waitingtime04)
        .field("waitingtime05", &D::waitingtime05)
        .field("waitingtime06", &D::waitingtime06)
        .field("waitingtime07", &D::waitingtime07)
        .field("waitingtime08", &D::waitingtime08)
        .field("waitingtime09", &D::waitingtime09)
        .handler("skip", &D::skip);
}
