/*
 * Connects a button's click to handlers found by name at run time. start() adds a listener, fire()
 * picks the target and packs the argument, and call() goes through the target's components, asking
 * each one's registered handlers first and the coreCalls table second. A name that matches nothing
 * shows up only as a log line when the button is clicked.
 */
#include "game/menus/menu_button_call.h"

#include <functional>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/reflect/registry.h"
#include "engine/ui/controls.h"
#include "game/core/setting_layer_controller.h"
#include "game/core/tili_panel_controller.h"

namespace {

using CoreCall = std::function<void(eng::Component&)>;

// Button handlers of core components, which the registry does not list.
const std::unordered_map<std::string, CoreCall>& coreCalls() {
    // A key is the component's type name, a dot and the method, exactly as call() builds it. The
    // casts are unchecked, so the type in a key must be the type its function casts to.
    static const std::unordered_map<std::string, CoreCall> calls{
        {"TiLiPanelController.callback_btnYes",
         [](eng::Component& c) { static_cast<TiLiPanelController&>(c).callback_btnYes(); }},
        {"TiLiPanelController.callback_btnNo",
         [](eng::Component& c) { static_cast<TiLiPanelController&>(c).callback_btnNo(); }},
        {"TiLiPanelController.callback_btnMore",
         [](eng::Component& c) { static_cast<TiLiPanelController&>(c).callback_btnMore(); }},
        {"SettingLayerController.callback_BtnBack",
         [](eng::Component& c) { static_cast<SettingLayerController&>(c).callback_BtnBack(); }},
        {"SettingLayerController.callback_btnyinsi",
         [](eng::Component& c) { static_cast<SettingLayerController&>(c).callback_btnyinsi(); }},
    };
    return calls;
}

}  // namespace

void MenuButtonCall::start() {
    auto* button = gameObject()->getComponent<eng::Button>();
    if (!button) {
        eng::log("MenuButtonCall: no button on " + gameObject()->name);
        return;
    }
    eng::Ref<MenuButtonCall> self(this);
    // The listener may outlive this component, so it tests its reference before firing.
    button->addListener([self] {
        if (self) self->fire();
    });
}

bool MenuButtonCall::fire() {
    eng::GameObject* go = target ? target.get() : gameObject();
    std::any arg;
    // passSelf goes before withInt, and withInt before withString: with both of the latter set and
    // intArg 3, the handler gets 3. With none set it gets an empty std::any.
    if (passSelf)
        arg = eng::Ref<eng::GameObject>(gameObject());
    else if (withInt)
        arg = intArg;
    else if (withString)
        arg = stringArg;
    if (call(go, method, arg)) return true;
    eng::log("MenuButtonCall: nothing on " + go->name + " answers " + method + " (button " + gameObject()->name + ")");
    return false;
}

bool MenuButtonCall::call(eng::GameObject* go, const std::string& method, const std::any& arg) {
    if (!go || method.empty()) return false;
    // Tested before each step, so that the loop ends without touching `go` again once a handler
    // has destroyed the object.
    eng::Ref<eng::GameObject> keep(go);
    bool answered = false;
    // By index: a handler may add components (or destroy the object).
    for (std::size_t i = 0; keep && i < go->components().size(); ++i) {
        eng::Component* c = go->components()[i].get();
        if (!c->alive()) continue;
        if (const eng::ComponentType* type = c->type()) {
            if (const eng::Handler* h = type->findHandler(method)) {
                (*h)(*c, arg);
                answered = true;
                // A registered handler wins, and this keeps the same component from being called a
                // second time through the table.
                continue;
            }
        }
        auto it = coreCalls().find(std::string(c->typeName()) + "." + method);
        if (it != coreCalls().end()) {
            // The core handlers take no argument, so `arg` is dropped here.
            it->second(*c);
            answered = true;
        }
    }
    return answered;
}

ENG_REGISTER(MenuButtonCall, Component, t) {
    t.field("target", &MenuButtonCall::target)
        .field("method", &MenuButtonCall::method)
        .field("withInt", &MenuButtonCall::withInt)
        .field("intArg", &MenuButtonCall::intArg)
        .field("withString", &MenuButtonCall::withString)
        .field("stringArg", &MenuButtonCall::stringArg)
        .field("passSelf", &MenuButtonCall::passSelf);
}
