// The shared tap test and what each actor does with a tap on it.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/physics.h"
#include "game/objects/obj_cat_controller.h"
#include "tests/game/objects/actors_fixture.h"

namespace actors_test {
namespace {

using CatState = OBJCatController::GameActorsState;

// Builds the JSON text of one actor at y 0 with a 2 by 2 by 1 box collider, so at x 0 it covers x
// and y from -1 to 1. The controller must be a complete JSON object, since it becomes the last
// entry of the components array. The extra text is spliced in between "pos" and "components", so
// when it is not empty it must end with its own comma, as in "rect": {"size": [2, 2]}, or the
// scene no longer parses. Nothing is escaped, so names must be free of quotes and backslashes.
std::string actor(const std::string& name, const std::string& set, const std::string& controller, float x, float z,
                  const std::string& extra = "") {
    return R"({"name": ")" + name + R"(", "layer": "gameActorLayer", "pos": [)" + std::to_string(x) + ", 0, " +
           std::to_string(z) + R"(], )" + extra + R"("components": [
        {"type": "SpriteRenderer", "set": ")" +
           set + R"("}, {"type": "SpriteAnimator"},
        {"type": "BoxCollider", "size": [2, 2, 1]}, )" +
           controller + "]}";
}

// Joins the nodes with commas into the text that build() takes. The comma goes before a node, not
// after it, because JSON allows no trailing one; an empty list gives a valid scene with no
// objects.
std::string scene(std::initializer_list<std::string> nodes) {
    std::string s = R"({"objects": [)";
    bool first = true;
    for (const auto& n : nodes) {
        s += (first ? "" : ",") + n;
        first = false;
    }
    return s + "]}";
}

TEST_F(ActorTest, EachActorAnswersATapOnItselfWithItsNotificationAndSender) {
    struct Case {
        const char* what;
        std::string node;
        // An empty list is a real expectation: the sizes are compared, so the tap must then post
        // nothing at all.
        std::vector<Heard> expect;  // sender: the type name of the component posted as sender
        bool gives = false;         // a character: its picture squashes under the finger at once
    };
    const std::vector<Case> cases = {
        {"the cat, a plain transform: no sender",
         actor("OBJCat", "cat", R"({"type": "OBJCatController"})", 0, 0),
         {{"CatClicked", "", ""}},
         true},
        {"the cat with a rectangle transform sends it",
         actor("OBJCat", "cat", R"({"type": "OBJCatController"})", 0, 0, R"("rect": {"size": [2, 2]},)"),
         {{"CatClicked", "RectTransform", "OBJCat"}},
         true},
        {"the dog", actor("OBJdog", "dog", R"({"type": "OBJDogController"})", 0, 0), {{"DogClicked", "", ""}}, true},
        {"the uncle sends his controller",
         actor("OBJdashu", "dashu", R"({"type": "OBJdashuController"})", 0, 0),
         {{"DashuClicked", "OBJdashuController", "OBJdashu"}},
         true},
        {"the lion sends its controller",
         actor("OBJshizi", "shizi", R"({"type": "OBJshiziController"})", 0, 0),
         {{"shiziClicked", "OBJshiziController", "OBJshizi"}},
         true},
        {"the bowl sends its controller",
         actor("OBJmaoliang", "maoliang", R"({"type": "OBJmaoliang"})", 0, 0),
         {{"EmptyMaoliangClicked", "OBJmaoliang", "OBJmaoliang"}}},
        {"a pick-up with a rectangle transform",
         actor("Imageitem07doumaobang", "maoliang", R"({"type": "OBJCanPickUpActorController"})", 0, 0,
               R"("rect": {"size": [2, 2]},)"),
         {{"onClicked", "RectTransform", "Imageitem07doumaobang"}}},
        {"a pick-up with a plain transform still names itself to the bar",
         actor("Imageitem07doumaobang", "maoliang", R"({"type": "OBJCanPickUpActorController"})", 0, 0),
         {{"onClicked", "Transform", "Imageitem07doumaobang"}}},
        {"the girl: logged only", actor("OBJActorGirl", "girl", R"({"type": "OBJGirlController"})", 0, 0), {}, true},
        {"the placeholder: logged only", actor("OBJempty", "dashu", R"({"type": "OBJemptyController"})", 0, 0), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        build(scene({c.node}));
        // The name is read back from the node's own JSON, so the object tapped and searched for
        // below is the one that was built.
        const std::string name = nlohmann::json::parse(c.node)["name"];
        // heard() is static and outlives a case, so it is emptied after the build; only what the
        // tap itself posts is compared.
        heard().clear();
        const auto mark = eng::Log::nextIndex();
        tap(name);
        // This has to stop the test on a mismatch, because the loop below indexes heard() by the
        // expected count.
        ASSERT_EQ(heard().size(), c.expect.size());
        for (std::size_t i = 0; i < c.expect.size(); ++i) {
            EXPECT_EQ(heard()[i].name, c.expect[i].name);
            EXPECT_EQ(heard()[i].sender, c.expect[i].sender);
            EXPECT_EQ(heard()[i].senderObject, c.expect[i].senderObject);
        }
        EXPECT_TRUE(logged(mark, name)) << "the tap test logs the hit object's name";
        EXPECT_FALSE(missingClipLogged(mark));
        // The squash is drawn only: the object's own scale (and so its collider) stays.
        const eng::SpriteRenderer* r = find(name)->getComponent<eng::SpriteRenderer>();
        // Comparing with the flag checks both ways: a character must be drawn lower than its
        // motionScale right after the tap, while the bowl, the pick-ups and the placeholder must
        // not be.
        EXPECT_EQ(r->drawScale().y < r->motionScale.y, c.gives);
        EXPECT_EQ(find(name)->transform()->localScale(), eng::Vec3(1, 1, 1));
        // Once the press time has passed, the drawn height must be back at exactly motionScale.
        advance(eng::SpriteRenderer::kPressTime);
        EXPECT_EQ(r->drawScale().y, r->motionScale.y);
        // The object goes before the next case because several cases reuse a name such as OBJCat,
        // and a leftover one could be found or hit instead. The renderer pointer above must not be
        // used past this point.
        engine->world.destroyImmediate(find(name));
        frames(1);
    }
}

// Smaller z is nearer to the camera. A cat at z 0 fills depths -0.5 to 0.5, a blocker at -2 fills
// -2.5 to -1.5 and hides it, and one at 3 starts at 2.5, behind it. The tap is matched by the name
// of the object hit, which is why two objects called OBJCat both answer a single hit.
TEST_F(ActorTest, TheNearestColliderOnTheActorLayerTakesTheTapAndNamesDecide) {
    struct Case {
        const char* what;
        std::string objects;
        int catTaps;  // "CatClicked" posts from one tap at (0, 0)
    };
    const std::string cat = R"({"type": "OBJCatController"})";
    // A collider with no controller, so it can take the hit but posts nothing itself. At 4 by 4 it
    // covers the whole face of the 2 by 2 cat.
    const std::string box = R"({"name": "%N", "layer": "%L", "pos": [0, 0, %Z],
        "components": [{"type": "BoxCollider", "size": [4, 4, 1]}]})";
    // Fills in a copy of the template, so box stays reusable. Only the first match of a
    // placeholder is replaced, which is enough as they occur once.
    auto blocker = [&](const std::string& n, const std::string& layer, float z) {
        std::string s = box;
        s.replace(s.find("%N"), 2, n);
        s.replace(s.find("%L"), 2, layer);
        s.replace(s.find("%Z"), 2, std::to_string(z));
        return s;
    };
    const std::vector<Case> cases = {
        {"alone, the cat hears it", scene({actor("OBJCat", "cat", cat, 0, 0)}), 1},
        {"an object in front on the layer hides the cat",
         scene({actor("OBJCat", "cat", cat, 0, 0), blocker("OBJBlock", "gameActorLayer", -2)}), 0},
        {"an object behind does not", scene({actor("OBJCat", "cat", cat, 0, 0), blocker("wall", "gameActorLayer", 3)}),
         1},
        {"a collider in front on another layer is not seen",
         scene({actor("OBJCat", "cat", cat, 0, 0), blocker("lamp", "Default", -2)}), 1},
        {"a front object of the same name lets both cats hear it",
         scene({actor("OBJCat", "cat", cat, 0, 0), actor("OBJCat", "cat", cat, 0, -1)}), 2},
        {"beyond the 20-unit ray the cat is out of reach", scene({actor("OBJCat", "cat", cat, 0, 11)}), 0},
        {"a cat on the Default layer is not tappable",
         scene({R"({"name": "OBJCat", "pos": [0, 0, 0], "components": [{"type": "BoxCollider", "size": [2, 2, 1]},
                 {"type": "OBJCatController"}]})"}),
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        build(c.objects);
        heard().clear();
        tapWorld(0, 0);
        EXPECT_EQ(static_cast<int>(heard().size()), c.catTaps);
        // Cleared by collider rather than by name, since the cases use different names and one
        // holds two objects of the same name. Objects without a box collider stay for the next
        // case.
        engine->world.forEachObject([&](eng::GameObject* g) {
            if (g->getComponent<eng::BoxCollider>()) engine->world.destroyImmediate(g);
        });
        frames(1);
    }
}

