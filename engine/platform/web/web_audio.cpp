/*
 * Each sound goes to two devices: a silent one that decides clip lengths and whether a voice still
 * plays, and a real one that exists only after unlock(). The numbers handed to callers are indices
 * into clips_ and voices_, which only grow here, so a number keeps its meaning across the unlock.
 */
#include "engine/platform/web/web_audio.h"

namespace eng {

void WebAudio::unlock() {
    if (real_) return;
    real_ = std::make_unique<SdlAudio>();
    for (Clip& c : clips_) c.real = real_->loadClip(c.name);
    // Runs after the clips are loaded, because play() needs their real numbers. One-shots are left
    // out; a loop starts at the volume setVolume() last stored.
    for (Voice& v : voices_)
        if (v.loop && quiet_.isPlaying(v.quiet))
            v.real = real_->play(clips_[static_cast<std::size_t>(v.clip)].real, true, v.volume);
}

int WebAudio::loadClip(const std::string& name) {
    // A clip that failed stays listed too, so asking for it again returns -1 without another load.
    for (std::size_t i = 0; i < clips_.size(); ++i)
        if (clips_[i].name == name) return clips_[i].quiet < 0 ? -1 : static_cast<int>(i);
    Clip c{name, quiet_.loadClip(name), real_ ? real_->loadClip(name) : -1};
    clips_.push_back(c);
    return c.quiet < 0 ? -1 : static_cast<int>(clips_.size()) - 1;
}

double WebAudio::clipLength(int clip) const {
    if (clip < 0 || clip >= static_cast<int>(clips_.size())) return 0;
    return quiet_.clipLength(clips_[static_cast<std::size_t>(clip)].quiet);
}

int WebAudio::play(int clip, bool loop, float volume) {
    if (clip < 0 || clip >= static_cast<int>(clips_.size())) return -1;
    const Clip& c = clips_[static_cast<std::size_t>(clip)];
    const int quiet = quiet_.play(c.quiet, loop, volume);
    if (quiet < 0) return -1;
    // The silent device alone decides whether a voice exists. While real is negative, as for a
    // voice begun before the touch, stop() and setVolume() leave the real device alone.
    voices_.push_back({clip, loop, volume, quiet, real_ ? real_->play(c.real, loop, volume) : -1});
    return static_cast<int>(voices_.size()) - 1;
}

const WebAudio::Voice* WebAudio::voice(int v) const {
    return v >= 0 && v < static_cast<int>(voices_.size()) ? &voices_[static_cast<std::size_t>(v)] : nullptr;
}

void WebAudio::stop(int v) {
    const Voice* p = voice(v);
    if (!p) return;
    quiet_.stop(p->quiet);
    if (real_ && p->real >= 0) real_->stop(p->real);
}

void WebAudio::setVolume(int v, float volume) {
    if (v < 0 || v >= static_cast<int>(voices_.size())) return;
    Voice& p = voices_[static_cast<std::size_t>(v)];
    p.volume = volume;
    quiet_.setVolume(p.quiet, volume);
    if (real_ && p.real >= 0) real_->setVolume(p.real, volume);
}

bool WebAudio::isPlaying(int v) const {
    const Voice* p = voice(v);
    return p && quiet_.isPlaying(p->quiet);
}

}  // namespace eng
