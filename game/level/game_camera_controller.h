// The day scene's main camera: moves the view between the three panes (x = -14.4, 0, +14.4), keeps the two arrow
// buttons in step with the pane shown, announces every finished move with "SceneChange", locks all input with the
// blocker, and opens the day's overlays.
#pragma once
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "game/core/level_interfaces.h"

class gameCameraController : public eng::Component, public DayOverlays {
    ENG_COMPONENT(gameCameraController)
public:
    enum class SceneState : int { leftScene = 0, middleScene = 1, rightScene = 2 };
    static constexpr float kPaneWidth = 14.4f;
    static constexpr float kMoveTime = 0.5f;

    eng::Ref<eng::GameObject> m_OgameLoseLayer;
    eng::Ref<eng::GameObject> m_OgameClearLayer;
    eng::Ref<eng::GameObject> m_OtipLayer;
    eng::Ref<eng::GameObject> m_OquestionLayer;
    eng::Ref<eng::GameObject> m_OpauseLayer;
    eng::Ref<eng::GameObject> m_btnArrowleft;
    eng::Ref<eng::GameObject> m_btnArrowright;
    eng::Ref<eng::GameObject> m_OBJBlock;  // full-screen touch surface plus a collider in front of the scene
    eng::Ref<eng::GameObject> m_skipLayer;
    eng::Ref<eng::GameObject> m_imgWindow;
    eng::Ref<eng::GameObject> m_loadingLayer;  // may be absent
    eng::Ref<eng::GameObject> m_OgameADLayer;
    eng::Ref<eng::GameObject> m_btnPause;
    eng::Ref<eng::GameObject> m_btnQuestion;
    SceneState m_sceneState = SceneState::middleScene;

    void start() override;

    void moveToRightScene();
    void moveToLeftScene();
    bool moving() const { return movesUnderWay_ > 0; }  // a pan has started and not yet arrived
    void stateChecked();
    void whichScene();

    void GameLock();
    void GameUnLock();
    // A lock that outlasts every unlock until it is released (a day's story that the bar's unlock on an item's
    // arrival must not cut short).
    void holdLock();
    void releaseLock();
    void GameClear() override;
    void GameLose(int level, int story) override;
    void GameLose();
    void setTipText(const std::string& c_text) override;
    void setSkipTipsText(const std::string& c_text);
    void configImgWindow(int index) override;

    void callback_btnTipsLayer_true();
    void callback_btnTipsLayer_false();
    void callback_btnPauseLayer_true();
    void callback_btnPauseLayer_false();
    void callback_btnQuestionLayer_true();
    void callback_btnQuestionLayer_false();

    void ShowLoading();
    void HideLoading();
    void postMessage();

private:
    void move(float dx);
    int movesUnderWay_ = 0;
    bool lockHeld_ = false;
    // Shows an overlay with its buttons hidden, and the buttons half a second later (no mis-tap as it opens).
    void openWithButtons(eng::GameObject* layer, std::initializer_list<const char*> buttons);
    void closePanelsUnderResult();
};
