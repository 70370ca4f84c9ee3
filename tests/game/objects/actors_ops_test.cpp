// What the days ask of the actors: each operation's clip from the real sprite sets, its state, its sound.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "engine/audio/audio_source.h"
#include "game/objects/change_anima_controller.h"
#include "game/objects/obj_can_pick_up_actor_controller.h"
#include "game/objects/obj_cat_controller.h"
#include "game/objects/obj_dashu_controller.h"
#include "game/objects/obj_dog_controller.h"
#include "game/objects/obj_empty_controller.h"
#include "game/objects/obj_girl_controller.h"
#include "game/objects/obj_maoliang.h"
#include "game/objects/obj_shizi_controller.h"
#include "tests/game/objects/actors_fixture.h"

namespace actors_test {
namespace {

// One of each actor with the parts its operations use. A reference of "." means the actor's own
// audio source, while the uncle's gate sound sits on a child and is given by its path from the
// root. The girl's state 1 is the start value that the state test expects as ActorsState01.
const char* kActors = R"({"objects": [
  {"name": "OBJCat", "layer": "gameActorLayer", "components": [
    {"type": "SpriteRenderer", "set": "cat"}, {"type": "SpriteAnimator"}, {"type": "BoxCollider"},
    {"type": "AudioSource", "clip": "catMeow"},
    {"type": "OBJCatController", "OBJEffectSource": "."}]},
  {"name": "OBJActorGirl", "layer": "gameActorLayer", "components": [
    {"type": "SpriteRenderer", "set": "girl"}, {"type": "SpriteAnimator"}, {"type": "BoxCollider"},
    {"type": "OBJGirlController", "mGameActorsState": 1}]},
  {"name": "OBJdog", "layer": "gameActorLayer", "components": [
    {"type": "SpriteRenderer", "set": "dog"}, {"type": "SpriteAnimator"}, {"type": "BoxCollider"},
    {"type": "OBJDogController"}]},
  {"name": "OBJdashu", "layer": "gameActorLayer", "components": [
    {"type": "SpriteRenderer", "set": "dashu"}, {"type": "SpriteAnimator"}, {"type": "BoxCollider"},
    {"type": "AudioSource", "clip": "effctmanlaugh"},
    {"type": "OBJdashuController", "effect_opengate": "OBJdashu/gate"}],
   "children": [{"name": "gate", "components": [{"type": "AudioSource", "clip": "doorCreak"}]}]},
  {"name": "OBJshizi", "layer": "gameActorLayer", "components": [
    {"type": "SpriteRenderer", "set": "shizi"}, {"type": "SpriteAnimator"}, {"type": "BoxCollider"},
    {"type": "AudioSource", "clip": "lionRoar"},
    {"type": "OBJshiziController", "effect_ShiziJiao": "."}]},
  {"name": "OBJmaoliang", "layer": "gameActorLayer", "components": [
    {"type": "SpriteRenderer", "set": "maoliang"}, {"type": "SpriteAnimator"}, {"type": "BoxCollider"},
    {"type": "AudioSource", "clip": "doorCreak"},
    {"type": "OBJmaoliang", "effect_opengate": "."}]}
]})";

class ActorOpsTest : public ActorTest {
  protected:
    void SetUp() override {
        ActorTest::SetUp();
        build(kActors);
    }

  public:
    // Public because the table entries call it through an ActorOpsTest reference from inside a
    // test class derived from it, where C++ refuses access to a protected member. The object must
    // exist and carry a T, since the result is dereferenced unchecked.
    template <class T>
    T& on(const std::string& name) {
        return *find(name)->getComponent<T>();
    }
};

