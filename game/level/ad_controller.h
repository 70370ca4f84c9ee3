// The reward dispatcher: turns a granted reward request into its effect — the next hint in a day scene, the hint of
// a locked achievement in the menu, or 20 stamina. Every request is granted at once. A persistent singleton: the
// first one serves the whole run, a later copy removes itself.
#pragma once
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "game/core/level_interfaces.h"

class adController : public eng::Component, public RewardDispatch {
    ENG_COMPONENT(adController)
public:
    static eng::Ref<adController> instance;

    eng::Ref<eng::GameObject> LoadingCanvas;  // the child "LoadingCanvas", found when the component starts
    bool IsTiLiRequest = false;               // the pending request is for stamina, not for a hint
    // The achievement button whose hint is pending (menu scene); it answers "OnAchieveAdCallBack".
    eng::Ref<eng::Component> mAchieveButtonStateController;

    void awake() override;
    void start() override;

    void requestReward(bool isTiLiRequest) override;
    void request_video();
    void callback_video();
    void reward_logic();
    void hideLoading();
    void TuvoAndroidJingPing();
};
