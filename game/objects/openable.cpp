/*
 * Carries out the open and shut steps shared by the furniture. Each step reads and writes the
 * piece's own state through state_, and leaves sound and contents to the virtual doorSound and
 * showContents, which can use playSound and contentsLater.
 */
#include "game/objects/openable.h"

#include "engine/core/log.h"
#include "engine/reflect/registry.h"
#include "engine/tween/tween.h"
#include "game/objects/actor_clips.h"

void Openable::hitObjState() {
    const Door d = door();
    if (d == Door::closed)
        openUp();
    else if (d == Door::open)
        shut();
    else
        return;
    // The state is read again because the step has just changed it: a closed piece passes
    // Door::open.
    afterStep(door());
}

void Openable::clipOpen() {
    playClip(gameObject(), kind_.openClip);
    state_.set(Door::open);
}

void Openable::clipClose() {
    playClip(gameObject(), kind_.closeClip);
    state_.set(Door::closed);
}

void Openable::openUp() {
    clipOpen();
    doorSound();
    showContents(true);
}

void Openable::shut() {
    clipClose();
    doorSound();
    showContents(false);
}

void Openable::contentsLater(const eng::Ref<eng::GameObject>& contents, bool on, bool optional) const {
    if (!contents) {
        if (!optional) eng::log(gameObject()->name + ": no contents to " + (on ? "show" : "hide"));
        return;
    }
    eng::Ref<eng::GameObject> c = contents;
    // The lambda keeps its own copy of the reference and tests it again when the delay ends, as
    // the contents may be gone by then.
    eng::tw::delayedCall(
        kind_.contentsDelay,
        [c, on] {
            if (c) c->setActive(on);
        },
        gameObject());
}

void Openable::playSound(const eng::Ref<eng::AudioSource>& source, const char* field, float delay) const {
    if (!source)
        eng::log(gameObject()->name + ": " + field + " is not set");
    else if (delay > 0)
        source->playDelayed(delay);
    else
        source->play();
}

ENG_REGISTER(Openable, Tappable, t) {}
ENG_REGISTER(OpenableCupboard, Openable, t) {}
