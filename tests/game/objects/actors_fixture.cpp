/*
 * Puts a small stage into the test world before each test and records the tap notifications posted
 * there. SetUp empties the shared record, builds the camera, managers and probe from scene text,
 * then runs a frame so the probe is listening before a test acts. Tests add their own actors to
 * the same world with build. A tap travels from a world point through the main camera to a screen
 * point, then into the headless backend as a press and a release.
 */
#include "tests/game/objects/actors_fixture.h"

#include "engine/audio/audio_source.h"
#include "engine/platform/input.h"
#include "engine/reflect/registry.h"
#include "engine/scene/scene_files.h"
#include "game/core/notification_center.h"

namespace actors_test {

// Registers for every tap notification the actors post.
class ActorTapProbe : public eng::Component {
    ENG_COMPONENT(ActorTapProbe)
  public:
    // One list drives both the observing in start and the handler registration below, so a name
    // added here reaches both.
    static constexpr const char* kNames[] = {"CatClicked",   "DogClicked",           "DashuClicked",
                                             "shiziClicked", "EmptyMaoliangClicked", "onClicked"};
    void start() override {
        for (const char* n : kNames) NotificationCenter::DefaultCenter()->AddObserver(this, n);
    }
    // Copies what it needs into strings, so an entry outlives its sender; a post without a sender
    // leaves both sender fields empty. The record is static because the probe is built from scene
    // text and holds no pointer to the test.
    void hear(const Notification& n) {
        eng::Component* s = n.sender.get();
        ActorTest::heard().push_back({n.name, s ? s->typeName() : "", s ? s->gameObject()->name : ""});
    }
};
ENG_REGISTER(ActorTapProbe, Component, t) {
    for (const char* n : ActorTapProbe::kNames) t.handler(n, &ActorTapProbe::hear);
}

namespace {
// The "./" references name children of SoundManager, so a child and its reference must be renamed
// together. Tests reach the same sources by paths such as "SoundManager/effctmanlaugh".
const char* kStage = R"({"objects": [
  {"name": "Main Camera", "pos": [0, 0, -10], "components": [{"type": "Camera"}]},
  {"name": "GameManager", "components": [{"type": "GameManager"}]},
  {"name": "SoundManager", "components": [
    {"type": "SoundManager", "effctmanlaugh": "./effctmanlaugh", "effctSmokeCat": "./effctSmokeCat",
     "effectCatHappy": "./effectCatHappy", "effectGameClear": "./effectGameClear", "effectGameLose": "./effectGameLose"}
   ], "children": [
    {"name": "effctmanlaugh", "components": [{"type": "AudioSource", "clip": "effctmanlaugh"}]},
    {"name": "effctSmokeCat", "components": [{"type": "AudioSource", "clip": "effctSmokeCat"}]},
    {"name": "effectCatHappy", "components": [{"type": "AudioSource", "clip": "effectCatHappy"}]},
    {"name": "effectGameClear", "components": [{"type": "AudioSource", "clip": "effectGameClear"}]},
    {"name": "effectGameLose", "components": [{"type": "AudioSource", "clip": "effectGameLose"}]}
   ]},
  {"name": "Probe", "components": [{"type": "ActorTapProbe"}]}
]})";
}  // namespace

// Created on first use and shared by the tests of one process, which is why SetUp and TearDown
// both clear it.
std::vector<Heard>& ActorTest::heard() {
    static std::vector<Heard> h;
    return h;
}

void ActorTest::SetUp() {
    CoreTest::SetUp();
    heard().clear();
    ASSERT_TRUE(eng::SceneFiles::buildScene(engine->world, nlohmann::json::parse(kStage), "actors_test"));
    frames(1);
}

void ActorTest::TearDown() {
    heard().clear();
    CoreTest::TearDown();
}

// A failed ASSERT here returns from build alone, and a calling test body carries on. Malformed
// JSON throws from parse instead of failing the assertion.
void ActorTest::build(const std::string& objectsJson) {
    ASSERT_TRUE(eng::SceneFiles::buildScene(engine->world, nlohmann::json::parse(objectsJson), "actors_test"));
    frames(1);
}

// Press and release go into separate frames, so the game sees the pointer down before it sees it
// lifted. The point is taken on the plane z = 0.
void ActorTest::tapWorld(float x, float y) {
    const eng::Vec2 p = eng::Camera::main()->worldToScreenPoint({x, y, 0}).xy();
    backend().queue({eng::PointerEvent::Kind::Down, 0, p});
    frames(1);
    backend().queue({eng::PointerEvent::Kind::Up, 0, p});
    frames(1);
}

// Aims at the object's own position, so the object must exist and its collider must cover that
// point.
void ActorTest::tap(const std::string& name) {
    const eng::Vec3 at = find(name)->transform()->position();
    tapWorld(at.x, at.y);
}

// An object without an animator gives a text that shows up plainly in a failed comparison; the
// object itself must exist.
std::string ActorTest::clipOf(const std::string& name) {
    auto* a = find(name)->getComponent<eng::SpriteAnimator>();
    return a ? a->currentClip() : "(no animator)";
}

// Also false when the object has no audio source.
bool ActorTest::sounding(const std::string& path) {
    auto* s = find(path)->getComponent<eng::AudioSource>();
    return s && s->isPlaying();
}

}  // namespace actors_test
