// The audio device interface under AudioSource: clips by name, voices that play, loop, stop and change volume.
#pragma once
#include <string>

namespace eng {

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // A clip of assets/audio/ by name without extension (.ogg or .wav); -1 when it cannot be loaded (logged once).
    virtual int loadClip(const std::string& name) = 0;
    virtual double clipLength(int clip) const = 0;  // seconds
    virtual int play(int clip, bool loop, float volume) = 0;  // a voice id, or -1
    virtual void stop(int voice) = 0;
    virtual void setVolume(int voice, float volume) = 0;
    virtual bool isPlaying(int voice) const = 0;
    virtual bool silent() const { return false; }
};

}  // namespace eng
