/*
 * Shows or hides held objects after a delay and plays bound sounds, writing a log line where the
 * reference is unset instead of calling through it.
 */
#include "game/objects/furniture_common.h"

#include "engine/core/log.h"
#include "engine/tween/tween.h"

namespace furniture {

void setActiveLater(eng::GameObject* owner, const eng::Ref<eng::GameObject>& contents, bool on, float delay) {
    if (!contents) {
        eng::log(owner->name + ": no contents to " + (on ? "show" : "hide"));
        return;
    }
    eng::Ref<eng::GameObject> c = contents;
    eng::tw::delayedCall(
        delay,
        [c, on] {
            // Tested again because an object that was set when the delay began may be gone when it
            // ends.
            if (c) c->setActive(on);
        },
        owner);
}

void setActiveLaterIfSet(eng::GameObject* owner, const eng::Ref<eng::GameObject>& contents, bool on, float delay) {
    // An unset object stops here, before setActiveLater could log it as missing.
    if (contents) setActiveLater(owner, contents, on, delay);
}

void playSound(const eng::GameObject* owner, const eng::Ref<eng::AudioSource>& source, const char* field) {
    if (source)
        source->play();
    else
        eng::log(owner->name + ": " + field + " is not set");
}

void playSoundLater(const eng::GameObject* owner, const eng::Ref<eng::AudioSource>& source, const char* field,
                    float delay) {
    if (source)
        source->playDelayed(delay);
    else
        eng::log(owner->name + ": " + field + " is not set");
}

}  // namespace furniture
