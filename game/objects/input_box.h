// The locked box by the door: a tap on it is announced with "InputBoxClicked", and the day opens its code panel.
#pragma once
#include <cstdint>

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"

class OBJInputBoxController : public eng::Component {
    ENG_COMPONENT(OBJInputBoxController)
  public:
    eng::Ref<eng::AudioSource> OBJEffectSource;
    std::int32_t layerInt = 0;

    void start() override;
    void update() override;
    void OBJEffectSourcePlay();
};
