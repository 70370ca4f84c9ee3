// The red dot of the menu's achievement button (some achievement is new) and its count label (how many are
// unlocked).
#pragma once
#include "engine/scene/component.h"

class btnAchievementRedPointController : public eng::Component {
    ENG_COMPONENT(btnAchievementRedPointController)
  public:
    void updateRedPoint();
    bool isHaveNewAchievementByLevelAndStory();
    void setPointByBool(bool bflag);
};

class lblAchievementNumController : public eng::Component {
    ENG_COMPONENT(lblAchievementNumController)
  public:
    void updateAchievementNum();
    int getTheUnlockedAchievementNumByLevelAndStory();
};
