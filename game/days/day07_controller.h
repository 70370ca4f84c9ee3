// Day 7: water on the attic floor and the power on, sparks dancing over the puddle. Tape silences the uncle in the
// left pane and leaves a box; the box under the generator's loose switch part lets the girl reach it; the part
// fitted to the generator gives it a switch, which turns the power off; the broom sweeps the water away; and then a
// tap on the cat brings the girl safely across. Calling her with the power on shocks her, with water on the floor
// she slips; tapping the uncle before he is taped, or jumping for the part with nothing to stand on, loses too.
#pragma once
#include "game/level/day_controller.h"

class OBJFadianjiKaiGuanController;
class OBJImageFadianjiController;

class Day07Controller : public DayController {
    ENG_COMPONENT(Day07Controller)
  public:
    Day07Controller() : DayController(7) {}

    Actor m_OActorGirl;             // the girl in the middle pane, with a box collider and an audio source
    Actor m_OActorGirl01;           // the girl at the generator in the right pane, shown only while she jumps
    Actor m_ODashu;                 // with OBJdashuController
    Actor m_fadianjikaiguan;        // the generator's switch, with OBJFadianjiKaiGuanController; hidden until fitted
    Actor m_OBJFlash;               // the sparks of the live power
    Actor m_Imageitem31Xiangzibox;  // the box the uncle leaves, its pick-up off until then
    Actor m_ImageFadianjikaiguan;   // the switch part hanging high up, with OBJImageFadianjiController
    Actor m_OimageitemPackageController, m_OCat, m_Odog;  // bound, not used
    bool isClearFloor = false;                            // the water is swept away
    bool isJiaodaiUsed = false;                           // the uncle is taped
    bool isXiangziBoxReady = false;                       // the box stands under the switch part

    void CatClicked(const Notification& note);
    void onDragEventHandle(const Notification& note);
    void DashuClicked(const Notification& note);
    void SceneChange(const Notification& note);
    void ImageFadianjiClicked(const Notification& note);

  private:
    void begin() override;
    bool powerOn() const;
    void broomOnWater(const Drop& d);
    void tapeOnUncle(const Drop& d);
    void partOnGenerator(const Drop& d);
    void boxUnderThePart(const Drop& d);
};
