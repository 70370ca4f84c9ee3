// Day 20, the end of the first chapter: the uncle's magic hat turns what is put into it into an animal. The cat's
// fur only puffs smoke, which frees the arrow stuck in the hat; the arrow laid in its place on the floor opens the
// left pane, where the fairy wand lies on the cupboard. The wand makes the uncle vanish, his hat falls to the floor,
// and under it sits the cat. New clothes for the uncle, the bone or the necklace in the hat lose.
#pragma once
#include "game/level/day_controller.h"

class OBJmaoziController;

class Day20Controller : public DayController {
    ENG_COMPONENT(Day20Controller)
  public:
    enum class DashuState : int { DashuCloth01 = 0, DashuCloth02 = 1, DashuCloth03 = 2, DashuXiaoshi = 3 };
    static constexpr float kCostumeAt = 0.31f, kResultAt = 1.82f;

    Day20Controller() : DayController(20) {}

    Actor m_OCat;         // with OBJCatController, hidden until the hat over it is lifted
    Actor m_ODashu;       // the uncle "OBJdashu": a sprite animator with "smoke" and two new costumes
    Actor m_maozi00;      // hat 00, the uncle's, with OBJmaoziController
    Actor m_maozi01;      // the magic hat "OBJmaozi01", a drop target
    Actor m_ChangeAnima;  // with ChangeAnimaController and its smoke
    Actor m_arrow;        // the arrow stuck in the magic hat, pickable once the smoke has freed it
    Actor m_xiannvbang;   // the fairy wand in the cupboard
    Actor m_guizi03;      // the cupboard, with OBJguizi02Controller

    void CatClicked(const Notification& note);
    void onDragEventHandle(const Notification& note);
    void MaoziClicked(const Notification& note);
    void SceneChange(const Notification& note);
    void onOBJGuizi03Clicked(const Notification& note);

  private:
    void begin() override;
    OBJmaoziController& hat00() const;
    void animalFromHat(const Drop& d, bool dog);
    void furInHat(const Drop& d);
    void arrowOnFloor(const Drop& d);
    void newClothes(const Drop& d, DashuState cloth, const char* clip, int story);
    void wandOnUncle(const Drop& d);

    bool isArrowBtnReady = false;
    bool bFlagHatReady = false;
    DashuState m_dashuState = DashuState::DashuCloth01;
    [[maybe_unused]] float changetime = 0.36f;
    bool catUnderHat = false;  // the uncle is gone and his hat covers the cat
};
