#include "game/objects/obj_can_pick_up_actor_controller.h"

#include "engine/reflect/registry.h"
#include "engine/scene/game_object.h"
#include "game/core/notification_center.h"
#include "game/objects/tappable.h"


void OBJCanPickUpActorController::onTap() {
    // The bar reads the object's name from the sender, so a pick-up without a rectangle transform sends its plain
    // one rather than nothing.
    eng::Component* sender = rectSender();
    if (!sender) sender = transform();
    NotificationCenter::DefaultCenter()->PostNotification(sender, "onClicked");
}

ENG_REGISTER(OBJCanPickUpActorController, Tappable, t) {}
