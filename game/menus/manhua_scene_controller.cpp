/*
 * Drives the comic gallery and the about page. A comic's number comes from the name of its button,
 * and its saved state "r" decides two things: whether the lock picture is hidden when the button
 * starts, and whether a tap plays the comic or shows a tip. Both pages leave through backToMenu,
 * which also sets how the menu will open.
 */
#include "game/menus/manhua_scene_controller.h"

#include "engine/core/log.h"
#include "engine/reflect/registry.h"
#include "engine/scene/world.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/core/localization.h"
#include "game/core/project_page.h"
#include "game/core/sound_manager.h"
#include "game/level/tips_layers.h"

namespace {

void click() {
    if (SoundManager::instance) SoundManager::instance->effect_btnSource();
}

// The comic a gallery button stands for: its name "1", "2" or "3"; 0 for any other name.
int comicOf(const std::string& name) {
    return name == "1" ? 1 : name == "2" ? 2 : name == "3" ? 3 : 0;
}

void backToMenu() {
    click();
    // MenuSceneController::start reads this value: with scenetype01 it stays on the front layer
    // and starts the music, with another value it slides on to the chapter of the last selected
    // day.
    if (GameManager::instance) GameManager::instance->m_sceneType = GameManager::SceneType::scenetype01;
    eng::World::current().requestSceneLoad("01_MenuScene");
}

}  // namespace

void TheManhuaSceneController::EnterManhua(eng::Ref<eng::GameObject> obj) {
    GameManager* gm = GameManager::instance.get();
    // Set before the comic loads, so that its end leads back to the gallery. A start from a day
    // button sets BackToWhichDayScene in the same field.
    if (gm) gm->mSceneOfLast = GameManager::SceneOfLast::BackToManhuaScene;
    const int comic = obj ? comicOf(obj->name) : 0;
    // An object with another name, or none at all, gives comic 0 and ends at the tip below, just
    // as a comic without state "r" does.
    if (comic && gm && DataManager::instance && DataManager::instance->getManhuaState(comic) == "r") {
        gm->LoadSpineSceneWithNum(comic);
        return;
    }
    if (auto* tips = mTipsLayer ? mTipsLayer->getComponent<tipsLayerController>() : nullptr)
        tips->setTipsText(LocalizationManager::GetInstance().GetValue("ManhuaNotPlayed"));
    else
        eng::log("TheManhuaSceneController: no tips layer for a comic not yet played");
}

void TheManhuaSceneController::callback_btnTop() {
    backToMenu();
}

void TheManhuaSceneController::rate() {
    click();
    ProjectPage::open();
}

void TheManhuaSceneController::feedback() {
    click();
    ProjectPage::open();
}

void TheManhuaButtonController::start() {
    const int comic = comicOf(gameObject()->name);
    // The lock is only ever hidden here, so in every other case it stays as the scene has it. The
    // state is read once, at the start of the button.
    if (!comic || !DataManager::instance || DataManager::instance->getManhuaState(comic) != "r") return;
    eng::Transform* first = transform()->child(0);
    eng::Transform* lock = first ? first->child(0) : nullptr;
    if (lock) lock->gameObject()->setActive(false);
}

void TheAboutUsSceneController::callback_btnTop() {
    backToMenu();
}

void TheAboutUsSceneController::openMakersPage() {
    click();
    ProjectPage::open();
}

ENG_REGISTER(TheManhuaSceneController, Component, t) {
    using M = TheManhuaSceneController;
    t.field("mTipsLayer", &M::mTipsLayer)
        .handler("EnterManhua", &M::EnterManhua)
        .handler("callback_btnTop", &M::callback_btnTop)
        .handler("rate", &M::rate)
        .handler("feedback", &M::feedback);
}
ENG_REGISTER(TheManhuaButtonController, Component, t) {}
ENG_REGISTER(TheAboutUsSceneController, Component, t) {
    t.handler("callback_btnTop", &TheAboutUsSceneController::callback_btnTop)
        .handler("openMakersPage", &TheAboutUsSceneController::openMakersPage);
}
