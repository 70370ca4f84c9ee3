/*
 * Connects a button click to a handler chosen by name. awake() hooks the button on the same
 * object, and a click then runs fire(), which looks for a live component answering the name before
 * it sends the message to the whole object.
 */
#include "game/level/button_binding.h"

#include <any>

#include "engine/core/log.h"
#include "engine/reflect/registry.h"
#include "engine/ui/controls.h"

void ButtonBinding::awake() {
    auto* button = gameObject()->getComponent<eng::Button>();
    if (!button) {
        eng::log("ButtonBinding: no button on " + gameObject()->name);
        return;
    }
    eng::Ref<ButtonBinding> self(this);
    button->addListener([self] {
        if (self && self->enabled()) self->fire();
    });
}

void ButtonBinding::fire() {
    eng::GameObject* go = target ? target.get() : gameObject();
    bool answered = false;
    // sendMessage goes out once; this scan is there so that a name nobody answers leaves a log
    // line.
    for (const auto& c : go->components())
        if (c->alive() && c->type() && c->type()->findHandler(method)) answered = true;
    if (!answered) {
        eng::log("ButtonBinding: nothing on " + go->name + " answers " + method);
        return;
    }
    go->sendMessage(method, std::any(intArg));
}

ENG_REGISTER(ButtonBinding, Component, t) {
    t.field("target", &ButtonBinding::target)
        .field("method", &ButtonBinding::method)
        .field("intArg", &ButtonBinding::intArg);
}
