// The ending day: the girl brings the cat its food one last time, the counter of days climbs to 201, and a last
// message stays on the tips layer until its OK button takes the player to the menu's level selection.
#pragma once
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "game/core/notification.h"

class DayEnd : public eng::Component {
    ENG_COMPONENT(DayEnd)
  public:
    eng::Ref<eng::GameObject> m_OActorGirl;
    eng::Ref<eng::GameObject> m_OCat;
    eng::Ref<eng::GameObject> m_MenuScene;  // the cover, hidden after 3 s
    eng::Ref<eng::Text> m_dayTips;          // the counter
    eng::Ref<eng::GameObject> m_tipsLayer;  // the day's tips layer
    eng::Ref<eng::Button> btnOk;
    float nowTime = 0;
    float rateTime = 0.2f;

    static constexpr int kLastCount = 201;

    void start() override;
    void update() override;
    void storyPlay();
    void catRun();
    void girlRun();
    void OnClick();

    void CatClicked(const Notification& note);
    void onDragEventHandle(const Notification& note);
    void SceneChange(const Notification& note);
};
