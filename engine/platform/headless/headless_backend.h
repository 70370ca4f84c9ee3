// The headless backend: no window, no sound card. Pointer events come from a queue (the automation runner fills
// it); audio keeps each voice's play state from its clip's real length on the game clock.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/platform/backend.h"

namespace eng {

class HeadlessAudio : public AudioDevice {
public:
    int loadClip(const std::string& name) override;
    double clipLength(int clip) const override;
    int play(int clip, bool loop, float volume) override;
    void stop(int voice) override;
    void setVolume(int voice, float volume) override;
    bool isPlaying(int voice) const override;
    float volume(int voice) const;

private:
    struct Voice {
        int clip;
        bool loop;
        float volume;
        double start;
        bool stopped;
    };
    std::map<std::string, int> byName_;
    std::vector<double> lengths_;
    std::vector<Voice> voices_;
};

class HeadlessBackend : public Backend {
public:
    explicit HeadlessBackend(Vec2 screen = {450, 800}) : screen_(screen) {}
    const char* name() const override { return "headless"; }
    void pollEvents(FrameEvents& out) override;
    Vec2 screenSize() const override { return screen_; }
    void setScreenSize(Vec2 s) { screen_ = s; }
    bool render(World&) override { return true; }
    AudioDevice& audio() override { return audio_; }

    void queue(const PointerEvent& e) { queued_.push_back(e); }
    // Events for a later frame: the runner presses in one frame and releases in the next.
    void queueNextFrame(const PointerEvent& e) { later_.push_back(e); }
    void queueKey(Key k) { keys_.push_back(k); }
    void requestQuit() { quit_ = true; }
    // What the "system" prefers, for tests of the language the game starts in; none by default.
    void setPreferredLanguages(std::vector<std::string> l) { preferred_ = std::move(l); }
    std::vector<std::string> preferredLanguages() const override { return preferred_; }

private:
    Vec2 screen_;
    HeadlessAudio audio_;
    std::vector<PointerEvent> queued_, later_;
    std::vector<std::string> preferred_;
    std::vector<Key> keys_;
    bool quit_ = false;
};

}  // namespace eng