TEST_F(ActorTest, OnlyAPressThisFrameOnTheObjectIsATap) {
    build(scene({actor("OBJCat", "cat", R"({"type": "OBJCatController"})", 0, 0)}));
    // The press and the release use this same point, so the pointer never leaves the cat and only
    // the timing is tested.
    const eng::Vec2 p = eng::Camera::main()->worldToScreenPoint({0, 0, 0}).xy();
    backend().queue({eng::PointerEvent::Kind::Down, 0, p});
    frames(1);
    EXPECT_EQ(heard().size(), 1u);
    // Five frames with the pointer down would add posts if the tap test looked at the held state
    // instead of the moment of pressing.
    frames(5);  // held down
    backend().queue({eng::PointerEvent::Kind::Up, 0, p});
    frames(1);
    EXPECT_EQ(heard().size(), 1u) << "holding and releasing is no second tap";
    // The collider ends at 1 on both axes, so (5, 5) misses it. The list is not cleared in
    // between, so the count must still be the 1 from the first press.
    tapWorld(5, 5);
    EXPECT_EQ(heard().size(), 1u) << "a tap beside the cat";
}

TEST_F(ActorTest, TheCatSwapsItsPosesOnlyInItsFirstTwoStatesAndIgnoresTapsWhenUntappable) {
    struct Case {
        CatState start;
        std::vector<std::string> clips;  // after each of two taps
        std::vector<CatState> states;
        // The total over both taps, not per tap.
        int posts;
    };
    // Two taps show the swap going there and back: from ActorsState01 the first plays "02" and the
    // second returns to "01". The other three states keep their state and the "idle" clip, yet two
    // of them still post; only ActorNotClicked silences the tap.
    const std::vector<Case> cases = {
        {CatState::ActorsState01, {"02", "01"}, {CatState::ActorsState02, CatState::ActorsState01}, 2},
        {CatState::ActorsState02, {"01", "02"}, {CatState::ActorsState01, CatState::ActorsState02}, 2},
        {CatState::ActorsZhayanjing, {"idle", "idle"}, {CatState::ActorsZhayanjing, CatState::ActorsZhayanjing}, 2},
        {CatState::ActorReadyToWin, {"idle", "idle"}, {CatState::ActorReadyToWin, CatState::ActorReadyToWin}, 2},
        {CatState::ActorNotClicked, {"idle", "idle"}, {CatState::ActorNotClicked, CatState::ActorNotClicked}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.start));
        // The start state goes into the scene text as the enum's integer value, so it is set by
        // loading the scene and not by assigning it afterwards.
        build(scene({actor(
            "OBJCat", "cat",
            R"({"type": "OBJCatController", "mGameActorsState": )" + std::to_string(static_cast<int>(c.start)) + "}", 0,
            0)}));
        auto* cat = find("OBJCat")->getComponent<OBJCatController>();
        ASSERT_EQ(cat->mGameActorsState, c.start) << "the scene's start state survives the start";
        heard().clear();
        for (std::size_t i = 0; i < 2; ++i) {
            tap("OBJCat");
            EXPECT_EQ(clipOf("OBJCat"), c.clips[i]);
            EXPECT_EQ(cat->mGameActorsState, c.states[i]);
        }
        EXPECT_EQ(static_cast<int>(heard().size()), c.posts);
        engine->world.destroyImmediate(find("OBJCat"));
        frames(1);
    }
}

}  // namespace
}  // namespace actors_test
