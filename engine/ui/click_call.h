// Wiring as data: a click on the button of this object calls the handler named `method` on every component of
// `target` (this object when none is given) that has one, as the components' types registered their handlers. The
// handler may take an argument: `arg` from the scene (a number or a text), or this button's own object with
// `passSelf`. A target that answers nothing is a log line naming the button.
//
//   {"type": "ClickCall", "target": "~/Canvas/pauseLayer", "method": "callback_btnReplay"}
#pragma once
#include <any>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace eng {

class BindContext;

// A handler's argument as a scene gives it: a whole number, a number, a text, or nothing.
struct ClickArgument {
    std::any value;
};
void bindValue(ClickArgument& v, const nlohmann::json& j, BindContext& ctx);

class ClickCall : public Component {
    ENG_COMPONENT(ClickCall)
public:
    Ref<GameObject> target;  // empty: this object
    std::string method;
    ClickArgument arg;
    bool passSelf = false;  // hands this button's object to the handler instead of `arg`

    void awake() override;
    // What a click does. False, with a log line, when nothing on the target answers `method`.
    bool fire();

    // Calls `method` on every component of `go` that registered it, active or not. Returns whether any did.
    static bool call(GameObject* go, const std::string& method, const std::any& arg = {});
};

}  // namespace eng
