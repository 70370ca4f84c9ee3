// The locked box by the door: a tap on it is announced with "InputBoxClicked", and the day opens its code panel.
#pragma once
#include <cstdint>

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "game/objects/tappable.h"

class OBJInputBoxController : public Tappable {
    ENG_COMPONENT(OBJInputBoxController)
  public:
    eng::Ref<eng::AudioSource> OBJEffectSource;

    void onTap() override;
    void OBJEffectSourcePlay();
};
