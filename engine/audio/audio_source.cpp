/*
 * Plays a named clip through the backend's audio device, with at most one voice held per source.
 * Sources enter a shared list in awake and leave it in onDestroy; a change of the effects volume
 * or the mute walks that list and updates the voices already held. Playing looks the clip up on
 * first use, replaces the old voice and passes on the mixed volume. Without an engine there is no
 * device, and nothing sounds.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/core/timers.h"
#include "engine/reflect/registry.h"
#include "engine/runtime/engine.h"

namespace eng {
namespace {
AudioDevice* device() {
    Engine* e = Engine::instance();
    return e ? &e->backend().audio() : nullptr;
}
float g_effects = 1;
bool g_muted = false;
std::vector<Ref<AudioSource>>& sources() {
    static std::vector<Ref<AudioSource>> all;
    return all;
}
}  // namespace

void AudioSource::awake() {
    sources().push_back(this);
    if (playOnAwake) play();
}

void AudioSource::onDestroy() {
    stop();
    // Entries whose source is already gone are swept out along with this one.
    std::erase_if(sources(), [this](const Ref<AudioSource>& r) { return !r || r.get() == this; });
}

void AudioSource::setEffectsVolume(float v) {
    g_effects = std::clamp(v, 0.0f, 1.0f);
    applyToAll();
}
float AudioSource::effectsVolume() {
    return g_effects;
}
void AudioSource::setMuted(bool on) {
    g_muted = on;
    applyToAll();
}
bool AudioSource::muted() {
    return g_muted;
}
void AudioSource::resetMix() {
    g_effects = 1;
    g_muted = false;
    // Sources registered before the reset no longer take part in later mix changes.
    sources().clear();
}

float AudioSource::effectiveVolume() const {
    if (g_muted) return 0;
    // With volume 0.8 and effects at 0.5 an effect plays at 0.4, while music stays at 0.8.
    return std::clamp(volume, 0.0f, 1.0f) * (music ? 1.0f : g_effects);
}

void AudioSource::applyToAll() {
    AudioDevice* d = device();
    if (!d) return;
    for (const Ref<AudioSource>& s : sources())
        if (s && s->voice_ >= 0) d->setVolume(s->voice_, s->effectiveVolume());
}

int AudioSource::clipId() {
    // Every outcome is kept, -1 included, so a clip that failed is not tried again and a later
    // change of the name is not picked up.
    if (clipId_ == -2) {
        AudioDevice* d = device();
        clipId_ = d && !clip.empty() ? d->loadClip(clip) : -1;
    }
    return clipId_;
}

void AudioSource::play() {
    // Cancels a pending delayed start, which would otherwise restart the sound later.
    ++delayToken_;
    AudioDevice* d = device();
    if (!d) return;
    if (voice_ >= 0) d->stop(voice_);
    voice_ = d->play(clipId(), loop, effectiveVolume());
}

void AudioSource::playDelayed(float seconds) {
    // Two calls in a row take tokens 1 and 2; when the first timer fires it finds 2 and does
    // nothing.
    const unsigned token = ++delayToken_;
    Timers::current().after(seconds, this, [this, token] {
        if (token != delayToken_) return;
        play();
    });
}

void AudioSource::stop() {
    ++delayToken_;
    AudioDevice* d = device();
    if (d && voice_ >= 0) d->stop(voice_);
    voice_ = -1;
}

bool AudioSource::isPlaying() const {
    AudioDevice* d = device();
    return d && voice_ >= 0 && d->isPlaying(voice_);
}

void AudioSource::setVolume(float v) {
    volume = std::clamp(v, 0.0f, 1.0f);
    AudioDevice* d = device();
    if (d && voice_ >= 0) d->setVolume(voice_, effectiveVolume());
}

double AudioSource::clipLength() const {
    AudioDevice* d = device();
    // This does not look the clip up, so the length is 0 until a play has done so.
    return d && clipId_ >= 0 ? d->clipLength(clipId_) : 0.0;
}

ENG_REGISTER(AudioSource, Component, t) {
    t.field("clip", &AudioSource::clip)
        .field("loop", &AudioSource::loop)
        .field("volume", &AudioSource::volume)
        .field("playOnAwake", &AudioSource::playOnAwake)
        .field("music", &AudioSource::music);
}

}  // namespace eng
