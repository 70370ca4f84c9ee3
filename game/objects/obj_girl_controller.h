// The girl, where a day needs her taps or her two poses: a tap on her is only logged.
#pragma once
#include <cstdint>

#include "engine/scene/component.h"
#include "game/objects/tappable.h"

class OBJGirlController : public Tappable {
    ENG_COMPONENT(OBJGirlController)
  public:
    enum class GameActorsState : int { None = 0, ActorsState01 = 1, ActorsState02 = 2, Pazhezhao = 3 };

    GameActorsState mGameActorsState = GameActorsState::None;  // the scene gives the start value

    void onTap() override;
    bool givesUnderTaps() const override { return true; }

    void girlReadBook();
    void girlPengwuguan();
    void girlShit();
    void play01();
    void play02();
    void hitObjState();
};
