/*
 * Hands requests by name to the backend of the running engine, or writes them to the log when
 * there is no engine. exitController and rateController put such calls behind handler names, and
 * awake claims the static instance of each. rateme picks its route through hasHostApp.
 */
#include "game/menus/host_requests.h"

#include "engine/core/log.h"
#include "engine/reflect/registry.h"
#include "engine/runtime/engine.h"
#include "game/core/persistent.h"
#include "game/core/project_page.h"

void hostRequest(const std::string& method) {
    if (eng::Engine* e = eng::Engine::instance())
        e->backend().hostRequest(method);
    else
        eng::log("host request without an engine: " + method);
}

bool hasHostApp() {
    eng::Engine* e = eng::Engine::instance();
    // Without an engine the answer is false, so rateme then opens the project's page instead of
    // sending a request.
    return e && e->backend().platformName() == "Android";
}

void openWebPage(const std::string& url) {
    if (eng::Engine* e = eng::Engine::instance())
        e->backend().openURL(url);
    else
        eng::log("open url without an engine: " + url);
}

eng::Ref<exitController> exitController::instance;
eng::Ref<rateController> rateController::instance;

void exitController::awake() {
    claimInstance(instance, this);
}
void exitController::reqExit() {
    hostRequest("exitVexoGame");
}
void exitController::noInternet() {
    hostRequest("noInternet");
}

void rateController::awake() {
    claimInstance(instance, this);
}
void rateController::rateme() {
    if (hasHostApp())
        hostRequest("rateme");
    else
        ProjectPage::open();
}

ENG_REGISTER(exitController, Component, t) {
    t.handler("reqExit", &exitController::reqExit).handler("noInternet", &exitController::noInternet);
}
ENG_REGISTER(rateController, Component, t) {
    t.handler("rateme", &rateController::rateme);
}
