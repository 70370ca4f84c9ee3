// Day 2: the cat has climbed up high and will not come down. The feather stick lures it to the floor, and then a
// tap on it wins the day; the scissors on the uncle set off his show and lose it. The day keeps to the middle and
// the right pane: the left arrow shows only in the right pane.
#pragma once
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "game/core/notification.h"

class DaysController;
class OBJCatController;

class Day02Controller : public eng::Component {
    ENG_COMPONENT(Day02Controller)
  public:
    static constexpr float kCatHiddenFor = 5;

    eng::Ref<eng::GameObject> m_OActorGirl;
    eng::Ref<eng::GameObject> m_ODashu;  // with OBJdashuController
    eng::Ref<eng::GameObject> m_OCat;    // with OBJCatController, starting in ActorsZhayanjing

    void start() override;
    void SceneChange(const Notification& note);
    void CatClicked(const Notification& note);
    void onDragEventHandle(const Notification& note);

  private:
    DaysController* days() const;
    OBJCatController* cat() const;
    void scissorsOnUncle(eng::GameObject* item);
    void featherStickOnCat(eng::GameObject* item);
};
