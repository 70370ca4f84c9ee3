/*
 * Plays the cat's animation clips and answers taps on it. A tap first steps the pose and then
 * posts "CatClicked", so an observer that reads mGameActorsState finds the new pose. Here only
 * play01 and play02 write that state; the other clip operations leave it alone, so a tap after
 * catRun still swaps from the last recorded pose.
 */
#include "game/objects/obj_cat_controller.h"

#include "engine/reflect/registry.h"
#include "game/core/notification_center.h"
#include "game/objects/actor_clips.h"
#include "game/objects/tappable.h"

void OBJCatController::onTap() {
    hitObjState();
    NotificationCenter::DefaultCenter()->PostNotification(rectSender(), "CatClicked");
}

void OBJCatController::play(const char* clip) {
    playClip(gameObject(), clip);
}

void OBJCatController::sound() {
    // The source is optional, so a cat without one changes pose in silence and nothing is logged.
    if (OBJEffectSource) OBJEffectSource->play();
}

void OBJCatController::play01() {
    play("01");
    mGameActorsState = GameActorsState::ActorsState01;
    sound();
}

void OBJCatController::play02() {
    play("02");
    mGameActorsState = GameActorsState::ActorsState02;
    sound();
}

void OBJCatController::hitObjState() {
    // From state 0 a call plays "02" and stores 1; the next plays "01" and stores 0. States 2 to 5
    // match neither branch and stay as they are.
    if (mGameActorsState == GameActorsState::ActorsState02)
        play01();
    else if (mGameActorsState == GameActorsState::ActorsState01)
        play02();
}

void OBJCatController::catRun() {
    play("catRun");
}
void OBJCatController::catStayedOnGuizi() {
    play("catShangmian");
}
void OBJCatController::catJumpDownGuizi() {
    play("catJump");
}
void OBJCatController::catFailGuizi() {
    play("catFail");
}
void OBJCatController::catSomke() {
    play("catSmoke");
}
void OBJCatController::cathand() {
    play("cathand");
}
void OBJCatController::catzhayanjing() {
    play("zhayanjing");
}
void OBJCatController::catJump02() {
    play("catJump02");
}
void OBJCatController::catsitdown() {
    play("catsitdown");
}
void OBJCatController::catsleep() {
    play("catsleep");
}
void OBJCatController::catAngry() {
    play("catAngry");
}
void OBJCatController::cathappymusic() {
    play("cathappymusic");
}
void OBJCatController::catdiaozhe() {
    play("catdiaozhe");
}
void OBJCatController::catInIce() {
    play("catInIce");
}

ENG_REGISTER(OBJCatController, Tappable, t) {
    t.field("OBJEffectSource", &OBJCatController::OBJEffectSource)
        .field("mGameActorsState", &OBJCatController::mGameActorsState);
}
