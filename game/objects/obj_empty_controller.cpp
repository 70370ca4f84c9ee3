#include "game/objects/obj_empty_controller.h"

#include "engine/reflect/registry.h"
#include "engine/scene/game_object.h"
#include "game/core/sound_manager.h"
#include "game/objects/tap_test.h"

void OBJemptyController::start() {
    layerInt = taptest::actorLayerMask();
    mEmptyState = EmptyState::dashu_Closed;
}

void OBJemptyController::update() {
    taptest::tapped(*gameObject(), layerInt);  // logged by the tap test, nothing more
}

void OBJemptyController::playShow() {
    if (SoundManager::instance) SoundManager::instance->effect_manlaugh();
}

void OBJemptyController::hitObjState() {
    if (mEmptyState == EmptyState::dashu_Closed) playShow();
}

ENG_REGISTER(OBJemptyController, Component, t) {
    t.field("layerInt", &OBJemptyController::layerInt).field("mEmptyState", &OBJemptyController::mEmptyState);
}
