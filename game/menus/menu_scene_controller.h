// The main menu: three layers side by side, 800 canvas pixels apart — the achievement screen on the left, the front
// layer, the level selection on the right — that slide together; inside the level selection the chapter chooser
// and the two chapter panels slide the same way. A blocker takes every touch while something slides.
#pragma once
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tween.h"

class MenuSceneController : public eng::Component {
    ENG_COMPONENT(MenuSceneController)
  public:
    enum class PanelState : int { State01 = 0, State02 = 1, State03 = 2 };

    eng::Ref<eng::GameObject> MainLayer, SelectLayer, AchievementLayer;
    eng::Ref<eng::GameObject> SettingLayer, moregamepanel;
    eng::Ref<eng::GameObject> HelpLayer, mTipsLayer, imgDoumaobang;  // laid out by the scene only
    eng::Ref<eng::GameObject> PanelButtonChapter01, PanelButtonChapter02, PanelButtonChapter03;
    eng::Ref<eng::GameObject> ImageRedPoint, TextAchievementNum;
    eng::Ref<eng::GameObject> blockLayer;
    eng::Ref<eng::GameObject> m_ActorChongwu;
    eng::Ref<eng::SpriteRenderer> catobj;
    PanelState mPanelState = PanelState::State01;

    static constexpr float kLayerStep = 800;  // canvas pixels between neighbouring layers (8 world units at 9:16)
    static constexpr float kMoveTime = 1;     // seconds of every slide

    void start() override;

    void lockMenu();
    void unlockMenu();
    void moveToLeft();
    void moveToRight();

    void btnStartCallback();
    void btnQuiloStartCallback();
    void callback_QuiloBtnStart();
    void chapter1Clicked();
    void chapter2Clicked();
    void succ_chapter2Clicked();
    void chapter3Clicked();
    void btnTopCallback();
    void btnAchievementCallback();
    void btnAchieveMentTopCallback();
    void btnHelpCallback();
    void btnDonghuaCallback();
    void btnEndSceneCallback();
    void btnIntroCallback();  // the intro day
    void Callback_btnSetting();
    void Callback_btnAbout();
    void callback_btnmoregame();
    void Callback_btnTuvo();

  private:
    static eng::TransformTween& slide(const eng::Ref<eng::GameObject>& layer, float dx);
    void slideLayers(float dx);
    void openChapterOf(int day);
    void slideChapter(const eng::Ref<eng::GameObject>& panel, float dx);
    void refreshRedPoint();
    void refreshCount();
    static void buttonSound();
    static void load(const char* scene);
};
