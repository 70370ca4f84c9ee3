// The day shell over the real assets: the logo scene's managers, then the test day (assets/scenes/test_day.json),
// driven through the headless backend's pointer events. Scene loads are recorded; a scene other than those two is
// stood in for by an empty one, so a test sees where play goes without playing that scene.
#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_files.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/level/days_controller.h"
#include "game/level/game_camera_controller.h"
#include "game/level/image_item_package_controller.h"
#include "game/level/item_names.h"
#include "tests/game/core/core_fixture.h"

namespace level_test {

// Plays a test day through the running engine. SetUp swaps in a scene loader that records each
// name, brings up the logo scene, then calls openDay, which loads the day, empties that record and
// fetches the two managers. Tests find objects by scene path, turn them into screen points and
// pass those to tap or drag, which queue pointer events and run a frame after each one. A test may
// call openDay again to start over on a fresh day.
class LevelTest : public core_test::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // Set before openDay makes its request, so the day's load goes through it. The name is
        // recorded before the branch, so a stood-in scene is listed too.
        engine->world.setSceneLoader([this](eng::World& w, const std::string& name) {
            loads.push_back(name);
            if (name == "00_LogoScene" || name == "test_day") return core_test::loadScene(w, name);
            w.unloadScene();
            return eng::SceneFiles::buildScene(w, nlohmann::json::parse(R"({"objects": []})"), name);
        });
        loadLogo();
        openDay();
    }

    void openDay() {
        engine->world.requestSceneLoad("test_day");
        // The load is only requested above; frames must run before the lookups below can see the
        // new scene.
        frames(2);
        // Drops the day's own load, so from here `loads` holds only where play went and a test can
        // expect it to be empty.
        loads.clear();
        gm = GameManager::instance.get();
        data = DataManager::instance.get();
        // A failed ASSERT leaves only this function, but a fatal failure during SetUp also keeps
        // gtest from running the test body.
        ASSERT_NE(gm, nullptr);
        ASSERT_NE(data, nullptr);
        ASSERT_NE(camera(), nullptr);
    }

    eng::GameObject* find(const std::string& path) const { return engine->world.findAny(path); }
    bool shown(const std::string& path) const {
        eng::GameObject* g = find(path);
        return g && g->activeInHierarchy();
    }
    gameCameraController* camera() const {
        eng::GameObject* g = find("Main Camera");
        return g ? g->getComponent<gameCameraController>() : nullptr;
    }
    // Needs the day to be open: the path is looked up on each call and the result is used without
    // a null check.
    DaysController* days() const { return find("TestDay")->getComponent<DaysController>(); }
    ImageItemPackageController* bar() const {
        return find("Main Camera/Canvas/GameMenu/ImageItemPackage")->getComponent<ImageItemPackageController>();
    }

    // The screen point of a UI element's centre, or of a scene object's position.
    eng::Vec2 screenOf(eng::GameObject* g) const {
        for (eng::Transform* t = g->transform(); t; t = t->parent())
            if (auto* cv = t->gameObject()->getComponent<eng::Canvas>()) {
                // Lays the canvas out first, so the corners include changes made since the last
                // frame.
                cv->layout();
                eng::Vec3 c[4];
                static_cast<eng::RectTransform*>(g->transform())->worldCorners(c);
                // Corners 0 and 2 lie opposite each other, so their midpoint is the centre
                // wherever the pivot sits.
                return cv->worldToScreen((c[0] + c[2]) * 0.5f);
            }
        return screenOfWorld(g->transform()->position());
    }
    eng::Vec2 screenOfWorld(eng::Vec3 w) const { return eng::Camera::main()->worldToScreenPoint(w).xy(); }

    void tap(eng::Vec2 p) {
        backend().queue({eng::PointerEvent::Kind::Down, 0, p});
        // The press gets a frame of its own, so it is handled before the release is queued.
        frames(1);
        backend().queue({eng::PointerEvent::Kind::Up, 0, p});
        frames(1);
    }
    void tapUI(const std::string& path) {
        eng::GameObject* g = find(path);
        ASSERT_NE(g, nullptr) << path;
        tap(screenOf(g));
    }
    // Presses, moves there in `steps` frames and releases, as a finger would; pointer `id`.
    void drag(eng::Vec2 from, eng::Vec2 to, int steps = 18, int id = 0) {
        backend().queue({eng::PointerEvent::Kind::Down, id, from});
        frames(1);
        for (int i = 1; i <= steps; ++i) {
            // Starts at 1 so the last move lands exactly on `to`; with 18 steps, move 9 is
            // halfway. The cast keeps the division from being an integer one, which would give 0
            // until the last step.
            backend().queue({eng::PointerEvent::Kind::Move, id, from + (to - from) * (static_cast<float>(i) / steps)});
            frames(1);
        }
        backend().queue({eng::PointerEvent::Kind::Up, id, to});
        frames(1);
    }
    // Matches by prefix because the names in the bar carry a changing tail. Gives the first active
    // match in slot order, or null.
    eng::GameObject* barItem(const std::string& prefix) const {
        for (eng::Transform* c : bar()->transform()->children())
            if (c->gameObject()->activeSelf() && itemPrefix(c->gameObject()->name) == prefix) return c->gameObject();
        return nullptr;
    }
    void dragItem(const std::string& prefix, eng::Vec2 to) {
        eng::GameObject* item = barItem(prefix);
        ASSERT_NE(item, nullptr) << prefix;
        drag(screenOf(item), to);
    }
    // Lists prefixes in slot order, leaving out items that are already on their way to being
    // destroyed.
    std::vector<std::string> inventory() const {
        std::vector<std::string> out;
        for (eng::Transform* c : bar()->transform()->children())
            if (c->gameObject()->activeSelf() && !c->gameObject()->destroying())
                out.push_back(itemPrefix(c->gameObject()->name));
        return out;
    }
    // Take a mark before the action, then pass it to countLog, so lines from earlier steps are not
    // counted.
    static std::size_t mark() { return eng::Log::nextIndex(); }
    static int countLog(std::size_t since, const std::string& text) { return eng::Log::countSince(since, text); }
    // A scene object that can be taken into the bar.
    eng::GameObject* pickable(const std::string& name, eng::Vec3 at) {
        eng::GameObject* g = engine->world.create(name);
        g->transform()->setPosition(at);
        return g;
    }

    // Scene names in the order they were loaded since the last openDay.
    std::vector<std::string> loads;
    GameManager* gm = nullptr;
    DataManager* data = nullptr;
};

}  // namespace level_test
