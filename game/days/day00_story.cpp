/*
 * Plays a fixed story as one timed script and then loads 01_MenuScene. begin() starts the music,
 * and startGame() queues each step at its time from the start. Several moves last exactly as long
 * as the gap to the next step, so the waitingtime values set both the pace and the length of those
 * moves. skip() ends the story early and loads the same scene.
 */
#include "game/days/day00_story.h"

#include "engine/reflect/registry.h"
#include "engine/scene/world.h"
#include "game/core/sound_manager.h"

void Day00Story::begin() {
    if (SoundManager::instance) SoundManager::instance->bmgSourcePlay();
    startGame();
}

// One script for the whole story, each step after the gap before it; the skip kills it with every step to come.
void Day00Story::startGame() {
    Script s = script();
    // Sums the gaps: if waitingtime01 were 2 and waitingtime02 1.5, catJumpDown would run at 2 s
    // and catRun at 3.5 s. Changing one gap therefore shifts every later step.
    float t = 0;
    const auto step = [&](float gap, void (Day00Story::*fn)()) {
        t += gap;
        s.at(t, [this, fn] { (this->*fn)(); });
    };
    step(0, &Day00Story::catSleep);
    step(waitingtime01, &Day00Story::catJumpDown);
    step(waitingtime02, &Day00Story::catRun);
    step(waitingtime03, &Day00Story::catTurnBack);
    step(waitingtime04, &Day00Story::girlStep);
    // The numbers in the girlFind names are not the playing order, which is 03, 01, 02, 04.
    step(waitingtime05, &Day00Story::girlFind03);
    step(waitingtime06, &Day00Story::girlFind01);
    step(waitingtime07, &Day00Story::girlFind02);
    step(waitingtime08, &Day00Story::girlFind04);
    s.at(t + waitingtime09, [] { eng::World::current().requestSceneLoad("01_MenuScene"); });
}

void Day00Story::skip() {
    if (SoundManager::instance) SoundManager::instance->effect_btnSource();
    // Killed before the load is requested, so the script's own scene load cannot follow later.
    eng::tw::killAll();
    eng::World::current().requestSceneLoad("01_MenuScene");
}

void Day00Story::catSleep() {
    mActorCat.play("catsleep");
}

void Day00Story::catJumpDown() {
    if (!mActorCat) return;
    mActorCat.play("catJump").moveBy({-1, -3, 0}, 1, eng::Ease::InOutSine);
    // It swings from side to side without end, once it is off the fridge.
    eng::Ref<eng::Transform> cat(mActorCat.transform());
    // The delay of 1 s matches the length of the jump. One pass from -10 to 10 degrees takes 0.5 s
    // and Yoyo runs it back, so a full swing takes 1 s.
    eng::tw::value(
        -10, 10, 0.5f,
        [cat](float z) {
            if (cat) cat->setLocalEulerAngles({0, 0, z});
        },
        mActorCat.get())
        .setEase(eng::Ease::InOutQuad)
        .setLoops(-1, eng::LoopType::Yoyo)
        .setDelay(1);
}

void Day00Story::catRun() {
    mActorCat.play("catRun").moveBy({10, 0, 0}, waitingtime03, eng::Ease::InOutSine);
}

void Day00Story::catTurnBack() {
    if (!mActorCat) return;
    const eng::Vec3 s = mActorCat.transform()->localScale();
    // The negative x scale mirrors the cat. Jump, run and this move add up to -1 + 10 - 15 = -6 in
    // x and -3 - 3 = -6 in y.
    mActorCat.scaleTo({-1, s.y, s.z}, 0.016f).moveBy({-15, -3, 0}, waitingtime04, eng::Ease::InOutSine);
}

void Day00Story::girlStep() {
    if (!mActorGirl) return;
    mActorGirl.play("girlDuanZheMaoLiang");
    girlMove_ = &eng::tw::moveBy(mActorGirl.transform(), {-10, 0, 0}, waitingtime05).setEase(eng::Ease::InOutSine);
}

void Day00Story::girlFind03() {
    mMaoLiang.show();
    // The walk lasts as long as the gap to this step, so it is stopped before placeAt(); a last
    // update of it could otherwise move her off the new position.
    if (girlMove_) girlMove_->kill();
    mActorGirl.placeAt({-1.984739f, -1.789651f, 0}).play("girlPazhezhao");
}

void Day00Story::girlFind01() {
    mActorGirl.placeAt({-2.237729f, 1.311486f, 0}).play("girlDun");
}

void Day00Story::girlFind02() {
    mActorGirl.placeAt({1.638718f, 0.6983397f, 0}).play("girlKaibingxiang");
    mActorBingXiang.play("opengate");
}

void Day00Story::girlFind04() {
    mWhereMyCat.show();
    mActorGirl.setScale({0.9f, 0.9f, 0.9f}).placeAt({-0.2021523f, -1.700136f, 0}).play("girlMeizhaodao");
}

// A changed waitingtime03, 04 or 05 also changes how long the move started before that gap lasts.
ENG_REGISTER(Day00Story, DayController, t) {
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
