/*
 * Moves the menu between its screens by sliding objects a fixed step along x, and loads other
 * scenes from its buttons. The three layers move together through slideLayers, while a chapter
 * panel, the chooser and the pet move through slideChapter. mPanelState records which of the
 * chooser and the two chapter panels is in view, and the back button depends on it. Slides are
 * relative to where an object stands, so the blocker is switched on while they run and off when
 * the last one started has completed. On opening, GameManager's m_sceneType and m_selectedLevel
 * choose the first view.
 */
#include "game/menus/menu_scene_controller.h"

#include "engine/core/log.h"
#include "engine/reflect/registry.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "game/core/game_manager.h"
#include "game/core/sound_manager.h"
#include "game/level/ad_controller.h"
#include "game/menus/achievement_badges.h"
#include "game/menus/host_requests.h"

void MenuSceneController::start() {
    refreshRedPoint();
    refreshCount();
    // Set before openChapterOf, which replaces it when the menu comes back on a chapter. Otherwise
    // the chooser is what the level selection shows.
    mPanelState = PanelState::State01;
    if (GameManager::instance) {
        if (GameManager::instance->m_sceneType == GameManager::SceneType::scenetype01) {
            if (SoundManager::instance) SoundManager::instance->bmgSourcePlay();
        } else {
            // The chapter is put in place first, without a slide, so that it is already there when
            // moveToLeft brings the level selection in.
            openChapterOf(GameManager::instance->m_selectedLevel);
            moveToLeft();
        }
    }
}

// Back from a day: the level selection comes in on that day's chapter, not on the chooser.
void MenuSceneController::openChapterOf(int day) {
    // Day 20 still belongs to the first panel and day 21 opens the second. A day outside 1 to 40
    // moves nothing and leaves State01, so the chooser shows.
    if (day < 1 || day > 40) return;
    const bool first = day <= 20;
    const eng::Ref<eng::GameObject>& panel = first ? PanelButtonChapter01 : PanelButtonChapter02;
    if (!panel || !PanelButtonChapter03) return;
    for (eng::GameObject* g : {panel.get(), PanelButtonChapter03.get()}) {
        eng::Vec3 p = g->transform()->localPosition();
        // The same step that slideChapter makes with -kLayerStep, so a later slide back by
        // +kLayerStep returns both objects to where the scene put them.
        p.x -= kLayerStep;
        g->transform()->setLocalPosition(p);
    }
    if (m_ActorChongwu) {
        eng::Vec3 p = m_ActorChongwu->transform()->position();
        // The pet is placed in world units, the panels in canvas pixels, and the panel's scale
        // converts between them. At a scale of 0.01 the 800 pixels become 8 units.
        p.x -= kLayerStep * PanelButtonChapter03->transform()->lossyScale().x;
        m_ActorChongwu->transform()->setPosition(p);
    }
    // Has to match the panel moved above, since btnTopCallback uses it to pick the one to slide
    // back.
    mPanelState = first ? PanelState::State02 : PanelState::State03;
}

void MenuSceneController::buttonSound() {
    if (SoundManager::instance) SoundManager::instance->effect_btnSource();
}

void MenuSceneController::load(const char* scene) {
    eng::World::current().requestSceneLoad(scene);
}

void MenuSceneController::lockMenu() {
    if (blockLayer) blockLayer->setActive(true);
}

void MenuSceneController::unlockMenu() {
    if (blockLayer) blockLayer->setActive(false);
}

// Slides are measured on the canvas, so a layer lands in the middle whatever the screen's size was when it left
// or is now.
eng::TransformTween& MenuSceneController::slide(const eng::Ref<eng::GameObject>& layer, float dx) {
    // The target is worked out from the present position, so a second slide during the first would
    // miss its place. From 0 a step of -800 ends at -800, but started again halfway, at -400, it
    // would end at -1200. The blocker keeps touches from causing this.
    eng::Transform* t = layer->transform();
    return eng::tw::moveLocalX(t, t->localPosition().x + dx, kMoveTime);
}

