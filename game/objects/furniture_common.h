// What the openable furniture and the devices share: showing or hiding what they hold a moment after their clip
// starts, and playing a bound sound that may be missing from the scene.
#pragma once
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/scene/game_object.h"

namespace furniture {

// Makes `contents` active (or inactive) `delay` seconds from now. The delayed step dies with `owner`; a missing
// contents object is a log line.
void setActiveLater(eng::GameObject* owner, const eng::Ref<eng::GameObject>& contents, bool on, float delay);
// The same, silently skipped when the contents are optional and unset.
void setActiveLaterIfSet(eng::GameObject* owner, const eng::Ref<eng::GameObject>& contents, bool on, float delay);
// Plays a bound sound; an unbound one is a log line naming the object and the field.
void playSound(const eng::GameObject* owner, const eng::Ref<eng::AudioSource>& source, const char* field);
// Plays a bound sound after a delay.
void playSoundLater(const eng::GameObject* owner, const eng::Ref<eng::AudioSource>& source, const char* field,
                    float delay);

}  // namespace furniture