// Runs a table of operations on one shared set of actors and compares the clip right after each
// call, with no frame in between. An operation must therefore switch the clip at once, whatever
// the previous row left playing.
TEST_F(ActorOpsTest, EveryOperationPlaysItsClipFromTheSpriteSet) {
    struct Case {
        const char* object;
        std::string clip;
        // Takes the fixture as an argument, so the actor is looked up when the row runs and not
        // while the table is built.
        std::function<void(ActorOpsTest&)> op;
    };
    // Turns a pointer to a parameterless cat method into a row's operation. The inner lambda
    // captures the pointer by value, because f is gone once the outer call returns. The helpers
    // for the other actors work the same way.
    auto cat = [](void (OBJCatController::*f)()) {
        return [f](ActorOpsTest& x) { (x.on<OBJCatController>("OBJCat").*f)(); };
    };
    auto girl = [](void (OBJGirlController::*f)()) {
        return [f](ActorOpsTest& x) { (x.on<OBJGirlController>("OBJActorGirl").*f)(); };
    };
    auto dog = [](void (OBJDogController::*f)()) {
        return [f](ActorOpsTest& x) { (x.on<OBJDogController>("OBJdog").*f)(); };
    };
    auto dashu = [](void (OBJdashuController::*f)()) {
        return [f](ActorOpsTest& x) { (x.on<OBJdashuController>("OBJdashu").*f)(); };
    };
    auto shizi = [](void (OBJshiziController::*f)()) {
        return [f](ActorOpsTest& x) { (x.on<OBJshiziController>("OBJshizi").*f)(); };
    };
    // Takes a callable instead of a method pointer, because some bowl operations need a stage
    // number.
    auto bowl = [](std::function<void(OBJmaoliang&)> f) {
        return [f](ActorOpsTest& x) { f(x.on<OBJmaoliang>("OBJmaoliang")); };
    };
    // A clip name need not match its method: catStayedOnGuizi plays "catShangmian", and both
    // playIceShow and playicedashu play "icedashu". For the bowl the number becomes the end of the
    // clip name, so maoliangIceToWater(3) gives "iceToWater3" and maoliangWaterToIce(5) gives
    // "waterToIce5".
    const std::vector<Case> cases = {
        {"OBJCat", "01", cat(&OBJCatController::play01)},
        {"OBJCat", "02", cat(&OBJCatController::play02)},
        {"OBJCat", "catRun", cat(&OBJCatController::catRun)},
        {"OBJCat", "catShangmian", cat(&OBJCatController::catStayedOnGuizi)},
        {"OBJCat", "catJump", cat(&OBJCatController::catJumpDownGuizi)},
        {"OBJCat", "catFail", cat(&OBJCatController::catFailGuizi)},
        {"OBJCat", "catSmoke", cat(&OBJCatController::catSomke)},
        {"OBJCat", "cathand", cat(&OBJCatController::cathand)},
        {"OBJCat", "zhayanjing", cat(&OBJCatController::catzhayanjing)},
        {"OBJCat", "catJump02", cat(&OBJCatController::catJump02)},
        {"OBJCat", "catsitdown", cat(&OBJCatController::catsitdown)},
        {"OBJCat", "catsleep", cat(&OBJCatController::catsleep)},
        {"OBJCat", "catAngry", cat(&OBJCatController::catAngry)},
        {"OBJCat", "cathappymusic", cat(&OBJCatController::cathappymusic)},
        {"OBJCat", "catdiaozhe", cat(&OBJCatController::catdiaozhe)},
        {"OBJCat", "catInIce", cat(&OBJCatController::catInIce)},
        {"OBJActorGirl", "girlReadBook", girl(&OBJGirlController::girlReadBook)},
        {"OBJActorGirl", "girlzzpengwuguan", girl(&OBJGirlController::girlPengwuguan)},
        {"OBJActorGirl", "girlzzshit", girl(&OBJGirlController::girlShit)},
        {"OBJActorGirl", "01", girl(&OBJGirlController::play01)},
        {"OBJActorGirl", "02", girl(&OBJGirlController::play02)},
        {"OBJdog", "dogsit", dog(&OBJDogController::dogsit)},
        {"OBJdog", "dogeat", dog(&OBJDogController::dogeat)},
        {"OBJdog", "dogwalk", dog(&OBJDogController::dogwalk)},
        {"OBJdashu", "showdashu", dashu(&OBJdashuController::playShow)},
        {"OBJdashu", "icedashu", dashu(&OBJdashuController::playIceShow)},
        {"OBJdashu", "icedashu", dashu(&OBJdashuController::playicedashu)},
        {"OBJdashu", "dashuchuangdixia", dashu(&OBJdashuController::playDashuchuangdixia)},
        {"OBJdashu", "dashuRun", dashu(&OBJdashuController::dashuRun)},
        {"OBJdashu", "dashujiaodai", dashu(&OBJdashuController::dashuJiaodai)},
        {"OBJdashu", "doctorDashuShengqi", dashu(&OBJdashuController::playDashuAngry)},
        {"OBJdashu", "showdashucat", dashu(&OBJdashuController::showdashucat)},
        {"OBJdashu", "showdashudog", dashu(&OBJdashuController::showdashudog)},
        {"OBJshizi", "shiziAngry01", shizi(&OBJshiziController::Play_shizi_idle_angry)},
        {"OBJshizi", "shiziAngry02", shizi(&OBJshiziController::Play_shizi_walk_angry)},
        {"OBJshizi", "shiziidle", shizi(&OBJshiziController::Play_shizi_idle)},
        {"OBJshizi", "shiziWalk", shizi(&OBJshiziController::Play_shizi_walk)},
        {"OBJshizi", "shiziWalkhit", shizi(&OBJshiziController::Play_shizi_walkhit)},
        {"OBJshizi", "smallRun", shizi(&OBJshiziController::Play_shizi_shiziSmallRun)},
        {"OBJshizi", "shiziSmoke", shizi(&OBJshiziController::Play_shizi_shiziSmoke)},
        {"OBJmaoliang", "maoliang", bowl([](OBJmaoliang& b) { b.dropmaoliang(); })},
        {"OBJmaoliang", "maoliangsmoke", bowl([](OBJmaoliang& b) { b.maoliangsmoke(); })},
        {"OBJmaoliang", "iceToWater3", bowl([](OBJmaoliang& b) { b.maoliangIceToWater(3); })},
        {"OBJmaoliang", "iceToWater4", bowl([](OBJmaoliang& b) { b.maoliangIceToWater(4); })},
        {"OBJmaoliang", "waterToIce1", bowl([](OBJmaoliang& b) { b.maoliangWaterToIce(1); })},
        {"OBJmaoliang", "waterToIce5", bowl([](OBJmaoliang& b) { b.maoliangWaterToIce(5); })},
    };
    // Taken before the first operation, so the check after the loop sees just the log lines these
    // rows caused.
    const auto mark = eng::Log::nextIndex();
    for (const Case& c : cases) {
        // Adds the object and clip to a failure message, since the rows share the same expectation
        // line.
        SCOPED_TRACE(std::string(c.object) + " " + c.clip);
        c.op(*this);
        EXPECT_EQ(clipOf(c.object), c.clip);
    }
    // Complements the name comparison: none of the requested clips may have been reported as
    // missing.
    EXPECT_FALSE(missingClipLogged(mark));
}