void MenuSceneController::slideLayers(float dx) {
    // The callback runs about a second later, when the menu may be gone, so it holds a reference
    // that it can test.
    eng::Ref<MenuSceneController> self(this);
    if (MainLayer) slide(MainLayer, dx);
    if (SelectLayer) slide(SelectLayer, dx);
    lockMenu();
    // The slides start together and last equally long, so the end of this one stands for all
    // three. Without this layer there is no callback to wait for, and the menu is unlocked at
    // once.
    if (AchievementLayer) {
        slide(AchievementLayer, dx).onComplete([self] {
            if (self) self->unlockMenu();
        });
    } else {
        unlockMenu();
    }
}

void MenuSceneController::moveToLeft() {
    slideLayers(-kLayerStep);
}
void MenuSceneController::moveToRight() {
    slideLayers(kLayerStep);
}

void MenuSceneController::btnStartCallback() {
    buttonSound();
    // From here on the menu counts as entered from the front, so its next start stays there unless
    // other code changes the value.
    if (GameManager::instance) GameManager::instance->m_sceneType = GameManager::SceneType::scenetype01;
    moveToLeft();
}

void MenuSceneController::btnQuiloStartCallback() {
    buttonSound();
    btnStartCallback();
}

// The same step as btnStartCallback, without the sound.
void MenuSceneController::callback_QuiloBtnStart() {
    if (GameManager::instance) GameManager::instance->m_sceneType = GameManager::SceneType::scenetype01;
    moveToLeft();
}

// A chapter panel and the chooser slide together; the pet walks along.
void MenuSceneController::slideChapter(const eng::Ref<eng::GameObject>& panel, float dx) {
    // A negative dx brings the panel in and takes the chooser out to the left; a positive one
    // undoes both. Panel and chooser have to move by the same amount to stay one step apart.
    if (panel) slide(panel, dx);
    lockMenu();
    eng::Ref<MenuSceneController> self(this);
    if (PanelButtonChapter03) {
        // The pet walks in the room, as far as the panels move on the screen.
        if (m_ActorChongwu)
            eng::tw::moveBy(m_ActorChongwu->transform(), {dx * PanelButtonChapter03->transform()->lossyScale().x, 0, 0},
                            kMoveTime);
        // The chooser's slide releases the blocker, as it moves for either chapter. When it is
        // absent, the unlock below follows directly.
        slide(PanelButtonChapter03, dx).onComplete([self] {
            if (self) self->unlockMenu();
        });
    } else {
        unlockMenu();
    }
}

void MenuSceneController::chapter1Clicked() {
    buttonSound();
    slideChapter(PanelButtonChapter01, -kLayerStep);
    // Changed as soon as the slide begins, not at its end; the blocker keeps the back button from
    // being tapped in between.
    mPanelState = PanelState::State02;
}

void MenuSceneController::chapter2Clicked() {
    buttonSound();
    succ_chapter2Clicked();
}

// Opens the second chapter without the button sound, which chapter2Clicked adds before it calls
// this.
void MenuSceneController::succ_chapter2Clicked() {
    slideChapter(PanelButtonChapter02, -kLayerStep);
    mPanelState = PanelState::State03;
}

void MenuSceneController::chapter3Clicked() {}

void MenuSceneController::btnTopCallback() {
    buttonSound();
    if (mPanelState == PanelState::State01) {
        // The chooser leaves with its layer. Sliding it on by itself as well would leave it off to the right of
        // the level selection, which would then open empty the next time.
        moveToRight();
        return;
    }
    // The state is read before it is reset, because it alone tells which panel is in view: State02
    // means the first chapter, and State03 the second.
    slideChapter(mPanelState == PanelState::State02 ? PanelButtonChapter01 : PanelButtonChapter02, kLayerStep);
    mPanelState = PanelState::State01;
}

void MenuSceneController::btnAchievementCallback() {
    buttonSound();
    moveToRight();
}

void MenuSceneController::btnAchieveMentTopCallback() {
    moveToLeft();
    buttonSound();
    // The dot was set when the menu started and may be out of date after a visit to the
    // achievement screen, so it is worked out again on the way back.
    refreshRedPoint();
}

