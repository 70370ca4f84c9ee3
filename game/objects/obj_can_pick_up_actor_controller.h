// A scene object the player picks up by tapping it: the tap posts "onClicked" about the object, and the inventory
// bar takes the item its name begins with.
#pragma once
#include <cstdint>

#include "engine/scene/component.h"

class OBJCanPickUpActorController : public eng::Component {
    ENG_COMPONENT(OBJCanPickUpActorController)
  public:
    std::int32_t layerInt = 0;

    void start() override;
    void update() override;
};
