// Day 35: the cat wants a cool drink. The cat food tipped into the rubbish bin leaves an empty bowl, the bubbles of
// the fish tank fill it, and in the fridge every tap on the clock while the door stays shut cools it a stage. Taken
// out after exactly four stages the water makes the cat happy; after five it is ice, and ice on the cat loses, as
// does the fairy wand, which turns it into a lion. Taps on the cat do nothing today.
#pragma once
#include "game/level/day_controller.h"

class OBJbingxiangController;

class Day35Controller : public DayController {
    ENG_COMPONENT(Day35Controller)
  public:
    static constexpr int kCoolTaps = 4;  // taps that leave the water cool; one more and it freezes
    static constexpr float kOutOfTheFridge = 2.05f;

    Day35Controller() : DayController(35) {}

    Actor m_OCat;                      // "Imageitem50PickedUpCat", with OBJCatController
    Actor m_Obingxiang;                // with OBJbingxiangController
    Actor m_Oclock;                    // with a manual clockController
    Actor m_OMaoliangEmpty;            // hidden: the bowl the bin leaves
    Actor m_OMaoliangWater;            // hidden: the bowl filled at the fish tank
    Actor m_OMaoliangWaterBingXiang;   // the bowl in the fridge, with OBJmaoliang (hidden until the fridge shows it)
    Actor m_OMaoliangIce;              // hidden: the bowl frozen solid
    bool maoliangInBingxiang = false;  // the bowl of water stands in the fridge
    int maoliangInBingXiangClickedNum = 0;  // clock taps while it stood in the shut fridge

    void CatClicked(const Notification& note);
    void onDragEventHandle(const Notification& note);
    void SceneChange(const Notification& note);
    void onBingxiangClicked(const Notification& note);
    void onTimeClicked(const Notification& note);

  private:
    void begin() override;
    OBJbingxiangController& fridge() const;
    void wandOnCat(const Drop& d);
    void foodIntoBin(const Drop& d);
    void bowlIntoBubbles(const Drop& d);
    void waterIntoFridge(const Drop& d);
    void waterOnCat(const Drop& d);
    void iceOnCat(const Drop& d);
};
