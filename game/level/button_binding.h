// Wires a UI button to a handler by name, as the scene file says: a click sends `method` (with `intArg`) to the
// components of `target`. Every callback_ handler of the level framework is registered by name, so a scene can
// bind any of them to any button.
#pragma once
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

class ButtonBinding : public eng::Component {
    ENG_COMPONENT(ButtonBinding)
public:
    eng::Ref<eng::GameObject> target;  // empty: this button's own object
    std::string method;
    int intArg = 0;  // passed to handlers that take an int (the hint buttons); others ignore it

    void awake() override;
    void fire();
};
