// GameObject: a named scene object with a transform and components.
#pragma once
#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace eng {

class World;

class GameObject : public Object {
public:
    ~GameObject() override;

    std::string name;
    std::string layer = "Default";

    Transform* transform() const { return transform_; }
    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void setActive(bool on);
    bool persistent() const { return sceneId_ == kPersistentScene; }
    bool destroying() const { return destroyPending_; }

    template <class T, class... A>
    T* addComponent(A&&... args) {
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = c.get();
        attach(std::move(c));
        return raw;
    }
    Component* attach(std::unique_ptr<Component> c);
    void removeComponent(Component* c);  // destroys it at the end of the frame

    template <class T>
    T* getComponent() const {
        if constexpr (requires { T::kTypeName; }) {
            // The exact class first: a pointer comparison.
            for (auto& c : components_)
                if (!c->destroyed_ && c->typeName() == T::kTypeName) return static_cast<T*>(c.get());
        }
        for (auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Depth first, this object first.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (includeInactive || activeInHierarchy())
            if (auto* t = getComponent<T>()) return t;
        for (Transform* ch : transform_->children())
            if (auto* t = ch->gameObject()->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    T* getComponentInParent() const {
        for (const GameObject* g = this; g; g = g->transform_->parent() ? g->transform_->parent()->gameObject() : nullptr)
            if (auto* t = g->getComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls the handler named `method` on every component of this object that has one; silent where none has.
    // Like a message to an inactive object, it reaches nobody while the object is inactive.
    void sendMessage(const std::string& method, const std::any& arg = {});

    static constexpr int kPersistentScene = -1;

private:
    friend class World;
    friend class Component;
    friend class Transform;
    GameObject() = default;
    void propagateActive(bool wasActive);

    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    bool active_ = true;
    bool destroyPending_ = false;
    int sceneId_ = 0;
    double destroyAt_ = -1;
};

}  // namespace eng
