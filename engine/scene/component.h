// Component: a behaviour attached to a scene object, with the lifecycle hooks the frame loop calls.
#pragma once
#include <string>

#include "engine/core/object.h"

namespace eng {

class GameObject;
class Transform;
class BoxCollider;
struct ComponentType;

// Declares the component's type name inside its class; the registry (reflect/registry.h) knows it by this name.
// kTypeName is an array so that it has one address in the whole program: getComponent compares it first.
#define ENG_COMPONENT(T)                                        \
public:                                                         \
    static constexpr const char kTypeName[] = #T;               \
    const char* typeName() const override { return kTypeName; } \
                                                                \
private:

class Component : public Object {
public:
    ~Component() override = default;
    virtual const char* typeName() const { return "Component"; }

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Lifecycle. awake: when created on an active object, or when its object first becomes active. start: before the
    // component's first update. update: every frame while active and enabled. onDestroy: when it or its object is
    // destroyed (also on a scene load).
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    // Told, in each physics stage, of every enabled collider that this object's trigger box overlaps.
    virtual void onTriggerStay(BoxCollider& /*other*/) {}
    virtual bool wantsTriggers() const { return false; }
    // The screen took another size or shape (a window resized, a phone turned), after the frame's input and before
    // its updates; started components that are active and enabled are told.
    virtual void onScreenResized() {}
    // The game went to the background (a phone's browser hid its page), where it may be ended without a warning:
    // what a component keeps in the save later (a setting saved once it rests) goes in now.
    virtual void onBackground() {}

    const ComponentType* type() const;

    // Kinds the engine asks about in hot loops, without a dynamic_cast.
    enum Trait : unsigned char { kGraphic = 1, kCanvasGroup = 2, kRectTransform = 4, kSprite = 8 };
    bool hasTrait(Trait t) const { return (traits_ & t) != 0; }

protected:
    unsigned char traits_ = 0;

private:
    friend class GameObject;
    friend class World;
    GameObject* gameObject_ = nullptr;
    mutable const ComponentType* type_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // onEnable delivered and not yet matched by onDisable
    bool destroyed_ = false;
};

}  // namespace eng
