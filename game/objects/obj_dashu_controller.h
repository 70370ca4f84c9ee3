// The uncle: his taps are announced with "DashuClicked"; days make him show himself (once, from closed), laugh,
// freeze, run, get taped or angry.
#pragma once
#include <cstdint>

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "game/objects/tappable.h"

class OBJdashuController : public Tappable {
    ENG_COMPONENT(OBJdashuController)
  public:
    enum class DashuState : int { dashu_Closed = 0, dashu_Show = 1, dashu_Packaged = 2 };
    static constexpr float kIceShowSoundDelay = 1.8f;

    eng::Ref<eng::AudioSource> effect_opengate;
    DashuState mDashuState = DashuState::dashu_Closed;
    int contentID = 0;  // what the taped box holds (day 30)

    void start() override;
    void onTap() override;
    bool givesUnderTaps() const override { return true; }

    void playShow();
    void playIceShow();
    void hitObjState();
    void playicedashu();
    void playDashuchuangdixia();
    void dashuRun();
    void dashuJiaodai();
    void playDashuAngry();
    void showdashucat();
    void showdashudog();
    void effect_opengate_play();
    void playClose();
};
