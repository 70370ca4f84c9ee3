/*
 * Holds the page address fixed at build time, opens it through the engine's backend with a notice
 * on screen, and hides link buttons when the address is empty.
 */
#include "game/core/project_page.h"

#include "engine/core/log.h"
#include "engine/reflect/registry.h"
#include "engine/runtime/engine.h"
#include "engine/scene/game_object.h"
#include "game/core/localization.h"
#include "game/core/notice_banner.h"
#include "game/core/sound_manager.h"

#ifndef CATDAYS_PROJECT_PAGE
#define CATDAYS_PROJECT_PAGE ""
#endif

namespace ProjectPage {

std::string& address() {
    // The macro only sets the initial value; callers can assign through the returned reference.
    static std::string page = CATDAYS_PROJECT_PAGE;
    return page;
}

bool open() {
    if (address().empty()) {
        eng::log("project page: this build names none");
        return false;
    }
    if (eng::Engine* e = eng::Engine::instance()) e->backend().openURL(address());
    NoticeBanner::say(
        LocalizationManager::withValue(LocalizationManager::GetInstance().GetValue("PageOpened"), address()));
    return true;
}

}  // namespace ProjectPage

void ProjectPageLink::awake() {
    // Checked once, on waking: an address set later does not show the button again.
    if (ProjectPage::address().empty()) gameObject()->setActive(false);
}

void ProjectPageLink::open() {
    if (SoundManager::instance) SoundManager::instance->effect_btnSource();
    ProjectPage::open();
}

ENG_REGISTER(ProjectPageLink, Component, t) {
    t.handler("open", &ProjectPageLink::open);
}
