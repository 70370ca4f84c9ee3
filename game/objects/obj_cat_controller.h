// The cat. It sees its own taps: in states 0 and 1 each tap swaps it between its "01" and "02" poses, and every tap
// (unless a day made it untappable) is announced with "CatClicked". Days make it act through the clip operations.
#pragma once
#include <cstdint>

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "game/objects/tappable.h"

class OBJCatController : public Tappable {
    ENG_COMPONENT(OBJCatController)
  public:
    enum class GameActorsState : int {
        ActorsState01 = 0,
        ActorsState02 = 1,
        ActorsZhayanjing = 2,
        ActorsStayOnGuizi = 3,
        ActorReadyToWin = 4,
        ActorNotClicked = 5,
    };

    eng::Ref<eng::AudioSource> OBJEffectSource;  // optional: sounds with "01" and "02"
    GameActorsState mGameActorsState = GameActorsState::ActorsState01;  // the scene gives the start value

    void onTap() override;
    bool givesUnderTaps() const override { return true; }
    bool takesTaps() const override { return mGameActorsState != GameActorsState::ActorNotClicked; }

    void play01();
    void play02();
    void hitObjState();

    void catRun();
    void catStayedOnGuizi();
    void catJumpDownGuizi();
    void catFailGuizi();
    void catSomke();
    void cathand();
    void catzhayanjing();
    void catJump02();
    void catsitdown();
    void catsleep();
    void catAngry();
    void cathappymusic();
    void catdiaozhe();
    void catInIce();

  private:
    void play(const char* clip);
    void sound();
};