// Checks how a hit depends on the state each actor is in, and which operations change that state.
// The steps build on one another, so their order matters.
TEST_F(ActorOpsTest, StateChangesFollowTheOperations) {
    using Cat = OBJCatController::GameActorsState;
    using Girl = OBJGirlController::GameActorsState;
    using Dashu = OBJdashuController::DashuState;
    using Shizi = OBJshiziController::shiziState;
    auto& cat = on<OBJCatController>("OBJCat");
    auto& girl = on<OBJGirlController>("OBJActorGirl");
    auto& dashu = on<OBJdashuController>("OBJdashu");
    auto& shizi = on<OBJshiziController>("OBJshizi");

    // These start values are what the first hits below rely on: the uncle shows himself from
    // closed, the lion roars from idle, and the girl swaps from state 01.
    EXPECT_EQ(dashu.mDashuState, Dashu::dashu_Closed);
    EXPECT_EQ(shizi.mShiziState, Shizi::shizi_idle);
    EXPECT_EQ(girl.mGameActorsState, Girl::ActorsState01) << "the scene's start value";

    // A state outside the pair that a hit swaps between. With "catJump" playing, a swap would be
    // visible as a change to "01" or "02".
    cat.mGameActorsState = Cat::ActorsZhayanjing;
    cat.catJumpDownGuizi();
    EXPECT_EQ(cat.mGameActorsState, Cat::ActorsZhayanjing) << "single clips leave the state alone";
    cat.hitObjState();
    EXPECT_EQ(clipOf("OBJCat"), "catJump") << "no swap outside states 0 and 1";

    // Two hits go round the full swap: from 01 to clip "02" and state 02, then back to clip "01".
    girl.hitObjState();
    EXPECT_EQ(clipOf("OBJActorGirl"), "02");
    EXPECT_EQ(girl.mGameActorsState, Girl::ActorsState02);
    girl.hitObjState();
    EXPECT_EQ(clipOf("OBJActorGirl"), "01");

    dashu.hitObjState();
    EXPECT_EQ(clipOf("OBJdashu"), "showdashu");
    EXPECT_EQ(dashu.mDashuState, Dashu::dashu_Show);
    // Running has to take him out of closed, or the next hit would bring back "showdashu".
    dashu.dashuRun();
    dashu.hitObjState();
    EXPECT_EQ(clipOf("OBJdashu"), "dashuRun") << "he shows himself only from closed";

    shizi.hitObjState();
    EXPECT_EQ(clipOf("OBJshizi"), "shiziAngry01");
    EXPECT_EQ(shizi.mShiziState, Shizi::shizi_idle_angry);
    // Walking replaces the angry state the first hit left, so this covers a hit on a lion that is
    // walking.
    shizi.Play_shizi_walk();
    shizi.hitObjState();
    EXPECT_EQ(clipOf("OBJshizi"), "shiziWalk") << "it roars at a tap only when idle";
}

