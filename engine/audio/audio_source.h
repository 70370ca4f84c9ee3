// AudioSource: one sound of the game (a clip by name), played from its start, looped, stopped, delayed, with a
// volume. The backend's audio device does the mixing; headless, it keeps the play state on the game clock.
#pragma once
#include <string>

#include "engine/scene/component.h"

namespace eng {

class AudioSource : public Component {
    ENG_COMPONENT(AudioSource)
public:
    std::string clip;  // assets/audio/NAME.ogg or .wav
    bool loop = false;
    float volume = 1;
    bool playOnAwake = false;
    bool music = false;  // the music: the effects' volume does not apply to it

    // The player's settings, over every source at once: the effects' volume (every source that is not music) and
    // a mute of all sound. Sources that play take them at once.
    static void setEffectsVolume(float v);
    static float effectsVolume();
    static void setMuted(bool on);
    static bool muted();
    static void resetMix();         // a new engine starts with neither
    float effectiveVolume() const;  // what the device is told

    void awake() override;
    void onDestroy() override;
    void play();                     // from the start; a playing sound starts over
    void playDelayed(float seconds);  // a later call replaces a pending one
    void stop();
    bool isPlaying() const;
    void setVolume(float v);
    void setLoop(bool on) { loop = on; }
    double clipLength() const;

private:
    int clipId();
    static void applyToAll();
    int clipId_ = -2;  // -2: not looked up yet
    int voice_ = -1;
    unsigned delayToken_ = 0;
};

}  // namespace eng
