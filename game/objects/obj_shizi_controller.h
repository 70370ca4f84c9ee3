// The lion: its taps are announced with "shiziClicked"; days make it idle, walk, kick, roar, run off or vanish in
// smoke. Its roar follows its angry clips.
#pragma once
#include <cstdint>

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "game/objects/tappable.h"

class OBJshiziController : public Tappable {
    ENG_COMPONENT(OBJshiziController)
  public:
    enum class shiziState : int { shizi_idle = 0, shizi_walk = 1, shizi_idle_angry = 2, shizi_walk_angry = 3 };
    static constexpr float kRoarDelay = 0.4f;

    eng::Ref<eng::AudioSource> effect_ShiziJiao;  // the roar
    shiziState mShiziState = shiziState::shizi_idle;

    void start() override;
    void onTap() override;
    bool givesUnderTaps() const override { return true; }

    void Play_shizi_idle_angry();
    void Play_shizi_walk_angry();
    void Play_shizi_idle();
    void Play_shizi_walk();
    void Play_shizi_walkhit();
    void Play_shizi_shiziSmallRun();
    void Play_shizi_shiziSmoke();
    void hitObjState();

  private:
    void roar();
};