// Brackets each delayed sound from both sides. For the man's laugh with its delay of 1.0 s, the
// source must be silent at 0.95 s and playing at 1.05 s; for the lion's roar at 0.4 s the two
// looks fall at 0.35 s and 0.45 s.
TEST_F(ActorOpsTest, SoundsComeWithTheirClipsAfterTheirDelays) {
    struct Case {
        const char* what;
        std::function<void(ActorOpsTest&)> op;
        // A path for find; it may name the actor itself, a child of it, or one of SoundManager's
        // shared sources.
        const char* source;  // the object whose audio source sounds
        // In seconds; 0 means the sound must be playing after a single frame.
        double delay;        // nothing before it, the sound just after it
    };
    // Some sounds come from the actor and others from SoundManager, even for the same actor: the
    // uncle's show uses the shared laugh, his ice show his own source.
    const std::vector<Case> cases = {
        {"the cat's poses", [](ActorOpsTest& x) { x.on<OBJCatController>("OBJCat").play02(); }, "OBJCat", 0},
        {"the uncle's show: the man's laugh", [](ActorOpsTest& x) { x.on<OBJdashuController>("OBJdashu").playShow(); },
         "SoundManager/effctmanlaugh", 1.0},
        {"the uncle's ice show: his own voice",
         [](ActorOpsTest& x) { x.on<OBJdashuController>("OBJdashu").playIceShow(); }, "OBJdashu", 1.8},
        {"the uncle's gate", [](ActorOpsTest& x) { x.on<OBJdashuController>("OBJdashu").effect_opengate_play(); },
         "OBJdashu/gate", 0},
        {"the lion's roar", [](ActorOpsTest& x) { x.on<OBJshiziController>("OBJshizi").Play_shizi_idle_angry(); },
         "OBJshizi", 0.4},
        {"the walking roar", [](ActorOpsTest& x) { x.on<OBJshiziController>("OBJshizi").Play_shizi_walk_angry(); },
         "OBJshizi", 0.4},
        {"the lion in smoke", [](ActorOpsTest& x) { x.on<OBJshiziController>("OBJshizi").Play_shizi_shiziSmoke(); },
         "SoundManager/effctSmokeCat", 0.01},
        {"the bowl's gate", [](ActorOpsTest& x) { x.on<OBJmaoliang>("OBJmaoliang").effect_opengate_play(); },
         "OBJmaoliang", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.op(*this);
        if (c.delay > 0) {
            // Stops 0.05 s short of the delay; the 0.1 s step after the silence check then ends
            // 0.05 s past it.
            advance(c.delay - 0.05);
            EXPECT_FALSE(sounding(c.source)) << "too early";
            advance(0.1);
        } else {
            frames(1);
        }
        EXPECT_TRUE(sounding(c.source));
        // Stopped once before and once after the wait. The 2 s outlast the longest delay in the
        // table, 1.8 s, and the second stop silences anything that started meanwhile. Rows share
        // sources, such as the two roars on OBJshizi, so a leftover sound would spoil the next
        // row's silence check.
        find(c.source)->getComponent<eng::AudioSource>()->stop();
        advance(2);  // let every pending sound of this case pass
        find(c.source)->getComponent<eng::AudioSource>()->stop();
    }
}

// Hits the placeholder first in its start state and then in dashu_Show, and listens to the shared
// laugh each time.
TEST_F(ActorOpsTest, ThePlaceholderLaughsOnlyWhileClosed) {
    build(R"({"objects": [{"name": "OBJempty", "layer": "gameActorLayer", "components": [
        {"type": "BoxCollider"}, {"type": "OBJemptyController"}]}]})");
    auto& empty = *find("OBJempty")->getComponent<OBJemptyController>();
    empty.hitObjState();
    // Just past the laugh's delay of about 1 s.
    advance(1.05);
    EXPECT_TRUE(sounding("SoundManager/effctmanlaugh"));
    // Silences the first laugh, so that the last check can fail only through a new one.
    find("SoundManager/effctmanlaugh")->getComponent<eng::AudioSource>()->stop();
    // Set directly, so the second hit does not depend on what the first one did to the state.
    empty.mEmptyState = OBJemptyController::EmptyState::dashu_Show;
    empty.hitObjState();
    advance(1.05);
    EXPECT_FALSE(sounding("SoundManager/effctmanlaugh"));
}

