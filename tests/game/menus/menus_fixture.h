// A headless engine over the game's real assets, started at the logo scene (the persistent managers), with taps
// through the real input path and a record of the scenes loaded.
#pragma once
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/io/assets.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_files.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "tests/game/core/core_fixture.h"
#include "tests/support/test_engine.h"

namespace menus_test {

class MenusTest : public eng::test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::Assets::setRoot(CATDAYS_ASSET_DIR);
        eng::SceneFiles::clearCache();
        engine->world.setSceneLoader([this](eng::World& w, const std::string& name) {
            loads.push_back(name);
            return core_test::loadScene(w, name);
        });
        load("00_LogoScene");  // the managers have started: first-run set-up done
        loads.clear();
    }

    eng::World& world() { return engine->world; }
    DataManager& dm() { return *DataManager::instance; }
    GameManager& gm() { return *GameManager::instance; }

    // Loads a scene and runs one frame more, so that its components have started.
    void load(const std::string& scene) {
        world().requestSceneLoad(scene);
        frames(1);
        ASSERT_EQ(world().activeScene(), scene);
        frames(1);
    }
    const std::string& scene() { return world().activeScene(); }

    eng::GameObject* find(const std::string& path) {
        eng::GameObject* g = world().findAny(path);
        EXPECT_NE(g, nullptr) << "no object at " << path;
        return g;
    }
    bool active(const std::string& path) {
        eng::GameObject* g = find(path);
        return g && g->activeInHierarchy();
    }
    std::string text(const std::string& path) {
        eng::GameObject* g = find(path);
        const eng::Text* t = g ? g->getComponentInChildren<eng::Text>(true) : nullptr;
        return t ? t->text : "(no text)";
    }

    // A press and a release on the centre of a UI element, as a finger would.
    void tap(const std::string& path) {
        eng::GameObject* g = world().find(path);
        ASSERT_NE(g, nullptr) << "no active object at " << path;
        auto* rt = dynamic_cast<eng::RectTransform*>(g->transform());
        ASSERT_NE(rt, nullptr) << path << " is not UI";
        eng::Canvas* canvas = nullptr;
        for (eng::Transform* t = rt; t && !canvas; t = t->parent())
            canvas = t->gameObject()->getComponent<eng::Canvas>();
        ASSERT_NE(canvas, nullptr);
        canvas->layout();
        eng::Vec3 c[4];
        rt->worldCorners(c);
        const eng::Vec2 p = canvas->worldToScreen((c[0] + c[2]) * 0.5f);
        const eng::Vec2 screen = backend().screenSize();
        ASSERT_TRUE(p.x >= 0 && p.y >= 0 && p.x <= screen.x && p.y <= screen.y) << path << " is off the screen";
        backend().queue({eng::PointerEvent::Kind::Down, 0, p});
        frames(1);
        backend().queue({eng::PointerEvent::Kind::Up, 0, p});
        frames(1);
    }

    static bool logged(std::size_t since, const std::string& line) { return eng::Log::containsSince(since, line); }

    std::vector<std::string> loads;  // scene names asked for, in order
};

}  // namespace menus_test
