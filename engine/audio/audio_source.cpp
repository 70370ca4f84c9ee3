#include "engine/audio/audio_source.h"

#include <algorithm>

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
}  // namespace

void AudioSource::awake() {
    if (playOnAwake) play();
}

void AudioSource::onDestroy() { stop(); }

int AudioSource::clipId() {
    if (clipId_ == -2) {
        AudioDevice* d = device();
        clipId_ = d && !clip.empty() ? d->loadClip(clip) : -1;
    }
    return clipId_;
}

void AudioSource::play() {
    ++delayToken_;
    AudioDevice* d = device();
    if (!d) return;
    if (voice_ >= 0) d->stop(voice_);
    voice_ = d->play(clipId(), loop, std::clamp(volume, 0.0f, 1.0f));
}

void AudioSource::playDelayed(float seconds) {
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
    if (d && voice_ >= 0) d->setVolume(voice_, volume);
}

double AudioSource::clipLength() const {
    AudioDevice* d = device();
    return d && clipId_ >= 0 ? d->clipLength(clipId_) : 0.0;
}

ENG_REGISTER(AudioSource, Component, t) {
    t.field("clip", &AudioSource::clip)
        .field("loop", &AudioSource::loop)
        .field("volume", &AudioSource::volume)
        .field("playOnAwake", &AudioSource::playOnAwake);
}

}  // namespace eng
