// A day scene loaded from its real file, played through the real input path: taps on scene objects and pane
// arrows, drags out of the inventory bar, and what the day ended with.
#pragma once
#include <string>

#include "engine/core/math.h"
#include "engine/scene/game_object.h"
#include "tests/game/core/core_fixture.h"

namespace days_test {

class DayTest : public core_test::CoreTest {
  protected:
    void load(const std::string& scene);
    eng::GameObject* find(const std::string& path) { return engine->world.findAny(path); }
    bool shown(const std::string& path) {
        eng::GameObject* g = find(path);
        return g && g->activeInHierarchy();
    }
    // Pointer presses and releases (one frame each) at the screen point of a world point or of an object: a UI
    // element's centre, else its collider's centre, else its position.
    void tapWorld(eng::Vec3 world);
    void tap(const std::string& path);
    void pan(bool right);  // presses the arrow, then waits for the camera to arrive
    // Drags the bar's item of that prefix to a world point over 0.3 s and lets go.
    void dragTo(const std::string& prefix, eng::Vec3 world);
    void drag(const std::string& prefix, const std::string& targetPath);
    void giveItem(const std::string& prefix);
    bool inBar(const std::string& prefix);
    bool locked() { return shown("Main Camera/Canvas/OBJBlock"); }
    std::string clipOf(const std::string& path);
    // The last "result: …" line since `since` ("clear 2", "lose 2-1"), or "" when none.
    static std::string resultSince(std::size_t since);

  private:
    eng::Vec2 screenPointOf(eng::GameObject* go);
    void press(eng::Vec2 from, eng::Vec2 to, int moves);
};

}  // namespace days_test
