/*
 * Holds small independent components of the menu scene. Two panels close themselves and bring the
 * cat back to its usual drawing order, one component shows or hides its object by platform, and
 * one fits the main camera to the screen at start and after each resize.
 */
#include "game/menus/menu_panels.h"

#include "engine/reflect/registry.h"
#include "engine/render/camera.h"
#include "engine/runtime/engine.h"
#include "engine/scene/game_object.h"
#include "game/core/screen_fit.h"
#include "game/menus/host_requests.h"

void MoregamePanelController::callback_btnclose() {
    // MenuSceneController::callback_btnmoregame sets this order to 0 when it opens the panel;
    // closing has to put back 1.
    if (catobj) catobj->sortingOrder = 1;
    gameObject()->setActive(false);
}

void MoregamePanelController::openURLorShowInfo(const std::string& c_url) {
    openWebPage(c_url);
}

void YinSiPanelController::callback_btnclose() {
    if (catobj) catobj->sortingOrder = 1;
    gameObject()->setActive(false);
}

void needShowController::start() {
    eng::Engine* e = eng::Engine::instance();
    // Without an engine the platform counts as "Desktop", so isShowInEditor decides.
    const std::string platform = e ? e->backend().platformName() : "Desktop";
    if (platform == "Android")
        gameObject()->setActive(isShowInAndroid);
    else if (platform == "iPhone" || platform == "iOS")
        gameObject()->setActive(isShowInIphone);
    else
        gameObject()->setActive(isShowInEditor);
}

void ResolutionRatioController::start() {
    // The scene's own size has to be stored before the first fit, because onScreenResized
    // overwrites the camera's value.
    if (eng::Camera* cam = eng::Camera::main()) usual_ = cam->orthographicSize;
    onScreenResized();
}

void ResolutionRatioController::onScreenResized() {
    eng::Camera* cam = eng::Camera::main();
    // The fit starts from usual_ and not from the camera's present size, so repeated resizes do
    // not build on each other. While usual_ is 0, before start has found a camera, nothing
    // changes.
    if (cam && usual_ > 0) cam->orthographicSize = fittedOrthoSize(usual_, mOrthographicSize);
}

ENG_REGISTER(MoregamePanelController, Component, t) {
    t.field("catobj", &MoregamePanelController::catobj)
        .handler("callback_btnclose", &MoregamePanelController::callback_btnclose)
        .handler("openURLorShowInfo", &MoregamePanelController::openURLorShowInfo);
}
ENG_REGISTER(YinSiPanelController, Component, t) {
    t.field("catobj", &YinSiPanelController::catobj)
        .handler("callback_btnclose", &YinSiPanelController::callback_btnclose);
}
ENG_REGISTER(needShowController, Component, t) {
    t.field("isShowInAndroid", &needShowController::isShowInAndroid)
        .field("isShowInIphone", &needShowController::isShowInIphone)
        .field("isShowInEditor", &needShowController::isShowInEditor);
}
ENG_REGISTER(ResolutionRatioController, Component, t) {
    t.field("mOrthographicSize", &ResolutionRatioController::mOrthographicSize);
}
