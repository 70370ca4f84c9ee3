// The ending day: the girl brings the cat its food one last time, the counter of days climbs to 201, and a last
// message stays on the tips layer until its OK button takes the player to the menu's level selection.
#pragma once
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "game/level/day_controller.h"

class DayEnd : public DayController {
    ENG_COMPONENT(DayEnd)
  public:
    static constexpr int kLastCount = 201;

    DayEnd() : DayController(0) {}

    Actor m_OActorGirl;
    Actor m_OCat;
    Actor m_MenuScene;                      // the cover, hidden after 3 s
    eng::Ref<eng::Text> m_dayTips;          // the counter
    eng::Ref<eng::GameObject> m_tipsLayer;  // the day's tips layer
    eng::Ref<eng::Button> btnOk;
    float nowTime = 0;
    float rateTime = 0.2f;

    void update() override;
    void storyPlay();
    void catRun();
    void girlRun();
    void OnClick();

    void CatClicked(const Notification& note);
    void onDragEventHandle(const Notification& note);
    void SceneChange(const Notification& note);

  private:
    void begin() override;
};
