/*
 * Keeps components in step with whether their object is active in the whole hierarchy. Attaching a
 * component, switching an object and removing a component deliver lifecycle hooks, tracked by the
 * awoken_ and enabledCalled_ flags that Component also uses. While the world is building,
 * attaching and switching deliver none. Removal here only marks a component as destroyed and
 * leaves it in the vector, so the loops skip such entries.
 */
#include "engine/scene/game_object.h"

#include "engine/reflect/registry.h"
#include "engine/scene/world.h"

namespace eng {

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = transform_; t; t = t->parent())
        if (!t->gameObject()->active_) return false;
    return true;
}

void GameObject::setActive(bool on) {
    if (active_ == on || !alive()) return;
    const bool was = activeInHierarchy();
    active_ = on;
    propagateActive(was);
}


// wasActive is the state before the flag changed. Under an inactive ancestor the object is
// inactive before and after, so no hook runs.
void GameObject::propagateActive(bool wasActive) {
    if (World::current().building()) return;
    const bool now = activeInHierarchy();
    if (now == wasActive) return;
    // Walk the subtree of objects whose own flag is on: they follow this object.
    std::vector<GameObject*> stack{this};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        // Indexing and rereading size() keep this loop valid when a hook attaches a component and
        // the vector reallocates.
        for (std::size_t i = 0; i < g->components_.size(); ++i) {
            Component* c = g->components_[i].get();
            if (c->destroyed_) continue;
            if (now) {
                if (!c->awoken_) {
                    c->awoken_ = true;
                    c->awake();
                }
                if (c->enabled_ && !c->enabledCalled_) {
                    c->enabledCalled_ = true;
                    c->onEnable();
                }
            } else if (c->enabledCalled_) {
                c->enabledCalled_ = false;
                c->onDisable();
            }
        }
        const auto& kids = g->transform_->children();
        // Pushed in reverse so that the first child is popped first: parents come before children,
        // in sibling order.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it)
            if ((*it)->gameObject()->active_) stack.push_back((*it)->gameObject());
    }
}

Component* GameObject::attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->gameObject_ = this;
    components_.push_back(std::move(c));
    if (!World::current().building() && activeInHierarchy()) {
        raw->awoken_ = true;
        raw->awake();
        // awake may have disabled or removed the component, so both flags are read after it.
        if (raw->enabled_ && !raw->destroyed_) {
            raw->enabledCalled_ = true;
            raw->onEnable();
        }
    }
    return raw;
}

void GameObject::removeComponent(Component* c) {
    if (!c || c->destroyed_ || c == transform_) return;
    c->destroyed_ = true;
    if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->onDisable();
    }
    if (c->awoken_) c->onDestroy();
    c->markDead();
}

void GameObject::sendMessage(const std::string& method, const std::any& arg) {
    if (!alive() || !activeInHierarchy()) return;
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->destroyed_) continue;
        if (const ComponentType* t = c->type())
            if (const auto* h = t->findHandler(method)) (*h)(*c, arg);
        if (!alive()) return;  // a handler destroyed this object
    }
}

}  // namespace eng
