// The rule every persistent manager of the first scene follows: the first copy becomes the instance and survives
// scene loads; a later copy (the first scene loaded again) removes its own scene object.
#pragma once
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

template <class T>
void becomePersistentInstance(T* self, eng::Ref<T>& instance) {
    eng::World& world = eng::World::current();
    if (!instance)
        instance = self;
    else if (instance.get() != self)
        world.destroy(self->gameObject());
    world.markPersistent(self->gameObject());
}
