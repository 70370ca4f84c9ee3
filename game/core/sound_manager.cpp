#include "game/core/sound_manager.h"

#include "engine/core/log.h"
#include "engine/reflect/registry.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "game/core/persistent.h"

eng::Ref<SoundManager> SoundManager::instance;

void SoundManager::awake() {
    claimInstance(instance, this);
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

void SoundManager::playAfter(float seconds, const eng::Ref<eng::AudioSource>& source) {
    // Owned by this persistent object: the sound still comes if the scene that asked for it has been left.
    eng::tw::sequence(gameObject()).insertCallback(seconds, [source] { play(source); });
}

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
void SoundManager::effect_Clear() {
    play(effectGameClear);
}
void SoundManager::effect_Lose() {
    play(effectGameLose);
}
void SoundManager::effect_End() {
    play(effectEnd);
}
void SoundManager::effect_Cheer() {
    play(effectcheer);
}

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
        .field("effectcheer", &SoundManager::effectcheer);
}
