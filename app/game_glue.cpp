#include "app/game_glue.h"

#include "app/script.h"
#include "engine/runtime/engine.h"

#if CATDAYS_WITH_GAME
#include "game/core/game_manager.h"
#endif

namespace catdays {

void startGame(eng::Engine& engine, const std::string& firstScene) {
    engine.world.requestSceneLoad(firstScene);
}

std::function<void(int)> dayLoader() {
    return [](int day) {
#if CATDAYS_WITH_GAME
        // Without a persistent GameManager the day scene's own one becomes it, with that scene's day number.
        if (GameManager::instance) GameManager::instance->m_selectedLevel = day;
#endif
        eng::World::current().requestSceneLoad(daySceneName(day));
    };
}

}  // namespace catdays
