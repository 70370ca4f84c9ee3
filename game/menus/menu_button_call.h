// Wires a UI button to a handler by name, as the click list of a button in the scene editor does: a click calls
// `method` on every component of `target` (the button's own object when none is given) that answers it, with an
// optional argument. The core services do not register their button handlers, so the few that the menus use are
// listed here by their component's type.
#pragma once
#include <any>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

class MenuButtonCall : public eng::Component {
    ENG_COMPONENT(MenuButtonCall)
  public:
    eng::Ref<eng::GameObject> target;
    std::string method;
    bool withInt = false;  // hands `intArg` to the handler
    int intArg = 0;
    bool withString = false;  // hands `stringArg` to the handler
    std::string stringArg;
    bool passSelf = false;  // hands the button's own scene object to the handler

    void start() override;
    // What a click does. Returns false (with a log line) when nothing on the target answers `method`.
    bool fire();

    // Calls `method` on every component of `go` that answers it. Returns whether any did.
    static bool call(eng::GameObject* go, const std::string& method, const std::any& arg = {});
};
