/*
 * Plays the bowl's clips and posts its taps, keeping no state of its own. The caller therefore has
 * to track the stage and pass it in.
 */
#include "game/objects/obj_maoliang.h"

#include <string>

#include "engine/core/log.h"
#include "engine/reflect/registry.h"
#include "engine/scene/game_object.h"
#include "game/core/notification_center.h"
#include "game/objects/actor_clips.h"
#include "game/objects/tappable.h"


void OBJmaoliang::onTap() {
    NotificationCenter::DefaultCenter()->PostNotification(this, "EmptyMaoliangClicked");
}

void OBJmaoliang::dropmaoliang() {
    playClip(gameObject(), "maoliang");
}
void OBJmaoliang::maoliangsmoke() {
    playClip(gameObject(), "maoliangsmoke");
}
void OBJmaoliang::maoliangIceToWater(int c_state) {
    // The number becomes the end of the clip name: c_state 2 plays "iceToWater2". No range is
    // checked here, so the caller must pass a stage that has a clip.
    playClip(gameObject(), "iceToWater" + std::to_string(c_state));
}
void OBJmaoliang::maoliangWaterToIce(int c_state) {
    playClip(gameObject(), "waterToIce" + std::to_string(c_state));
}

void OBJmaoliang::effect_opengate_play() {
    if (effect_opengate)
        effect_opengate->play();
    else
        eng::log(gameObject()->name + ": effect_opengate is not set");
}

ENG_REGISTER(OBJmaoliang, Tappable, t) {
    t.field("effect_opengate", &OBJmaoliang::effect_opengate);
}
