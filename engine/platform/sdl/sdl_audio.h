// Audio through SDL_mixer: each voice on a mixer channel. Without an audio device the game runs silent, keeping
// the same play state as the headless backend.
#pragma once
#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <string>
#include <vector>

#include "engine/platform/headless/headless_backend.h"
#include "engine/platform/sdl/media_libs.h"

namespace eng {

class SdlAudio : public AudioDevice {
public:
    SdlAudio();
    ~SdlAudio() override;
    int loadClip(const std::string& name) override;
    double clipLength(int clip) const override;
    int play(int clip, bool loop, float volume) override;
    void stop(int voice) override;
    void setVolume(int voice, float volume) override;
    bool isPlaying(int voice) const override;
    bool silent() const override { return !open_; }

private:
    bool ensureOpen();
    bool open_ = false;
    bool tried_ = false;
    const media::MixerLib* mix_ = nullptr;
    HeadlessAudio quiet_;  // used when there is no device
    std::map<std::string, int> byName_;
    std::vector<Mix_Chunk*> chunks_;
    std::vector<double> lengths_;
    struct Voice {
        int channel;
        int clip;
    };
    std::vector<Voice> voices_;
    std::vector<int> channelVoice_;  // the voice that last started on each channel
};

}  // namespace eng
