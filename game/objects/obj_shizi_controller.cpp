/*
 * Plays the lion's clips, pairs the angry ones with a delayed roar and posts his taps. A tap only
 * announces itself; the roar on a hit comes from a call to hitObjState. The walk, kick, small run
 * and smoke clips leave mShiziState as it was.
 */
#include "game/objects/obj_shizi_controller.h"

#include "engine/core/log.h"
#include "engine/reflect/registry.h"
#include "engine/scene/game_object.h"
#include "game/core/notification_center.h"
#include "game/core/sound_manager.h"
#include "game/objects/actor_clips.h"
#include "game/objects/tappable.h"

void OBJshiziController::start() {
    mShiziState = shiziState::shizi_idle;
}

void OBJshiziController::onTap() {
    NotificationCenter::DefaultCenter()->PostNotification(this, "shiziClicked");
}

void OBJshiziController::roar() {
    // With music switched off the roar is skipped before the source is looked at, so a missing
    // source is not logged then. Without a SoundManager instance the roar still plays, 0.4 seconds
    // after the call.
    if (SoundManager::instance && !SoundManager::instance->isMusicOn()) return;
    if (effect_ShiziJiao)
        effect_ShiziJiao->playDelayed(kRoarDelay);
    else
        eng::log(gameObject()->name + ": effect_ShiziJiao is not set");
}

void OBJshiziController::Play_shizi_idle_angry() {
    playClip(gameObject(), "shiziAngry01");
    mShiziState = shiziState::shizi_idle_angry;
    roar();
}

void OBJshiziController::Play_shizi_walk_angry() {
    playClip(gameObject(), "shiziAngry02");
    // Like the idle roar, it leaves the lion in shizi_idle_angry.
    mShiziState = shiziState::shizi_idle_angry;
    roar();
}

void OBJshiziController::Play_shizi_idle() {
    playClip(gameObject(), "shiziidle");
    mShiziState = shiziState::shizi_idle_angry;
}

void OBJshiziController::Play_shizi_walk() {
    playClip(gameObject(), "shiziWalk");
}
void OBJshiziController::Play_shizi_walkhit() {
    playClip(gameObject(), "shiziWalkhit");
}
void OBJshiziController::Play_shizi_shiziSmallRun() {
    playClip(gameObject(), "smallRun");
}

void OBJshiziController::Play_shizi_shiziSmoke() {
    playClip(gameObject(), "shiziSmoke");
    // This sound goes through SoundManager, so unlike the roar it needs the instance to be heard.
    if (SoundManager::instance) SoundManager::instance->effect_catsmoke();
}

void OBJshiziController::hitObjState() {
    // Play_shizi_idle_angry stores shizi_idle_angry, so a repeated call does not restart the clip
    // or the roar.
    if (mShiziState == shiziState::shizi_idle) Play_shizi_idle_angry();
}

ENG_REGISTER(OBJshiziController, Tappable, t) {
    t.field("effect_ShiziJiao", &OBJshiziController::effect_ShiziJiao)
        .field("mShiziState", &OBJshiziController::mShiziState);
}
