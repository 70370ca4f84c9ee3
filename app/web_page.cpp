#include "app/web_page.h"

#include <emscripten.h>

#include <string>

#include "app/day_results.h"
#include "engine/platform/web/page.h"
#include "engine/runtime/engine.h"
#include "game/core/project_page.h"

namespace catdays {

void tellThePage(const eng::World& world) {
    static std::string told;
    const std::string& scene = world.activeScene();
    // A day is in progress from its scene's load to its result; a replay loads the scene again.
    const char* place = scene == "01_MenuScene"                            ? "menu"
                        : scene.rfind("Day", 0) == 0 && results().empty() ? "day"
                                                                           : "elsewhere";
    if (told == place) return;
    told = place;
    eng::web::setPlace(place);
}

}  // namespace catdays

// The page is going to the background (hidden, or left): the save is written now, not at the next frame, which a
// phone may never give a background tab.
extern "C" EMSCRIPTEN_KEEPALIVE void catdays_background() {
    if (eng::Engine* e = eng::Engine::instance()) e->toBackground();
}

// For tests: the project's page the next scenes' buttons open (a build names none by default).
extern "C" EMSCRIPTEN_KEEPALIVE void catdays_project_page(const char* url) {
    ProjectPage::address() = url ? url : "";
}