// Three sources are needed to show the limit: with two, a choice among all sources would look the
// same as a choice among the first two.
TEST_F(ActorOpsTest, TheDogBarksWithOneOfItsFirstTwoSourcesChosenAtRandom) {
    build(R"({"objects": [{"name": "OBJdog3", "components": [
        {"type": "AudioSource", "clip": "dogBark"}, {"type": "AudioSource", "clip": "dogBark"},
        {"type": "AudioSource", "clip": "dogBark"}, {"type": "OBJDogController"}]}]})");
    auto& dog = *find("OBJdog3")->getComponent<OBJDogController>();
    // Fatal on purpose, because the loops below index sources 0 to 2.
    ASSERT_EQ(dog.arrAllAudioSource.size(), 3u);
    std::set<int> used;
    // Enough rounds for both sources to turn up. If the two are equally likely, the chance that
    // one stays unheard through 24 rounds is 2 in 2^24, about one in eight million.
    for (int round = 0; round < 24; ++round) {
        dog.effect_DogJiao();
        // Looks at 0.1 s, before the bark's 0.15 s, and again at 0.2 s, after it.
        advance(0.1);
        for (auto& s : dog.arrAllAudioSource) EXPECT_FALSE(s->isPlaying()) << "the bark waits 0.15 s";
        advance(0.1);
        int playing = 0;
        for (int i = 0; i < 3; ++i)
            if (dog.arrAllAudioSource[static_cast<std::size_t>(i)]->isPlaying()) {
                ++playing;
                used.insert(i);
            }
        // Exactly one source may bark in a round; which one it was is gathered in used.
        EXPECT_EQ(playing, 1);
        // Each round must start silent, or the check at 0.1 s would hear the bark of the round
        // before.
        for (auto& s : dog.arrAllAudioSource) s->stop();
    }
    EXPECT_EQ(used, (std::set<int>{0, 1})) << "both of the first two, never the third";
}

// Puts five actor controllers on one object that has no renderer, animator or audio source, then
// calls operations that need them. Reaching the end shows that the calls return normally, and the
// log must name the object and what it lacks.
TEST_F(ActorOpsTest, MissingSoundsAndAnimatorsAreLogLinesNotCrashes) {
    build(R"({"objects": [{"name": "OBJbare", "components": [
        {"type": "OBJCatController"}, {"type": "OBJdashuController"}, {"type": "OBJshiziController"},
        {"type": "OBJmaoliang"}, {"type": "OBJDogController"}]}]})");
    eng::GameObject* bare = find("OBJbare");
    const auto mark = eng::Log::nextIndex();
    bare->getComponent<OBJCatController>()->play01();  // no effect source: silent
    bare->getComponent<OBJdashuController>()->playIceShow();
    bare->getComponent<OBJdashuController>()->effect_opengate_play();
    bare->getComponent<OBJshiziController>()->Play_shizi_idle_angry();
    bare->getComponent<OBJmaoliang>()->effect_opengate_play();
    bare->getComponent<OBJDogController>()->effect_DogJiao();
    // Goes past the dog's 0.15 s and the lion's 0.4 s, so a message written only when a delayed
    // sound falls due is in the log as well.
    advance(0.5);
    // The message names the requested clip and the object, though there is no animator to play it.
    EXPECT_TRUE(logged(mark, "missing clip: \"01\" on OBJbare"));
    EXPECT_TRUE(logged(mark, "OBJbare: effect_opengate is not set"));
    EXPECT_TRUE(logged(mark, "OBJbare: effect_ShiziJiao is not set"));
    // The dog's sources are found by count and not through a reference, so its message gives the
    // number.
    EXPECT_TRUE(logged(mark, "OBJbare: the dog has 0 audio sources"));
}

}  // namespace
}  // namespace actors_test