void MenuSceneController::btnHelpCallback() {
    buttonSound();
    load("00_TheHelpSceneSpine");
}

void MenuSceneController::btnDonghuaCallback() {
    buttonSound();
    load("00_TheManhuaScene");
}

void MenuSceneController::btnEndSceneCallback() {
    buttonSound();
    load("03_EndScene");
}

void MenuSceneController::btnIntroCallback() {
    buttonSound();
    load("Day00");
}

void MenuSceneController::Callback_btnSetting() {
    buttonSound();
    if (SettingLayer) SettingLayer->setActive(true);
}

void MenuSceneController::Callback_btnAbout() {
    buttonSound();
    load("00_TheAboutUsScene");
}

void MenuSceneController::callback_btnmoregame() {
    // Order 0 puts the cat below the panel. MoregamePanelController::callback_btnclose sets it
    // back to 1, so the two belong together.
    if (catobj) catobj->sortingOrder = 0;
    if (moregamepanel) moregamepanel->setActive(true);
}

void MenuSceneController::Callback_btnTuvo() {
    // The ad controller takes the call when there is one. Otherwise the request goes to the host
    // by the same name, and hostRequest logs it if no engine runs.
    if (adController::instance)
        adController::instance->TuvoAndroidJingPing();
    else
        hostRequest("TuvoAndroidJingPing");
}

void MenuSceneController::refreshRedPoint() {
    if (!ImageRedPoint) return;
    if (auto* dot = ImageRedPoint->getComponent<btnAchievementRedPointController>()) dot->updateRedPoint();
}

void MenuSceneController::refreshCount() {
    if (!TextAchievementNum) return;
    if (auto* label = TextAchievementNum->getComponent<lblAchievementNumController>()) label->updateAchievementNum();
}

ENG_REGISTER(MenuSceneController, Component, t) {
    using M = MenuSceneController;
    t.field("MainLayer", &M::MainLayer)
        .field("SelectLayer", &M::SelectLayer)
        .field("AchievementLayer", &M::AchievementLayer)
        .field("SettingLayer", &M::SettingLayer)
        .field("moregamepanel", &M::moregamepanel)
        .field("HelpLayer", &M::HelpLayer)
        .field("mTipsLayer", &M::mTipsLayer)
        .field("imgDoumaobang", &M::imgDoumaobang)
        .field("PanelButtonChapter01", &M::PanelButtonChapter01)
        .field("PanelButtonChapter02", &M::PanelButtonChapter02)
        .field("PanelButtonChapter03", &M::PanelButtonChapter03)
        .field("ImageRedPoint", &M::ImageRedPoint)
        .field("TextAchievementNum", &M::TextAchievementNum)
        .field("blockLayer", &M::blockLayer)
        .field("m_ActorChongwu", &M::m_ActorChongwu)
        .field("catobj", &M::catobj)
        .field("mPanelState", &M::mPanelState)
        .handler("btnStartCallback", &M::btnStartCallback)
        .handler("btnQuiloStartCallback", &M::btnQuiloStartCallback)
        .handler("callback_QuiloBtnStart", &M::callback_QuiloBtnStart)
        .handler("chapter1Clicked", &M::chapter1Clicked)
        .handler("chapter2Clicked", &M::chapter2Clicked)
        .handler("chapter3Clicked", &M::chapter3Clicked)
        .handler("btnTopCallback", &M::btnTopCallback)
        .handler("btnAchievementCallback", &M::btnAchievementCallback)
        .handler("btnAchieveMentTopCallback", &M::btnAchieveMentTopCallback)
        .handler("btnHelpCallback", &M::btnHelpCallback)
        .handler("btnDonghuaCallback", &M::btnDonghuaCallback)
        .handler("btnEndSceneCallback", &M::btnEndSceneCallback)
        .handler("btnIntroCallback", &M::btnIntroCallback)
        .handler("Callback_btnSetting", &M::Callback_btnSetting)
        .handler("Callback_btnAbout", &M::Callback_btnAbout)
        .handler("callback_btnmoregame", &M::callback_btnmoregame)
        .handler("Callback_btnTuvo", &M::Callback_btnTuvo);
}
