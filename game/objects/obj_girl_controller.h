// The girl, where a day needs her taps or her two poses: a tap on her is only logged.
#pragma once
#include <cstdint>

#include "engine/scene/component.h"

class OBJGirlController : public eng::Component {
    ENG_COMPONENT(OBJGirlController)
  public:
    enum class GameActorsState : int { None = 0, ActorsState01 = 1, ActorsState02 = 2, Pazhezhao = 3 };

    std::int32_t layerInt = 0;
    GameActorsState mGameActorsState = GameActorsState::None;  // the scene gives the start value

    void start() override;
    void update() override;

    void girlReadBook();
    void girlPengwuguan();
    void girlShit();
    void play01();
    void play02();
    void hitObjState();
};
