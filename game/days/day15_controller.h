// Day 15: the dog fetches. Whatever is hung on it, it turns, takes it in its mouth and runs off to the left, and
// comes back with something else: the bone it keeps, the bra brings the uncle (who flees), the necklace lures the
// lion in, the cotton brings back a pillow with a tuft of the cat's fur on it, and the fur brings back the cat,
// which wins. One pane.
#pragma once
#include "game/level/day_controller.h"

class OBJDogController;

class Day15Controller : public DayController {
    ENG_COMPONENT(Day15Controller)
  public:
    Day15Controller() : DayController(15) {}

    Actor m_Odog;    // "OBJdog" with OBJDogController; hidden children "OBJdashu", "Imageitem05Zhentou02", "OBJCat"
    Actor m_OCat;    // the dog's child "OBJCat", with OBJCatController
    Actor m_shizi;   // the lion, with OBJshiziController, waiting out of view
    Actor m_maomao;  // the fur, to pick up once the pillow is back (hidden at the start)
    bool isZhenTouReady = false;  // the pillow is back

    void DogClicked(const Notification& note);
    void onDragEventHandle(const Notification& note);
    void SceneChange(const Notification& note);

  private:
    void begin() override;
    OBJDogController& dog() const;
    // The item goes onto the dog, which turns, takes it in its mouth and runs off to the left.
    Script fetch(const Actor& item, float itemY, bool behindTheDog, eng::Vec3 runTo, float runTime);
    // The item is gone; the dog turns back and walks to `to`, showing what it brings.
    void comeBack(const Actor& item, eng::Vec3 to, float seconds, const Actor& brought);
    // The dog sits down where it started.
    void sitDown(float z);
    void boneOnDog(const Drop& d);
    void braOnDog(const Drop& d);
    void necklaceOnDog(const Drop& d);
    void cottonOnDog(const Drop& d);
    void furOnDog(const Drop& d);
};
