// Day 32: the cat needs a bath, but a big dog guards the shampoo. The hair dryer on the dog makes it happy and it
// leaves, the dryer comes back and the shampoo can be taken; then shampoo, shower head and dryer on the cat, in that
// order, win. A tap on the dog, or on the shampoo while the dog is still there, makes it bark (lose story 32, 1).
#pragma once
#include "game/level/day_controller.h"

class Day32Controller : public DayController {
    ENG_COMPONENT(Day32Controller)
  public:
    enum class CatState : int { nomal = 0, doglevel = 1, xiangbo = 2, water = 3, dry = 4 };
    static constexpr float kBlowTime = 3.1f;  // a shower or a dryer runs this long

    Day32Controller() : DayController(32) {}

    Actor m_OCat;         // child 0 the foam
    Actor m_Ohuasa;       // the shower, hidden until it runs; its child 1 is the water
    Actor m_Ofengtong;    // the dryer that blows on the cat, hidden until it runs; child 1 the air
    Actor m_Ofengtong02;  // the dryer that blows on the dog, likewise
    Actor m_Odemu;        // the big dog, with OBJDogController and its bark
    Actor m_Oxiangbo;     // the shampoo, with OBJxiangboController and a disabled OBJCanPickUpActorController
    CatState mCatState = CatState::nomal;  // doglevel: the dog has left

    void CatClicked(const Notification& note);
    void onDragEventHandle(const Notification& note);
    void SceneChange(const Notification& note);
    void DogClicked(const Notification& note);
    void XiangboClicked(const Notification& note);

  private:
    void begin() override;
    void dogBarks();
    void flicker(const Actor& device);
    void shampooOnCat(const Drop& d);
    void showerOnCat(const Drop& d);
    void dryerOnCat(const Drop& d);
    void dryerOnDog(const Drop& d);
};
