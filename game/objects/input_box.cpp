#include "game/objects/input_box.h"

#include "engine/core/log.h"
#include "engine/reflect/registry.h"
#include "engine/scene/game_object.h"
#include "game/core/notification_center.h"
#include "game/objects/tap_test.h"

void OBJInputBoxController::start() {
    layerInt = taptest::actorLayerMask();
}

void OBJInputBoxController::update() {
    if (!taptest::tapped(*gameObject(), layerInt)) return;
    NotificationCenter::DefaultCenter()->PostNotification(taptest::rectSender(*gameObject()), "InputBoxClicked");
}

void OBJInputBoxController::OBJEffectSourcePlay() {
    if (OBJEffectSource)
        OBJEffectSource->play();
    else
        eng::log(gameObject()->name + ": OBJEffectSource is not set");
}

ENG_REGISTER(OBJInputBoxController, Component, t) {
    t.field("OBJEffectSource", &OBJInputBoxController::OBJEffectSource)
        .field("layerInt", &OBJInputBoxController::layerInt)
        .handler("OBJEffectSourcePlay", &OBJInputBoxController::OBJEffectSourcePlay);
}
