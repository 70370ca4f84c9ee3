// Day 20's transformation: smoke, then the cat (clear), the lion (lose 20-3) or the dog (lose 20-4).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/audio/audio_source.h"
#include "game/objects/change_anima_controller.h"
#include "game/objects/obj_dog_controller.h"
#include "tests/game/objects/actors_fixture.h"

namespace actors_test {
namespace {

// The four children start inactive, so one that is active later was switched on by the controller.
// The controller finds them by full path, so renaming a child means changing its m_ field too. The
// dog has two audio sources because it barks with one of them.
const char* kTransformation = R"({"objects": [
  {"name": "Change", "components": [
    {"type": "ChangeAnimaController", "m_Ocat": "Change/cat", "m_Oshizi": "Change/shizi", "m_Odog": "Change/dog",
     "m_smoke": "Change/smoke"}],
   "children": [
    {"name": "smoke", "active": false, "components": [{"type": "SpriteRenderer", "set": "smoke"},
                                                      {"type": "SpriteAnimator"}]},
    {"name": "cat", "active": false, "components": [{"type": "SpriteRenderer", "set": "cat"},
                                                    {"type": "SpriteAnimator"}, {"type": "OBJCatController"}]},
    {"name": "shizi", "active": false, "components": [{"type": "SpriteRenderer", "set": "shizi"},
                                                      {"type": "SpriteAnimator"}]},
    {"name": "dog", "active": false, "components": [{"type": "SpriteRenderer", "set": "dog"},
        {"type": "SpriteAnimator"}, {"type": "AudioSource", "clip": "dogBark"},
        {"type": "AudioSource", "clip": "dogBark"}, {"type": "OBJDogController"}]}
   ]}
]})";

class ChangeAnimaTest : public ActorTest {
  protected:
    // The scene is built anew for each test, with nothing started: a test chooses its outcome by
    // calling one of the play methods on change.
    void SetUp() override {
        ActorTest::SetUp();
        build(kTransformation);
        change = find("Change")->getComponent<ChangeAnimaController>();
    }
    // Reads the child's own switch, the one that the scene sets to false at the start.
    bool active(const std::string& child) { return find("Change/" + child)->activeSelf(); }
    ChangeAnimaController* change = nullptr;
};

// One ending: op starts it, appears names the child that must come out of the smoke and result is
// the expected log text. extraLog is null where no second line is expected, as for the cat.
struct Outcome {
    const char* what;
    std::function<void(ChangeAnimaController&)> op;
    const char* appears;
    const char* result;
    const char* extraLog;
};
void PrintTo(const Outcome& o, std::ostream* os) { *os << o.what; }
// Each outcome is a run of the day of its own: a run has one result.
class ChangeAnimaOutcome : public ChangeAnimaTest, public ::testing::WithParamInterface<Outcome> {};

// Checks each change from both sides. The smoke gives way between 0.3 and 0.35 seconds. The result
// must be missing at 0.3 + 0.05 + 1.4 = 1.75 seconds and present at 1.85, which brackets 1.82.
TEST_P(ChangeAnimaOutcome, AppearsFromTheSmokeAndEndsTheDayAt182Seconds) {
    const Outcome& c = GetParam();
    const auto mark = eng::Log::nextIndex();
    c.op(*change);
    EXPECT_TRUE(active("smoke"));
    advance(0.3);
    EXPECT_FALSE(active(c.appears));
    advance(0.05);
    EXPECT_FALSE(active("smoke"));
    EXPECT_TRUE(active(c.appears));
    advance(1.4);
    EXPECT_FALSE(logged(mark, "result:")) << "not before 1.82 s";
    advance(0.1);
    EXPECT_TRUE(logged(mark, c.result));
    if (c.extraLog) {
        EXPECT_TRUE(logged(mark, c.extraLog));
    }
    EXPECT_FALSE(missingClipLogged(mark));
}
INSTANTIATE_TEST_SUITE_P(
    Outcomes, ChangeAnimaOutcome,
    ::testing::Values(Outcome{"cat", [](ChangeAnimaController& c) { c.playCat(); }, "cat", "result: clear", nullptr},
                      Outcome{"lion", [](ChangeAnimaController& c) { c.playShizi(); }, "shizi", "result: lose 20-3",
                              "gamelose 20-3"},
                      Outcome{"dog", [](ChangeAnimaController& c) { c.playDog(); }, "dog", "result: lose 20-4",
                              "gamelose 20-4"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(ChangeAnimaTest, TheSmokePuffsForTheLion) {
    change->playShizi();
    // The smoke is gone by 0.35 seconds, so its clip has to be read early.
    advance(0.1);
    EXPECT_EQ(clipOf("Change/smoke"), "shiziSmoke");
}

TEST_F(ChangeAnimaTest, TheCatSitsDownHappilyHalfASecondAfterItAppears) {
    change->playCat();
    // The cat appears after about 0.32 seconds and sits down half a second later, near 0.82. The
    // checks at 0.75 and 0.85 lie on either side of that.
    advance(0.75);
    EXPECT_NE(clipOf("Change/cat"), "catsitdown");
    advance(0.1);
    EXPECT_EQ(clipOf("Change/cat"), "catsitdown");
    EXPECT_TRUE(sounding("SoundManager/effectCatHappy"));
}

TEST_F(ChangeAnimaTest, TheDogThatAppearsBarksWithOneOfItsTwoSources) {
    change->playDog();
    // 0.32 seconds for the smoke and 0.2 more, so that the bark has started but is still sounding.
    advance(0.32 + 0.2);
    auto* dog = find("Change/dog")->getComponent<OBJDogController>();
    int playing = 0;
    // Empty entries are skipped. The count must be exactly 1: 0 would be a silent dog, 2 both
    // sources at once.
    for (auto& s : dog->arrAllAudioSource) playing += s && s->isPlaying();
    EXPECT_EQ(playing, 1);
}

}  // namespace
}  // namespace actors_test
