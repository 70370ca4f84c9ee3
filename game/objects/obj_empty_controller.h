// A tappable placeholder: its taps are only logged; shown, it plays the man's laugh.
#pragma once
#include <cstdint>

#include "engine/scene/component.h"

class OBJemptyController : public eng::Component {
    ENG_COMPONENT(OBJemptyController)
  public:
    enum class EmptyState : int { dashu_Closed = 0, dashu_Show = 1 };

    std::int32_t layerInt = 0;
    EmptyState mEmptyState = EmptyState::dashu_Closed;

    void start() override;
    void update() override;

    void playShow();
    void hitObjState();
};
