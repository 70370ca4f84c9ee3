// The rule of the game's persistent managers: the first component of its kind becomes the live instance; a later
// copy (a scene that carries its own) removes its scene object. Either way the object survives scene loads.
#pragma once
#include "engine/scene/world.h"

// Returns whether `self` is the instance.
template <class T>
bool claimInstance(eng::Ref<T>& instance, T* self) {
    eng::World& world = eng::World::current();
    bool mine = true;
    if (!instance) {
        instance = self;
    } else if (instance.get() != self) {
        world.destroy(self->gameObject());
        mine = false;
    }
    world.markPersistent(self->gameObject());
    return mine;
}
