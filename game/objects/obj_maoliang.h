// The cat-food bowl: its taps are announced with "EmptyMaoliangClicked"; days tip it out, burn it, thaw and freeze
// it stage by stage.
#pragma once
#include <cstdint>

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "game/objects/tappable.h"

class OBJmaoliang : public Tappable {
    ENG_COMPONENT(OBJmaoliang)
  public:
    eng::Ref<eng::AudioSource> effect_opengate;

    void onTap() override;

    void dropmaoliang();
    void maoliangsmoke();
    void maoliangIceToWater(int c_state);  // clip "iceToWater1" … by stage
    void maoliangWaterToIce(int c_state);  // clip "waterToIce1" … by stage
    void effect_opengate_play();
};
