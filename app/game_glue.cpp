#include "app/game_glue.h"

#include "engine/runtime/engine.h"

namespace catdays {

void startGame(eng::Engine& engine, const std::string& firstScene) {
    engine.world.requestSceneLoad(firstScene);
}

std::function<void(int)> dayLoader() { return nullptr; }

}  // namespace catdays
