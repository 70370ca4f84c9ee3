// Sound in a browser, which lets a page start audio only after the player's first touch (or click). Until then the
// game plays on silently (each voice keeps its play state, as without a device); nothing is kept to sound later,
// except a loop still going then (the music), which starts at that touch.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/headless/headless_backend.h"
#include "engine/platform/sdl/sdl_audio.h"

namespace eng {

class WebAudio : public AudioDevice {
  public:
    // The first touch: the page has made its audio context in that touch's handler; the device opens on it.
    void unlock();
    bool unlocked() const { return real_ != nullptr; }

    int loadClip(const std::string& name) override;
    double clipLength(int clip) const override;
    int play(int clip, bool loop, float volume) override;
    void stop(int voice) override;
    void setVolume(int voice, float volume) override;
    bool isPlaying(int voice) const override;
    bool silent() const override { return !real_ || real_->silent(); }

  private:
    struct Clip {
        std::string name;
        int quiet = -1, real = -1;
    };
    struct Voice {
        int clip;
        bool loop;
        float volume;
        int quiet, real;
    };
    HeadlessAudio quiet_;  // every voice's play state, before the touch and after
    std::unique_ptr<SdlAudio> real_;
    std::vector<Clip> clips_;
    std::vector<Voice> voices_;
    const Voice* voice(int v) const;
};

}  // namespace eng
