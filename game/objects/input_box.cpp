/*
 * Announces a tap on the box and plays the box's sound when asked; what the tap leads to is left
 * to the listeners.
 */
#include "game/objects/input_box.h"

#include "engine/core/log.h"
#include "engine/reflect/registry.h"
#include "engine/scene/game_object.h"
#include "game/core/notification_center.h"
#include "game/objects/tappable.h"


void OBJInputBoxController::onTap() {
    NotificationCenter::DefaultCenter()->PostNotification(rectSender(), "InputBoxClicked");
}

void OBJInputBoxController::OBJEffectSourcePlay() {
    // An unset source is only logged, so the caller carries on without the sound.
    if (OBJEffectSource)
        OBJEffectSource->play();
    else
        eng::log(gameObject()->name + ": OBJEffectSource is not set");
}

ENG_REGISTER(OBJInputBoxController, Tappable, t) {
    t.field("OBJEffectSource", &OBJInputBoxController::OBJEffectSource)
        .handler("OBJEffectSourcePlay", &OBJInputBoxController::OBJEffectSourcePlay);
}
