// What the core services ask of the level framework (game/level), which builds on them: the overlays of a day
// scene, opened through the main camera's controller, and the reward dispatcher that grants hints and stamina.
// Those components implement these interfaces; core finds them at run time and logs a line where a scene has none.
#pragma once
#include <string>

namespace eng {
class Component;
}

// Implemented by the day scene's camera controller ("Main Camera").
class DayOverlays {
public:
    virtual ~DayOverlays() = default;
    virtual void GameClear() = 0;
    virtual void GameLose(int level, int story) = 0;
    virtual void setTipText(const std::string& c_text) = 0;
    virtual void configImgWindow(int index) = 0;
};

// Implemented by the persistent reward dispatcher.
class RewardDispatch {
public:
    virtual ~RewardDispatch() = default;
    // Records whether the pending request is for stamina, then requests the reward (granted at once).
    virtual void requestReward(bool isTiLiRequest) = 0;
};

// The overlays of the running day scene, or null (with a log line naming `what`) outside a day scene.
DayOverlays* findDayOverlays(const char* what);
// The live reward dispatcher, or null.
RewardDispatch* findRewardDispatch();
