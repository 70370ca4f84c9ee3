/*
 * Gives an object that ignores its taps beyond the common log line; hitObjState plays the laugh
 * through SoundManager while the state is dashu_Closed, and without a SoundManager instance
 * playShow stays silent.
 */
#include "game/objects/obj_empty_controller.h"

#include "engine/reflect/registry.h"
#include "engine/scene/game_object.h"
#include "game/core/sound_manager.h"
#include "game/objects/tappable.h"

void OBJemptyController::start() {
    mEmptyState = EmptyState::dashu_Closed;
}

void OBJemptyController::onTap() {}  // logged by the tap test, nothing more

void OBJemptyController::playShow() {
    if (SoundManager::instance) SoundManager::instance->effect_manlaugh();
}

void OBJemptyController::hitObjState() {
    if (mEmptyState == EmptyState::dashu_Closed) playShow();
}

ENG_REGISTER(OBJemptyController, Tappable, t) {
    t.field("mEmptyState", &OBJemptyController::mEmptyState);
}
