/*
 * Plays the game's shared sounds and keeps three sound settings in step with the save. On waking,
 * the claimed instance repairs and reads the stored values and applies them to the audio sources,
 * which hold the live values from then on. A volume change is applied at once but reaches the save
 * after a pause, by a deadline that update() watches; a mute press saves immediately, and
 * destruction or going to the background writes what is still pending. Effects pass through
 * play(), which skips an unset source and logs the others; music has its own path because play()
 * would restart it.
 */
#include "game/core/sound_manager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/io/kv_store.h"
#include "engine/reflect/registry.h"
#include "engine/runtime/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "game/core/persistent.h"
#include "game/core/save_repair.h"

eng::Ref<SoundManager> SoundManager::instance;

// A later copy fails the claim and leaves here, before it could apply the stored settings over the
// running ones.
void SoundManager::awake() {
    if (!claimInstance(instance, this)) return;
    if (bmgSource) bmgSource->music = true;
    loadSettings();
}

namespace {
// Clamps before rounding: 0.796 becomes 80, 1.2 becomes 100.
int percent(float v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 100));
}
}  // namespace

void SoundManager::loadSettings() {
    eng::KeyValueStore& store = eng::KeyValueStore::current();
    // A value of another type or out of range (a hand-edited save) is repaired in the save, like every other.
    save_repair::repairInt(kMusicVolumeKey, 0, 100, 100);
    save_repair::repairInt(kEffectsVolumeKey, 0, 100, 100);
    save_repair::repairInt(kMutedKey, 0, 1, 0);
    // repairInt leaves a missing key missing, so a fresh save gets full volumes and no mute from
    // these defaults.
    const int music = store.getInt(kMusicVolumeKey, 100);
    const int effects = store.getInt(kEffectsVolumeKey, 100);
    const bool mute = store.getInt(kMutedKey, 0) != 0;
    // Set directly rather than through setMusicVolume, so that loading schedules no save; 80
    // becomes 0.8.
    if (bmgSource) bmgSource->setVolume(static_cast<float>(music) / 100);
    eng::AudioSource::setEffectsVolume(static_cast<float>(effects) / 100);
    eng::AudioSource::setMuted(mute);
    char text[96];
    std::snprintf(text, sizeof text, "volume: music %d%%, effects %d%%%s", music, effects, mute ? ", muted" : "");
    eng::log(text);
}

float SoundManager::musicVolume() const {
    return bmgSource ? bmgSource->volume : 1.0f;
}
float SoundManager::effectsVolume() const {
    return eng::AudioSource::effectsVolume();
}
bool SoundManager::muted() const {
    return eng::AudioSource::muted();
}

void SoundManager::setMusicVolume(float v) {
    if (!bmgSource) return;
    bmgSource->setVolume(v);
    settingsChanged();
}

void SoundManager::setEffectsVolume(float v) {
    eng::AudioSource::setEffectsVolume(v);
    settingsChanged();
}

void SoundManager::setMuted(bool on) {
    eng::AudioSource::setMuted(on);
    eng::log(on ? "mute: on" : "mute: off");
    saveSettings();  // a single press: saved at once
}

// Each call pushes the deadline back: changes at 10.0, 10.2 and 10.4 s lead to one save, in the
// first update at or after 10.9 s.
void SoundManager::settingsChanged() {
    saveAt_ = eng::Time::time() + kSaveDelay;
}

// Writes the live values of all three settings, so a mute press also stores a volume change still
// waiting; clearing the deadline keeps update() from saving that change again.
void SoundManager::saveSettings() {
    saveAt_ = -1;
    eng::KeyValueStore& store = eng::KeyValueStore::current();
    store.setInt(kMusicVolumeKey, percent(musicVolume()));
    store.setInt(kEffectsVolumeKey, percent(effectsVolume()));
    store.setInt(kMutedKey, muted() ? 1 : 0);
}

void SoundManager::update() {
    if (instance.get() != this) return;
    if (saveAt_ >= 0 && eng::Time::time() >= saveAt_) saveSettings();
}

// For moments after which update() may not run again before the deadline; with nothing pending the
// save is left untouched.
void SoundManager::saveIfChanged() {
    if (saveAt_ >= 0 && instance.get() == this) saveSettings();
}

void SoundManager::onDestroy() {
    saveIfChanged();
}

void SoundManager::onBackground() {
    saveIfChanged();
}

