// Every shared sound of the game: one audio source per sound, one operation per sound. Other components play a
// shared sound through the live instance. A persistent singleton: the first one serves the whole run (its volume
// and its playing music included), a later copy removes itself.
//
// It also keeps the player's sound settings in the save: the music's volume, the effects' volume (every sound that
// is not the music, the scene objects' own included) and a mute of everything.
#pragma once
#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"

class SoundManager : public eng::Component {
    ENG_COMPONENT(SoundManager)
public:
    static eng::Ref<SoundManager> instance;

    eng::Ref<eng::AudioSource> bmgSource;  // background music, looped
    eng::Ref<eng::AudioSource> btnSource;
    eng::Ref<eng::AudioSource> effctmanlaugh;
    eng::Ref<eng::AudioSource> effctSmokeCat;
    eng::Ref<eng::AudioSource> effectYouxijiClicked;
    eng::Ref<eng::AudioSource> effectYouxijiYaoGan;
    eng::Ref<eng::AudioSource> effectYouxijiBtn;
    eng::Ref<eng::AudioSource> effectYouxijiMeiZhongJiang;
    eng::Ref<eng::AudioSource> effectYouxijiZhongJiang;
    eng::Ref<eng::AudioSource> effectBomb;
    eng::Ref<eng::AudioSource> effectCatHappy;
    eng::Ref<eng::AudioSource> effectLieFeng;
    eng::Ref<eng::AudioSource> effectGameClear;
    eng::Ref<eng::AudioSource> effectGameLose;
    eng::Ref<eng::AudioSource> effectEnd;
    eng::Ref<eng::AudioSource> effectcheer;
    eng::Ref<eng::AudioSource> effectLocked;  // a tap on what cannot be used yet (a locked day)

    // Keys of the settings in the save: volumes in percent, the mute 0 or 1.
    static constexpr const char* kMusicVolumeKey = "musicVolume";
    static constexpr const char* kEffectsVolumeKey = "effectsVolume";
    static constexpr const char* kMutedKey = "soundMuted";
    static constexpr float kSaveDelay = 0.5f;  // a slider drag is saved once, when it rests

    void awake() override;
    void update() override;
    void onDestroy() override;
    void onBackground() override;

    float musicVolume() const;  // 0 … 1: the music source's own volume
    void setMusicVolume(float v);
    float effectsVolume() const;
    void setEffectsVolume(float v);
    bool muted() const;
    void setMuted(bool on);

    bool isMusicOn() const { return true; }
    void bmgSourcePlay();  // starts the music unless it plays already
    void stopbmgSourcePlay();
    void effect_btnSource();
    void effect_manlaugh();        // one second after the call
    void effect_catsmoke();        // 0.01 s after the call
    void effect_youxijiClicked();  // a call while the tick plays is lost
    void effect_youxijiYaoGan();
    void effect_YouxijiBtn();
    void effectYouxiji_MeiZhongJiang();
    void effectYouxiji_ZhongJiang();
    void effect_Bomb();
    void effect_CatHappy();
    void effect_LieFeng();
    void effect_Clear();  // with a short buzz of the phone, unless all sound is muted
    void effect_Lose();   // and a longer one
    void effect_End();
    void effect_Cheer();
    void effect_Locked();

  private:
    void loadSettings();
    void settingsChanged();
    void saveSettings();
    void saveIfChanged();  // what waits for the slider to rest, now
    void buzz(int ms) const;
    double saveAt_ = -1;  // game time at which the changed settings go into the save; -1: nothing to save
    // Plays from the start; a playing source starts over.
    static void play(const eng::Ref<eng::AudioSource>& source);
    // Each call its own timed sequence, so two calls within the delay both sound, each after its own delay.
    void playAfter(float seconds, const eng::Ref<eng::AudioSource>& source);
};
