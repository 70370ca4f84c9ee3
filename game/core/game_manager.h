// Game flow: the day being played, the day and comic scene lists, the routing state that tells later scenes where
// the player came from, the end of a day (clear or lose) and the scene jumps that menus, overlays and story scenes
// share. A persistent singleton: the first one serves the whole run, a later copy removes itself.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

class GameManager : public eng::Component {
    ENG_COMPONENT(GameManager)
public:
    enum class DragState : int { state_draging = 0, state_notdragin = 1 };
    enum class SceneType : int { scenetype01 = 0, scenetype02 = 1 };
    enum class SceneOfLast : int { BackToWhichDayScene = 0, BackToManhuaScene = 1, BackToMainScene = 2 };

    static eng::Ref<GameManager> instance;
    static constexpr const char* kDayStartScene = "01_WhichDayStartScene";  // the day card, before every day

    std::vector<std::string> m_list_sSceneName;       // day N at index N - 1
    std::vector<std::string> m_list_sSpineSceneName;  // comic N at index N - 1
    std::int32_t m_selectedLevel = 0;
    DragState m_DragState = DragState::state_notdragin;
    SceneType m_sceneType = SceneType::scenetype01;
    SceneOfLast mSceneOfLast = SceneOfLast::BackToWhichDayScene;

    void awake() override;
    // The engine runs a fixed 60 frames a second, the rate the game asks for, so the scene start sets nothing.

    // Each run of a day has one result: a second clear or loss in the same run is ignored with a log line.
    void GameClear();
    void GameLose(std::int32_t level, std::int32_t story);
    void GameTips(const std::string& c_text);
    void configImgWindow(int index);

    void LoadSceneWithNum(int c_iNum);
    void LoadSpineSceneWithNum(int c_iNum);
    void GoBackToMenu();
    void GoBackToAboutUS();
    void GoToEnd();
    void GoToEnd02();

    // Whether day N has a scene to play (days are added over time; one without a scene cannot be started).
    bool dayHasScene(int day) const;
    // The stamina for starting the day about to load was paid: if its scene then cannot be loaded, it is given
    // back. The day's shell clears the mark when the day starts.
    void startPaidFor();
    void dayStarted() { startPaid_ = false; }
    // The way out of a day card that has no day to open: the level selection, with a paid start given back.
    void backToLevelSelection(const std::string& why);
    // The lose overlay was closed and the day plays on (day 19's second costume): the run has no result yet, so
    // that its clear, or another loss, still counts, and the stamina button is back.
    void loseOverlayClosed();

    // The first T on go or, going upwards, on its nearest ancestor that has one.
    template <class T>
    static T* FindInParents(eng::GameObject* go) {
        return go ? go->getComponentInParent<T>() : nullptr;
    }

private:
    static void hideAddTiLiButton();
    bool resultAlreadyGiven(const char* what);
    void sceneLoadFailed(const std::string& scene);
    int resultScene_ = 0;  // the scene id of the run that has its result
    bool startPaid_ = false;
};
