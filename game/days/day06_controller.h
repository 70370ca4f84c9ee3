// Day 6: the cat is stuck up on the attic's pipes. The arrow on its sign opens the left pane; turned the right way,
// the pipes join up and the board bridges the gap; the pillow goes where the cat will land, the feather stick lures
// it across and down, and a tap on it brings the girl: the day is won. Without the pillow the cat falls hard; a tap
// on the uncle sets off his show. Both lose.
#pragma once
#include "game/level/day_controller.h"

class OBJCatController;
class OBJguandaoController;

class Day06Controller : public DayController {
    ENG_COMPONENT(Day06Controller)
  public:
    Day06Controller() : DayController(6) {}

    Actor m_OActorGirl;
    Actor m_OCat;  // with OBJCatController and an audio source; its first child shows when it falls
    Actor m_GuanDao01, m_GuanDao02, m_GuanDao03, m_GuanDao04;  // the pipe segments, with OBJguandaoController
    Actor m_ODashu, m_Odog, m_gameCamera, m_OimageitemPackageController;  // bound, not used
    bool isArrowBtnReady = false;  // the arrow hangs on its sign: the left pane is open
    bool bflagZhentou = false;     // the pillow lies where the cat will land

    void CatClicked(const Notification& note);
    void onDragEventHandle(const Notification& note);
    void DashuClicked(const Notification& note);
    void SceneChange(const Notification& note);

  private:
    void begin() override;
    OBJCatController& cat() const;
    OBJguandaoController& pipe(const Actor& segment) const;
    bool pipesReady() const;
    void arrowOnItsSpot(const Drop& d);
    void boardOnPipes(const Drop& d);
    void featherStickOnCat(const Drop& d);
    void pillowOnLandingSpot(const Drop& d);
};
