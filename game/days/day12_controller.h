// Day 12: one pane around the arcade machine. Whatever picture its three reels match decides the day: a row of
// cats sends the cat to the girl's feet, ready to be tapped for the win; a row of bombs, uncles or dogs loses it.
// The machine stays playable after a row of cats, so a later row of anything else still loses.
#pragma once
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "game/core/notification.h"

class DaysController;
class OBJCatController;

class Day12Controller : public eng::Component {
    ENG_COMPONENT(Day12Controller)
  public:
    eng::Ref<eng::GameObject> m_OActorGirl;
    eng::Ref<eng::GameObject> m_OCat;    // with OBJCatController
    eng::Ref<eng::GameObject> m_ODashu;  // with OBJdashuController
    eng::Ref<eng::GameObject> m_Odog;
    eng::Ref<eng::GameObject> m_maoliang;  // the bowl of cat food
    eng::Ref<eng::GameObject> m_bomb;

    void start() override;
    void CatClicked(const Notification& note);
    void onDragEventHandle(const Notification& note);
    void ThreeSameHandle(const Notification& note);

  private:
    DaysController* days() const;
    OBJCatController* cat() const;
    void rowOfCats();
    void rowOfDogs();
    void rowOfUncles();
    void rowOfBombs();
};
