// Day 11: four mushrooms, and only the third makes the girl grow, which wins the day. The third one lies where it
// can be taken only while the cupboard is closed; a hammer opens the crack in the wall, which holds another. A tap
// on the cat sets the girl jumping and loses. The day keeps to the middle and the right pane.
#pragma once
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "game/core/notification.h"

class DaysController;
class OBJCatController;

class Day11Controller : public eng::Component {
    ENG_COMPONENT(Day11Controller)
  public:
    static constexpr float kLoseAfterFall = 1.5f;

    eng::Ref<eng::GameObject> m_OActorGirl;    // child 1: four parts that burst out (hidden at the start)
    eng::Ref<eng::GameObject> m_OCat;          // with OBJCatController
    eng::Ref<eng::GameObject> m_guizi;         // with OBJguiziCanCloseController
    eng::Ref<eng::GameObject> m_Item19mogu03;  // the third mushroom, lying in the scene

    void start() override;
    void SceneChange(const Notification& note);
    void CatClicked(const Notification& note);
    void onDragEventHandle(const Notification& note);
    void onOBJGuiziClicked(const Notification& note);

  private:
    DaysController* days() const;
    void hammerOnCrack(eng::GameObject* hammer, eng::GameObject* crack);
    void girlFallsOver(eng::GameObject* mushroom);
    void girlShrinks(eng::GameObject* mushroom);
    void girlGrows(eng::GameObject* mushroom);
    void girlBursts(eng::GameObject* mushroom);
    void loseAt(float seconds, int story);

    bool isArrowBtnReady = false;  // nothing today opens the left pane
};
