// A headless engine over the game's real assets, with helpers the core tests share.
#pragma once
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/io/assets.h"
#include "engine/io/kv_store.h"
#include "engine/scene/scene_files.h"
#include "engine/scene/world.h"
#include "tests/support/test_engine.h"

namespace core_test {

// The game's scenes, and the test scenes of tests/data/game (a small day, the code panels) by their names.
inline bool loadScene(eng::World& world, const std::string& name) {
    const std::filesystem::path file = std::filesystem::path(CATDAYS_TEST_GAME_SCENES) / (name + ".json");
    if (!std::filesystem::exists(file)) return eng::SceneFiles::loadScene(world, name);
    std::ifstream in(file);
    const nlohmann::json scene = nlohmann::json::parse(in, nullptr, false);
    if (scene.is_discarded()) return false;
    world.unloadScene();
    return eng::SceneFiles::buildScene(world, scene, name);
}

class CoreTest : public eng::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::Assets::setRoot(CATDAYS_ASSET_DIR);
        eng::SceneFiles::clearCache();
        engine->world.setSceneLoader(&loadScene);
    }
    eng::KeyValueStore& store() { return engine->store; }
    // The first scene of the game, started: its managers are awake and have run their start.
    void loadLogo() {
        engine->world.requestSceneLoad("00_LogoScene");
        frames(2);
    }
    int countObjects(const std::string& name) {
        int n = 0;
        engine->world.forEachObject([&](eng::GameObject* g) { n += g->name == name; });
        return n;
    }
    static bool logged(std::size_t since, const std::string& text) { return eng::Log::containsSince(since, text); }
};

}  // namespace core_test
