// The dog: its taps are announced with "DogClicked"; days make it sit, eat, walk and bark.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "game/objects/tappable.h"

class OBJDogController : public Tappable {
    ENG_COMPONENT(OBJDogController)
  public:
    static constexpr float kBarkDelay = 0.15f;

    std::vector<eng::Ref<eng::AudioSource>> arrAllAudioSource;  // every audio source on the dog, from its start

    void start() override;
    void onTap() override;
    bool givesUnderTaps() const override { return true; }

    void dogsit();
    void dogeat();
    void dogwalk();
    // One of the dog's first two barks, picked at random, a moment after the call.
    void effect_DogJiao();

  private:
    void collectSources();
};
