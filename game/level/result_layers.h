// The overlays that end or interrupt a day: the clear overlay, the lose overlay, and the pause overlay. Their
// buttons replay the day (free after a clear, 5 stamina after a loss or from the pause), go back to the menu's
// stage list, or go on to the next day.
#pragma once
#include "engine/scene/component.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"

class GameClearLayerController : public eng::Component {
    ENG_COMPONENT(GameClearLayerController)
public:
    void start() override;  // chapter 2: the grown-up girl cheers
    void clickedcallback_BtnStage();
    void callback_btnReplay();
    void callback_btnNext();
    void callback_btnShare();
};

class GameLoseLayerController : public eng::Component {
    ENG_COMPONENT(GameLoseLayerController)
public:
    void clickedcallback_BtnStage();
    void callback_btnReplay();
    void callback_btnNext();
    void clickedcallback_BtnClose();
    void clickedcallback_BtnClose_level19();
};

class pauseLayerController : public eng::Component {
    ENG_COMPONENT(pauseLayerController)
public:
    eng::Ref<eng::Text> m_TipsText;
    eng::Ref<eng::Text> m_Day;
    eng::Ref<eng::Button> m_btnReplay;
    eng::Ref<eng::Button> m_btnStage;
    eng::Ref<eng::Button> m_btnOk;
    // The question asked once before the replay (it costs stamina) or the way back to the days (the day is given
    // up): a layer of the overlay with its text. Without it the buttons act at once.
    eng::Ref<eng::GameObject> m_confirm;
    eng::Ref<eng::Text> m_confirmText;

    void start() override;
    // Closing the overlay closes the question (a day's result closes the overlay too).
    void onDisable() override;
    void callback_btnReplay();
    void callback_btnStage();
    void callback_confirmYes();
    void callback_confirmNo();
    void callback_btnOk();
    void callback_BtnBack();
    void callback_BtnShow();
    void setTipsText(const std::string& c_text);
    void setDayText(const std::string& c_text);

private:
    enum class Asked { Nothing, Replay, Stage };
    void ask(Asked what, const char* key);
    void act(Asked what);  // the replay or the way back, as answered
    void closeQuestion();
    Asked asked_ = Asked::Nothing;
};
