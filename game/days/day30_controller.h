// Day 30: three taped boxes hold the dog, the cat and the uncle in a random order. The X-ray machine shows what a box
// on its table holds for a moment; the box with the cat, cut open with the scalpel, wins, the others lose (30, 1) and
// (30, 2). Boxes must be taped to be carried, and box 1 must be taken away before the others; tapping an untaped box
// while box 1 still stands lets the uncle jump out (30, 3).
#pragma once
#include <vector>

#include "game/level/day_controller.h"

class OBJdashuController;

class Day30Controller : public DayController {
    ENG_COMPONENT(Day30Controller)
  public:
    static constexpr float kResultAfter = 2.5f;

    Day30Controller() : DayController(30) {}

    Actor m_OBJTV;                       // the X-ray screen, with OBJTVcontroller
    Actor m_Obox01, m_Obox02, m_Obox03;  // each with OBJdashuController and a disabled OBJCanPickUpActorController
    Actor m_Xguangji;                    // the X-ray machine, with its box collider

    std::vector<int> boxlist;
    int n1 = 0, n2 = 0, n3 = 0;  // what boxes 1, 2 and 3 hold: 1 the dog, 2 the cat, 3 the uncle
    int selectIndex = 0;         // what the box on the table holds; 0 with an empty table
    Actor m_OonTheTableBox;
    bool isBox01Ready = false, isBox02Ready = false, isBox03Ready = false;  // taped

    void CatClicked(const Notification& note);
    void onDragEventHandle(const Notification& note);
    void SceneChange(const Notification& note);
    void OBJXguangjikaiguanOn(const Notification& note);
    void OBJXguangjikaiguanOff(const Notification& note);
    void DashuClicked(const Notification& note);

  private:
    struct Box {
        const char* prefix;
        bool* ready;
        int* content;
    };

    void begin() override;
    const Box* boxOf(const std::string& prefix);
    void tapeOnBox(const Drop& d, const Box& box, bool onlyOnceBoxOneIsGone);
    void boxOnTable(const Drop& d, const Box& box);
    void scalpelOnBox(const Drop& d);
    void resultOpenBox(const Actor& box, int n);
    void pickUp(const Actor& box);

    Box boxes_[3] = {{"Imageitem31Xiangzibox", &isBox01Ready, &n1},
                     {"Imageitem31Xiangzibox02", &isBox02Ready, &n2},
                     {"Imageitem31Xiangzibox03", &isBox03Ready, &n3}};
};
