#include "game/objects/obj_dog_controller.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/reflect/registry.h"
#include "engine/scene/game_object.h"
#include "game/core/notification_center.h"
#include "game/core/sound_manager.h"
#include "game/objects/actor_clips.h"
#include "game/objects/tappable.h"

void OBJDogController::start() {
    collectSources();
}

void OBJDogController::collectSources() {
    arrAllAudioSource.clear();
    for (eng::AudioSource* s : gameObject()->getComponents<eng::AudioSource>()) arrAllAudioSource.emplace_back(s);
}

void OBJDogController::onTap() {
    NotificationCenter::DefaultCenter()->PostNotification(rectSender(), "DogClicked");
}

void OBJDogController::dogsit() {
    playClip(gameObject(), "dogsit");
}
void OBJDogController::dogeat() {
    playClip(gameObject(), "dogeat");
}
void OBJDogController::dogwalk() {
    playClip(gameObject(), "dogwalk");
}

void OBJDogController::effect_DogJiao() {
    if (SoundManager::instance && !SoundManager::instance->isMusicOn()) return;
    // A dog that appears and barks in the same frame (the transformation of day 20) has not started yet.
    if (arrAllAudioSource.empty()) collectSources();
    if (arrAllAudioSource.size() < 2) {
        // The scene owes the dog two barks; with fewer it barks with what it has.
        eng::log(gameObject()->name + ": the dog has " + std::to_string(arrAllAudioSource.size()) +
                 " audio sources, two are needed");
        if (arrAllAudioSource.empty()) return;
    }
    const int pick = arrAllAudioSource.size() < 2 ? 0 : eng::Random::range(0, 2);
    if (const auto& bark = arrAllAudioSource[static_cast<std::size_t>(pick)]) bark->playDelayed(kBarkDelay);
}

ENG_REGISTER(OBJDogController, Tappable, t) {}
