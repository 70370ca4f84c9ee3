// The day-start scene: the number and picture of the chosen day; after 3 s the cover loads the day itself.
#pragma once
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/ui/graphics.h"

class WhichDayStartController : public eng::Component {
    ENG_COMPONENT(WhichDayStartController)
  public:
    eng::Ref<eng::Text> m_whichday;
    eng::Ref<eng::GameObject> m_tipsImage;  // with a TipImageController; may be absent

    void start() override;
    void setDay();
};

// On the cover picture of the day-start scene. After a moment a tap anywhere goes on to the day at once.
class imgMengbanController : public eng::Component {
    ENG_COMPONENT(imgMengbanController)
  public:
    static constexpr float kShowTime = 3;
    static constexpr float kTapAfter = 0.8f;  // so that the tap that chose the day does not skip its card too
    eng::Ref<eng::GameObject> mTapHint;       // "tap to start", shown once a tap counts; may be absent
    void start() override;
    void update() override;

  private:
    void loadDay();
    double shownAt_ = 0;
    bool leaving_ = false;
};
