// A tappable placeholder: its taps are only logged; shown, it plays the man's laugh.
#pragma once
#include <cstdint>

#include "engine/scene/component.h"
#include "game/objects/tappable.h"

class OBJemptyController : public Tappable {
    ENG_COMPONENT(OBJemptyController)
  public:
    enum class EmptyState : int { dashu_Closed = 0, dashu_Show = 1 };

    EmptyState mEmptyState = EmptyState::dashu_Closed;

    void start() override;
    void onTap() override;

    void playShow();
    void hitObjState();
};
