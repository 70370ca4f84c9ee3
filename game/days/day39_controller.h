// Day 39 in the garden: a flying saucer has the cat, and its beam takes up whatever is put under it and sends
// something else down. The uncle must be taped up first (a tap on him before that loses): he leaves a box behind,
// and the box sent up brings the cat down. The book, either mushroom or the third paper ball bring down the wrong
// thing; the tape sent up comes back down.
#pragma once
#include "engine/core/math.h"
#include "game/level/day_controller.h"

class Day39Controller : public DayController {
    ENG_COMPONENT(Day39Controller)
  public:
    Day39Controller() : DayController(39) {}

    Actor m_OCat;                // up in the saucer
    Actor m_guangshu;            // the beam, a sprite
    Actor m_box;                 // "Imageitem31Xiangzibox", the box the uncle leaves (hidden at the start)
    Actor m_Imageitem12book02;   // a second book, with a sprite animator, up in the saucer
    Actor m_OBJUFO;              // the saucer: its first child shown at the start, its second hidden
    Actor m_bomb;                // with OBJbombController
    Actor m_mogu01;              // a mushroom up in the saucer
    Actor m_BigZhiTuan;          // a big paper ball up in the saucer
    bool isJiaodaiUsed = false;  // the uncle has been taped
    int zhituanNum = 0;          // paper balls sent up

    void onDragEventHandle(const Notification& note);
    void SceneChange(const Notification& note);
    void DashuClicked(const Notification& note);
    void DoorClicked(const Notification& note);
    void result_bomb();

  private:
    static constexpr eng::Vec3 kBeamFoot{-0.4f, -3.36f, 0};
    static constexpr eng::Vec3 kUp{-0.4f, 10.88f, 0};
    static constexpr float kRiseTime = 1.5f;

    void begin() override;
    void sendUp(const Actor& item, bool keep = false);
    void tapeOnUncle(const Drop& d);
    void boxUp(const Drop& d);
    void bookUp(const Drop& d);
    void mushroom02Up(const Drop& d);
    void mushroom01Up(const Drop& d);
    void tapeUp(const Drop& d);
    void paperBallUp(const Drop& d);
};
