/*
 * Plays the uncle's clips and sounds and posts a notification when he is tapped. A tap changes
 * neither clip nor state here; whoever hears "DashuClicked" decides what follows. playShow and
 * playIceShow both store dashu_Show, while the remaining clip operations leave mDashuState
 * untouched.
 */
#include "game/objects/obj_dashu_controller.h"

#include "engine/core/log.h"
#include "engine/reflect/registry.h"
#include "engine/scene/game_object.h"
#include "game/core/notification_center.h"
#include "game/core/sound_manager.h"
#include "game/objects/actor_clips.h"
#include "game/objects/tappable.h"

void OBJdashuController::start() {
    // Start puts him back to closed whatever value the field held before, so hitObjState can show
    // him afterwards.
    mDashuState = DashuState::dashu_Closed;
}

void OBJdashuController::onTap() {
    NotificationCenter::DefaultCenter()->PostNotification(this, "DashuClicked");
}

void OBJdashuController::playShow() {
    playClip(gameObject(), "showdashu");
    mDashuState = DashuState::dashu_Show;
    if (SoundManager::instance) SoundManager::instance->effect_manlaugh();
}

void OBJdashuController::playIceShow() {
    playClip(gameObject(), "icedashu");
    mDashuState = DashuState::dashu_Show;
    // The voice is looked up on his own object, not taken from effect_opengate, and sounds 1.8
    // seconds after the call. Without one the clip and the state change still happen.
    if (auto* voice = gameObject()->getComponent<eng::AudioSource>())
        voice->playDelayed(kIceShowSoundDelay);
    else
        eng::log(gameObject()->name + ": no audio source for the ice show");
}

void OBJdashuController::hitObjState() {
    // playShow stores dashu_Show, so a second call does nothing and the laugh is not repeated.
    if (mDashuState == DashuState::dashu_Closed) playShow();
}

void OBJdashuController::playicedashu() {
    // The same clip as playIceShow, without its voice or state change.
    playClip(gameObject(), "icedashu");
}
void OBJdashuController::playDashuchuangdixia() {
    playClip(gameObject(), "dashuchuangdixia");
}
void OBJdashuController::dashuRun() {
    playClip(gameObject(), "dashuRun");
}
void OBJdashuController::dashuJiaodai() {
    playClip(gameObject(), "dashujiaodai");
}
void OBJdashuController::playDashuAngry() {
    playClip(gameObject(), "doctorDashuShengqi");
}
void OBJdashuController::showdashucat() {
    playClip(gameObject(), "showdashucat");
}
void OBJdashuController::showdashudog() {
    playClip(gameObject(), "showdashudog");
}

void OBJdashuController::effect_opengate_play() {
    if (effect_opengate)
        effect_opengate->play();
    else
        eng::log(gameObject()->name + ": effect_opengate is not set");
}

void OBJdashuController::playClose() {}

ENG_REGISTER(OBJdashuController, Tappable, t) {
    t.field("effect_opengate", &OBJdashuController::effect_opengate)
        .field("mDashuState", &OBJdashuController::mDashuState)
        .field("contentID", &OBJdashuController::contentID);
}
