/*
 * Turns a component on or off, delivering its lifecycle hooks so that awake is not repeated and
 * onEnable pairs with onDisable, and looks up its type record once found in the registry.
 */
#include "engine/scene/component.h"

#include "engine/reflect/registry.h"
#include "engine/scene/game_object.h"

namespace eng {

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_ && gameObject_->activeInHierarchy(); }

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // On an inactive object only the flag changes; GameObject::propagateActive delivers the hooks
    // when the object becomes active.
    if (!gameObject_ || !gameObject_->activeInHierarchy() || destroyed_) return;
    if (on) {
        if (!awoken_) {
            awoken_ = true;
            awake();
        }
        if (!enabledCalled_) {
            enabledCalled_ = true;
            onEnable();
        }
    } else if (enabledCalled_) {
        enabledCalled_ = false;
        onDisable();
    }
}

const ComponentType* Component::type() const {
    if (!type_) type_ = Registry::find(typeName());
    return type_;
}

}  // namespace eng
