/*
 * Turns a button click into a call of a handler looked up by name. awake() puts a listener on the
 * button of the same object, fire() picks the target and the argument, and call() searches the
 * types of the target's components for the handler. The argument travels as a std::any, so a
 * handler has to expect the exact type that bindValue() or passSelf put in.
 */
#include "engine/ui/click_call.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/reflect/registry.h"
#include "engine/ui/controls.h"

namespace eng {

void bindValue(ClickArgument& v, const nlohmann::json& j, BindContext&) {
    // Whole numbers are tested first because is_number() accepts them too: 3 is stored as an int,
    // 3.5 as a float.
    if (j.is_number_integer()) v.value = j.get<int>();
    else if (j.is_number()) v.value = j.get<float>();
    else if (j.is_string()) v.value = j.get<std::string>();
    else if (j.is_null()) v.value.reset();
    else throw nlohmann::json::type_error::create(302, "expected a number or a text", &j);
}

void ClickCall::awake() {
    auto* button = gameObject()->getComponent<Button>();
    if (!button) {
        logWarning("ClickCall: no button on " + gameObject()->name);
        return;
    }
    // The button keeps the listener, so it holds a Ref and does nothing once this component is
    // gone.
    Ref<ClickCall> self(this);
    button->addListener([self] {
        if (self && self->enabled()) self->fire();
    });
}

bool ClickCall::fire() {
    GameObject* go = target ? target.get() : gameObject();
    const std::any argument = passSelf ? std::any(Ref<GameObject>(gameObject())) : arg.value;
    if (call(go, method, argument)) return true;
    logWarning("ClickCall: nothing on " + (go ? go->name : std::string("(gone)")) + " answers " + method + " (button " +
               gameObject()->name + ")");
    return false;
}

bool ClickCall::call(GameObject* go, const std::string& method, const std::any& arg) {
    if (!go || method.empty()) return false;
    Ref<GameObject> keep(go);
    bool answered = false;
    // By index: a handler may add components, or destroy the object.
    for (std::size_t i = 0; keep && i < go->components().size(); ++i) {
        Component* c = go->components()[i].get();
        if (!c->alive()) continue;
        if (const ComponentType* type = c->type())
            if (const Handler* h = type->findHandler(method)) {
                (*h)(*c, arg);
                answered = true;
            }
    }
    return answered;
}

ENG_REGISTER(ClickCall, Component, t) {
    t.field("target", &ClickCall::target)
        .field("method", &ClickCall::method)
        .field("arg", &ClickCall::arg)
        .field("passSelf", &ClickCall::passSelf);
}

}  // namespace eng
