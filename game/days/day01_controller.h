// Day 1: the girl brings the cat its food. A tap on the cat sends her across the room with the bowl; no item is
// wanted today, so every drop comes back to the bar.
#pragma once
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "game/core/notification.h"

class DaysController;

class Day01Controller : public eng::Component {
    ENG_COMPONENT(Day01Controller)
  public:
    eng::Ref<eng::GameObject> m_OActorGirl;

    void start() override;
    void CatClicked(const Notification& note);
    void onDragEventHandle(const Notification& note);

  private:
    DaysController* days() const;
};
