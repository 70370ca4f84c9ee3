// Scene objects built from scene-file text over the game's real sprite sets and sounds, a main camera to tap
// through, the managers the actors call, and a probe that records every tap notification with its sender.
#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/platform/headless/headless_backend.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "tests/game/core/core_fixture.h"

namespace actors_test {

struct Heard {
    std::string name;
    std::string sender;  // the sender's type name, or "" when the post had none
    std::string senderObject;
};

class ActorTest : public core_test::CoreTest {
  public:
    static std::vector<Heard>& heard();  // the tap notifications since the last clear

  protected:
    void SetUp() override;
    void TearDown() override;

    // Builds the objects of a scene ({"objects": [...]}) beside the camera and managers, and runs their start.
    void build(const std::string& objectsJson);
    eng::GameObject* find(const std::string& pathOrName) { return engine->world.findAny(pathOrName); }
    // Presses and releases the primary pointer on the screen point that shows world point (x, y).
    void tapWorld(float x, float y);
    void tap(const std::string& name);
    std::string clipOf(const std::string& name);
    bool sounding(const std::string& path);  // the audio source on that object plays
    static bool missingClipLogged(std::size_t since) { return logged(since, "missing clip"); }
};

}  // namespace actors_test
