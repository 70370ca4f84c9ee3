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

// On the cover picture of the day-start scene.
class imgMengbanController : public eng::Component {
    ENG_COMPONENT(imgMengbanController)
  public:
    static constexpr float kShowTime = 3;
    void start() override;
};
