// Day 3: the cat sits on top of the wardrobe. Lay the pillow on its landing spot, lure it down with the feather
// stick and tap it to win. Luring it before the pillow lies, offering the food (the dog eats it), tapping it up
// there (the girl climbs after it) or the scissors on the uncle lose the day.
#pragma once
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "game/core/notification.h"

class DaysController;
class OBJCatController;
struct DayDrop;

class Day03Controller : public eng::Component {
    ENG_COMPONENT(Day03Controller)
  public:
    eng::Ref<eng::GameObject> m_OActorGirl;
    eng::Ref<eng::GameObject> m_ODashu;  // with OBJdashuController
    eng::Ref<eng::GameObject> m_OCat;    // with OBJCatController, starting in ActorsStayOnGuizi
    eng::Ref<eng::GameObject> m_Odog;    // with a sprite animator
    bool isZhenTouReady = false;         // the pillow lies where the cat will land

    void start() override;
    void CatClicked(const Notification& note);
    void onDragEventHandle(const Notification& note);

  private:
    DaysController* days() const;
    OBJCatController* cat() const;
    void catCollider(bool on);
    void handBackLater(eng::GameObject* item);
    void scissorsOnUncle(eng::GameObject* item);
    void featherStickOnCat(eng::GameObject* item);
    void pillowOnLandingSpot(eng::GameObject* item);
    void foodOffered(eng::GameObject* item);
};
