/*
 * Plays the girl's clips and keeps which of her two poses she is in. Her taps do not swap the
 * pose; that happens when other code calls hitObjState. The reading and other named clips leave
 * the state alone.
 */
#include "game/objects/obj_girl_controller.h"

#include "engine/reflect/registry.h"
#include "game/objects/actor_clips.h"
#include "game/objects/tappable.h"


void OBJGirlController::onTap() {}  // the tap test logs the hit; the girl does nothing more

void OBJGirlController::girlReadBook() {
    playClip(gameObject(), "girlReadBook");
}
void OBJGirlController::girlPengwuguan() {
    playClip(gameObject(), "girlzzpengwuguan");
}
void OBJGirlController::girlShit() {
    playClip(gameObject(), "girlzzshit");
}

void OBJGirlController::play01() {
    playClip(gameObject(), "01");
    mGameActorsState = GameActorsState::ActorsState01;
}

void OBJGirlController::play02() {
    playClip(gameObject(), "02");
    mGameActorsState = GameActorsState::ActorsState02;
}

void OBJGirlController::hitObjState() {
    // State 1 goes to "02" and 2 back to "01"; None and Pazhezhao match neither branch, so nothing
    // plays.
    if (mGameActorsState == GameActorsState::ActorsState02)
        play01();
    else if (mGameActorsState == GameActorsState::ActorsState01)
        play02();
}

ENG_REGISTER(OBJGirlController, Tappable, t) {
    t.field("mGameActorsState", &OBJGirlController::mGameActorsState);
}