void SoundManager::buzz(int ms) const {
    if (muted()) return;
    if (eng::Engine* e = eng::Engine::instance()) e->backend().vibrate(ms);
}

namespace {
// One line per sound played, named by its source, so that play scripts can hear what the game plays.
void played(const eng::Ref<eng::AudioSource>& source) {
    eng::log("sound: " + source->gameObject()->name);
}
}  // namespace

void SoundManager::play(const eng::Ref<eng::AudioSource>& source) {
    if (!source) return;
    source->play();
    played(source);
}

// The lambda holds its own reference to the source, and play() checks it when the delay ends, not
// at the call.
void SoundManager::playAfter(float seconds, const eng::Ref<eng::AudioSource>& source) {
    // Owned by this persistent object: the sound still comes if the scene that asked for it has been left.
    eng::tw::sequence(gameObject()).insertCallback(seconds, [source] { play(source); });
}

// A call while the music plays changes nothing, so it can be asked for repeatedly without starting
// over.
void SoundManager::bmgSourcePlay() {
    if (!bmgSource || bmgSource->isPlaying()) return;
    bmgSource->setLoop(true);
    bmgSource->play();
    played(bmgSource);
}

void SoundManager::stopbmgSourcePlay() {
    if (!bmgSource) return;
    bmgSource->setLoop(true);
    bmgSource->stop();
}

// play() would start a sounding tick over, so quick repeated calls would cut it short; the check
// lets it finish.
void SoundManager::effect_youxijiClicked() {
    if (effectYouxijiClicked && !effectYouxijiClicked->isPlaying()) play(effectYouxijiClicked);
}

void SoundManager::effect_btnSource() {
    play(btnSource);
}
void SoundManager::effect_manlaugh() {
    playAfter(1.0f, effctmanlaugh);
}
void SoundManager::effect_catsmoke() {
    playAfter(0.01f, effctSmokeCat);
}
void SoundManager::effect_youxijiYaoGan() {
    play(effectYouxijiYaoGan);
}
void SoundManager::effect_YouxijiBtn() {
    play(effectYouxijiBtn);
}
void SoundManager::effectYouxiji_MeiZhongJiang() {
    play(effectYouxijiMeiZhongJiang);
}
void SoundManager::effectYouxiji_ZhongJiang() {
    play(effectYouxijiZhongJiang);
}
void SoundManager::effect_Bomb() {
    play(effectBomb);
}
void SoundManager::effect_CatHappy() {
    play(effectCatHappy);
}
void SoundManager::effect_LieFeng() {
    play(effectLieFeng);
}
// The buzz does not depend on the source: with effectGameClear unset, 40 ms of vibration are still
// requested unless muted.
void SoundManager::effect_Clear() {
    play(effectGameClear);
    buzz(40);
}
void SoundManager::effect_Lose() {
    play(effectGameLose);
    buzz(120);
}
void SoundManager::effect_End() {
    play(effectEnd);
}
void SoundManager::effect_Cheer() {
    play(effectcheer);
}
void SoundManager::effect_Locked() {
    play(effectLocked);
}

// No source is marked required, because each use checks its reference first.
ENG_REGISTER(SoundManager, Component, t) {
    t.field("bmgSource", &SoundManager::bmgSource)
        .field("btnSource", &SoundManager::btnSource)
        .field("effctmanlaugh", &SoundManager::effctmanlaugh)
        .field("effctSmokeCat", &SoundManager::effctSmokeCat)
        .field("effectYouxijiClicked", &SoundManager::effectYouxijiClicked)
        .field("effectYouxijiYaoGan", &SoundManager::effectYouxijiYaoGan)
        .field("effectYouxijiBtn", &SoundManager::effectYouxijiBtn)
        .field("effectYouxijiMeiZhongJiang", &SoundManager::effectYouxijiMeiZhongJiang)
        .field("effectYouxijiZhongJiang", &SoundManager::effectYouxijiZhongJiang)
        .field("effectBomb", &SoundManager::effectBomb)
        .field("effectCatHappy", &SoundManager::effectCatHappy)
        .field("effectLieFeng", &SoundManager::effectLieFeng)
        .field("effectGameClear", &SoundManager::effectGameClear)
        .field("effectGameLose", &SoundManager::effectGameLose)
        .field("effectEnd", &SoundManager::effectEnd)
        .field("effectcheer", &SoundManager::effectcheer)
        .field("effectLocked", &SoundManager::effectLocked);
}
