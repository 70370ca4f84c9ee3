// The actors' stage with a probe for every notification the furniture and the devices post, and a way to write a
// tappable object of the scene in one line.
#pragma once
#include <string>

#include "tests/game/objects/actors_fixture.h"

namespace furniture_test {

using actors_test::Heard;

class FurnitureTest : public actors_test::ActorTest {
  public:
    // A tappable object at (x, 0): its sprite set, a 2×2 collider, the given components (a JSON list body) and
    // extra members ("\"children\": [...]," …).
    static std::string tappable(const std::string& name, const std::string& set, const std::string& components,
                                float x = 0, const std::string& extra = "");
    static std::string plain(const std::string& name, bool active, const std::string& extra = "");
    static std::string scene(std::initializer_list<std::string> nodes);

  protected:
    void SetUp() override;
    int heardCount(const std::string& name) const;
    float localZ(const std::string& name) { return find(name)->transform()->localEulerAngles().z; }
    bool active(const std::string& name) { return find(name)->activeSelf(); }
};

using DeviceTest = FurnitureTest;

}  // namespace furniture_test
