// A scene object the player picks up by tapping it: the tap posts "onClicked" about the object, and the inventory
// bar takes the item its name begins with.
#pragma once
#include <cstdint>

#include "engine/scene/component.h"
#include "game/objects/tappable.h"

class OBJCanPickUpActorController : public Tappable {
    ENG_COMPONENT(OBJCanPickUpActorController)
  public:

    void onTap() override;
};
