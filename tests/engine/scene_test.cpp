/*
 * Drives a world through scene loads, frames and destroys, and compares what its objects went
 * through with exact expectations. The components write their lifecycle calls and messages to one
 * global list, g_events, which tests clear just before the step they examine. Scene files fill the
 * components' fields through the names registered here, so a renamed field or handler must change
 * in the scenes and messages that use it. Much of the world's work waits for the end of a frame,
 * so the tests call frames() between asking for a change and checking it, while Ref handles show
 * whether an object still lives.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/reflect/registry.h"
#include "engine/scene/scene_files.h"
#include "engine/scene/world.h"
#include <nlohmann/json.hpp>
#include "tests/support/test_engine.h"

namespace eng::test {

// Components used by the scene tests: they record their lifecycle and expose fields of every bindable kind.
std::vector<std::string> g_events;

// Writes each lifecycle call as "tag:event", so that one comparison of g_events checks both the
// calls and their order across several objects.
class Recorder : public Component {
    ENG_COMPONENT(Recorder)
  public:
    // Bound before awake() runs when a scene file sets it: the lifecycle test expects "a:awake",
    // not ":awake". With addComponent the tag is set only after the component has been returned.
    std::string tag;
    void awake() override { g_events.push_back(tag + ":awake"); }
    void onEnable() override { g_events.push_back(tag + ":enable"); }
    void start() override { g_events.push_back(tag + ":start"); }
    // Counted rather than logged, so that frames do not flood the event list and exact comparisons
    // stay short.
    void update() override { ++updates; }
    void onDisable() override { g_events.push_back(tag + ":disable"); }
    void onDestroy() override { g_events.push_back(tag + ":destroy"); }
    void Ping(const std::string& arg) { g_events.push_back(tag + ":ping " + arg); }
    void Bare() { g_events.push_back(tag + ":bare"); }
    int updates = 0;
};
// The string names are what scene files and sendMessage look up. Ping takes an argument and Bare
// takes none, so both handler shapes are covered.
ENG_REGISTER(Recorder, Component, t) {
    t.field("tag", &Recorder::tag);
    t.handler("Ping", &Recorder::Ping);
    t.handler("Bare", &Recorder::Bare);
}

// Shares only the handler name Ping with Recorder and has no tag, so a message that reaches it was
// matched by name and not by component type.
class Other : public Component {
    ENG_COMPONENT(Other)
  public:
    void Ping(const std::string& arg) { g_events.push_back("other:ping " + arg); }
};
ENG_REGISTER(Other, Component, t) {
    t.handler("Ping", &Other::Ping);
}

// A manager of the kind every scene carries a copy of: the first becomes the instance and survives scene loads, a
// later copy destroys its own object as it wakes.
class Claimer : public Component {
    ENG_COMPONENT(Claimer)
public:
    // A weak reference: it reads empty once the manager is gone, and the next Claimer to wake then
    // becomes the instance.
    static inline Ref<Claimer> instance;
    // Holds every Claimer that woke, copies included. Being weak, the entries keep nothing alive
    // and show afterwards which copies really died.
    static inline std::vector<Ref<Claimer>> made;
    // Updates run by any Claimer other than the instance. It must stay 0, since a copy has to be
    // gone before its first update.
    static inline int copyUpdates = 0;
    void awake() override {
        made.emplace_back(this);
        World& w = World::current();
        if (!instance)
            instance = this;
        else if (instance.get() != this)
            w.destroy(gameObject());
        // Runs for a copy too, right after its destroy was requested. Being marked persistent must
        // not save an object already due to die, and the load test below depends on this order.
        w.markPersistent(gameObject());
    }
    void update() override {
        if (instance.get() != this) ++copyUpdates;
    }
};
ENG_REGISTER(Claimer, Component, t) {}

// Destroys another object from its own onDestroy.
class TakesAlong : public Component {
    ENG_COMPONENT(TakesAlong)
public:
    Ref<GameObject> other;
    // Asks for a destroy while the world is already carrying one out, so the world has to accept
    // new entries during that work.
    void onDestroy() override { World::current().destroy(other.get()); }
};
ENG_REGISTER(TakesAlong, Component, t) {}

enum class Mood { calm = 0, angry = 2 };
// One member for each kind of value a scene file can set: scalars, text, vectors, an enum, lists,
// and references to objects and components.
class Fields : public Component {
    ENG_COMPONENT(Fields)
  public:
    int count = 0;
    float speed = 0;
    bool flag = false;
    std::string label;
    Vec3 where;
    Color tint;
    Mood mood = Mood::calm;
    std::vector<float> times;
    Ref<GameObject> girl;
    Ref<Recorder> recorder;
    std::vector<Ref<GameObject>> items;
    Ref<GameObject> child;
};
// required() applies to the field named just before it, so moving a line in this chain can change
// which field is required. Only girl and recorder are; the other references may stay empty without
// a report.
ENG_REGISTER(Fields, Component, t) {
    t.field("count", &Fields::count)
        .field("speed", &Fields::speed)
        .field("flag", &Fields::flag)
        .field("label", &Fields::label)
        .field("where", &Fields::where)
        .field("tint", &Fields::tint)
        .field("mood", &Fields::mood)
        .field("times", &Fields::times)
        .field("girl", &Fields::girl)
        .required()
        .field("recorder", &Fields::recorder)
        .required<Recorder>()
        .field("items", &Fields::items)
        .field("child", &Fields::child);
}

namespace {

class SceneTest : public EngineTest {
  protected:
    // g_events is global and still holds what earlier tests in the same process wrote, so each
    // test starts by emptying it.
    void SetUp() override {
        EngineTest::SetUp();
        g_events.clear();
    }
};

// The numbers, the flag and the mood expected here differ from the initialisers in Fields, so a
// field that was silently left unbound fails its check.
TEST_F(SceneTest, LoadsObjectsTransformsAndBindsEveryKindOfField) {
    engine->world.loadSceneNow("fields");
    EXPECT_EQ(engine->world.activeScene(), "fields");
    GameObject* holder = engine->world.find("Holder");
    ASSERT_NE(holder, nullptr);
    auto* f = holder->getComponent<Fields>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->count, 7);
    EXPECT_FLOAT_EQ(f->speed, 2.5f);
    EXPECT_TRUE(f->flag);
    EXPECT_EQ(f->label, "你好");
    EXPECT_EQ(f->where, Vec3(1, 2, 3));
    EXPECT_EQ(f->tint, Color(1, 0, 0, 0.5f));
    EXPECT_EQ(f->mood, Mood::angry);
    EXPECT_EQ(f->times, (std::vector<float>{0.01f, 3.01f}));
    ASSERT_TRUE(f->girl);
    EXPECT_EQ(f->girl->name, "Girl");  // a reference to an object declared later in the file
    ASSERT_TRUE(f->recorder);
    EXPECT_EQ(f->recorder->tag, "girl");
    ASSERT_EQ(f->items.size(), 2u);
    EXPECT_EQ(f->items[0]->name, "Bag");
    EXPECT_EQ(f->items[1]->name, "Bowl");  // by path, an inactive object
    ASSERT_TRUE(f->child);
    EXPECT_EQ(f->child->name, "Pocket");
    GameObject* girl = engine->world.find("Girl");
    EXPECT_EQ(girl->layer, "gameActorLayer");
    EXPECT_EQ(girl->transform()->position(), Vec3(-14.4f, 1, 0));
    EXPECT_EQ(girl->transform()->localEulerAngles().z, 30.0f);
    EXPECT_EQ(girl->transform()->localScale(), Vec3(-1, 1, 1));
}

TEST_F(SceneTest, BadFieldsAndUnknownComponentsAreLoggedAndSkipped) {
    // Marks the log's position before the load, so that lines from earlier work cannot satisfy the
    // checks below.
    const auto mark = Log::nextIndex();
    engine->world.loadSceneNow("broken_fields");
    GameObject* g = engine->world.find("Holder");
    ASSERT_NE(g, nullptr);
    auto* f = g->getComponent<Fields>();
    ASSERT_NE(f, nullptr);
    // A value that cannot be converted leaves the field alone, here at its initialiser 0.
    EXPECT_EQ(f->count, 0);       // "seven" is not a number
    EXPECT_EQ(f->label, "kept");  // the good field next to it still binds
    EXPECT_FALSE(f->girl);
    EXPECT_TRUE(Log::containsSince(mark, "unknown component NoSuchThing"));
    EXPECT_TRUE(Log::containsSince(mark, "Fields.count: bad value"));
    EXPECT_TRUE(Log::containsSince(mark, "Fields.nope: no such field"));
    EXPECT_TRUE(Log::containsSince(mark, "no object at \"Nobody\""));
}

// A scene that cannot be built whole is not loaded: the log says why, and the running scene stays as it was.
TEST_F(SceneTest, MissingOrBrokenSceneKeepsTheRunningOne) {
    struct Case {
        const char* scene;
        const char* why;
    };
    // Each entry pairs a scene with the start of the expected reason. The template cases fail one
    // level deeper: the scene itself parses, but something it includes does not load.
    for (const Case& c : {
             Case{"does_not_exist", "scene missing: scenes/does_not_exist.json"},
             Case{"not_json", "scene is not valid JSON: scenes/not_json.json (parse error at line 1"},
             Case{"truncated", "scene is not valid JSON: scenes/truncated.json (parse error at line 8, column 38"},
             Case{"no_objects", "scene has no list of objects: scenes/no_objects.json"},
             Case{"missing_template",
                  "scene missing_template cannot be built: template missing: "
                  "templates/no_such_template.json"},
             Case{"broken_template",
                  "scene broken_template cannot be built: template is not valid JSON: "
                  "templates/truncated_widget.json (parse error at line 2"},
             Case{"../../etc/passwd", "scene name refused"},
         }) {
        SCOPED_TRACE(c.scene);
        // Loaded anew for each case, so that every failure is tried against the same running
        // scene.
        engine->world.loadSceneNow("fields");
        // If the failed load had torn down or rebuilt the running scene, this reference would read
        // empty even though a new Holder could be found by name.
        Ref<GameObject> holder = engine->world.find("Holder");
        const auto mark = Log::nextIndex();
        std::string why;
        EXPECT_FALSE(SceneFiles::check(c.scene, why));
        // rfind with position 0 tests for a prefix, so the expected text may stop before the rest
        // of the parser's message.
        EXPECT_EQ(why.rfind(c.why, 0), 0u) << why;
        engine->world.loadSceneNow(c.scene);
        // Gives destroys and loads that wait for the end of a frame the chance to happen before
        // the old scene is checked.
        frames(1);
        EXPECT_EQ(engine->world.activeScene(), "fields");
        EXPECT_TRUE(holder);
        EXPECT_EQ(engine->world.find("Before"), nullptr);
        EXPECT_TRUE(Log::containsSince(mark, c.why));
        EXPECT_TRUE(Log::containsSince(mark, std::string("scene could not be loaded: ") + c.scene));
    }
    // Starts non-empty to show that a successful check clears the reason.
    std::string why = "x";
    EXPECT_TRUE(SceneFiles::check("with_template", why));
    EXPECT_EQ(why, "");
}

TEST_F(SceneTest, AFailedLoadIsReportedWithItsName) {
    std::vector<std::string> failed;
    engine->world.onSceneLoadFailed = [&](const std::string& name) { failed.push_back(name); };
    engine->world.loadSceneNow("fields");
    // Covers both ways to load: the request fails only when the frame ends, while loadSceneNow
    // below reports before it returns. The order of the names in the list follows from that.
    engine->world.requestSceneLoad("does_not_exist");
    frames(1);
    engine->world.loadSceneNow("not_json");
    EXPECT_EQ(failed, (std::vector<std::string>{"does_not_exist", "not_json"}));
    EXPECT_EQ(engine->world.activeScene(), "fields");
}

TEST_F(SceneTest, RequiredReferencesAreReportedUntilTheyAreBound) {
    GameObject* holder = engine->world.create("Holder");
    auto* f = holder->addComponent<Fields>();
    EXPECT_EQ(f->type()->unmetRequirements(*f), (std::vector<std::string>{"girl: not bound", "recorder: not bound"}));
    GameObject* girl = engine->world.create("Girl");
    f->girl = girl;
    f->recorder = girl->addComponent<Recorder>();
    EXPECT_TRUE(f->type()->unmetRequirements(*f).empty());
    // The recorder sits on the girl, so destroying this one object empties both references and
    // brings back both reports.
    engine->world.destroyImmediate(girl);  // a reference to an object that is gone is unbound again
    EXPECT_EQ(f->type()->unmetRequirements(*f).size(), 2u);
}

TEST_F(SceneTest, LifecycleRunsAwakeEnableStartUpdateAndDestroyInOrder) {
    engine->world.loadSceneNow("lifecycle");
    // Loading runs awake and enable at once but leaves start to the first frame.
    EXPECT_EQ(g_events, (std::vector<std::string>{"a:awake", "a:enable"}));  // "b" sits under an inactive parent
    frames(1);
    EXPECT_EQ(g_events.back(), "a:start");
    auto* a = engine->world.find("A")->getComponent<Recorder>();
    frames(2);
    // One frame before the lookup and two after it make 3, so the first update comes in the same
    // frame as start.
    EXPECT_EQ(a->updates, 3);
    g_events.clear();
    // findAny is needed because find skips inactive objects. Activating the parent wakes "b"
    // inside the call, with no frame in between.
    engine->world.findAny("Hidden")->setActive(true);
    EXPECT_EQ(g_events, (std::vector<std::string>{"b:awake", "b:enable"}));
    frames(1);
    EXPECT_EQ(g_events.back(), "b:start");
    g_events.clear();
    const int before = a->updates;
    engine->world.find("A")->setActive(false);
    frames(1);
    EXPECT_EQ(a->updates, before);  // no updates while inactive
    EXPECT_EQ(g_events, (std::vector<std::string>{"a:disable"}));
    g_events.clear();
    engine->world.destroy(engine->world.findAny("Hidden"));
    EXPECT_TRUE(g_events.empty());  // at the end of the frame
    frames(1);
    // An active object is disabled before it is destroyed, so cleanup in onDisable runs first.
    EXPECT_EQ(g_events, (std::vector<std::string>{"b:disable", "b:destroy"}));
}

TEST_F(SceneTest, WeakReferencesReadEmptyAfterDestroyAndAfterASceneLoad) {
    engine->world.loadSceneNow("fields");
    Ref<GameObject> girl = engine->world.find("Girl");
    Ref<Recorder> rec = girl->getComponent<Recorder>();
    Ref<Transform> bag = engine->world.find("Bag")->transform();
    GameObject* keeper = engine->world.create("Keeper");
    engine->world.markPersistent(keeper);
    Ref<GameObject> keep = keeper;
    ASSERT_TRUE(girl && rec && bag);
    engine->world.destroy(girl.get());
    EXPECT_TRUE(girl);  // a destroy takes effect at the end of the frame
    frames(1);
    EXPECT_FALSE(girl);
    // The component goes with its object, so a reference to it empties as well.
    EXPECT_FALSE(rec);
    EXPECT_EQ(rec.get(), nullptr);
    EXPECT_TRUE(bag);
    engine->world.requestSceneLoad("lifecycle");
    frames(1);
    EXPECT_FALSE(bag);
    EXPECT_TRUE(keep);  // persistent objects survive scene loads
    EXPECT_EQ(engine->world.find("Keeper"), keeper);
    EXPECT_EQ(engine->world.find("Bag"), nullptr);
}

TEST_F(SceneTest, AnObjectDestroyedWhileASceneLoadsDiesWithThatLoad) {
    // Statics outlive a test. Without the reset a repeated run in the same process would count 12
    // entries in made instead of 6.
    Claimer::instance = {};
    Claimer::made.clear();
    Claimer::copyUpdates = 0;
    World& w = engine->world;
    w.requestSceneLoad("claimer");
    frames(2);
    // The count with one manager and its scene in place. A copy or a child left behind by any
    // later load would raise it.
    const std::size_t settled = w.objectCount();
    Ref<GameObject> manager = w.find("Manager");
    ASSERT_TRUE(manager);
    // Drops the first helper's own events, so the counts at the end concern only the helpers of
    // the copies.
    g_events.clear();
    for (int i = 0; i < 5; ++i) {
        w.requestSceneLoad("claimer");  // as the game loads scenes: at the end of a frame
        frames(2);
        // The load before the loop was the first, so i = 0 reports load 2.
        EXPECT_EQ(w.objectCount(), settled) << "after load " << i + 2;
    }
    EXPECT_EQ(w.find("Manager"), manager.get());
    // One Claimer from the first load and one from each of the five in the loop. Entry 0 is the
    // surviving instance, so the check for dead copies starts at 1.
    ASSERT_EQ(Claimer::made.size(), 6u);
    for (std::size_t i = 1; i < Claimer::made.size(); ++i) EXPECT_FALSE(Claimer::made[i]) << "copy " << i;
    EXPECT_EQ(Claimer::copyUpdates, 0);
    // Each copy's child went with it; the first manager's helper lives on.
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "helper:destroy"), 5);
    // The copies' helpers must die before a frame could start them.
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "helper:start"), 0);
    Claimer::instance = {};
}

TEST_F(SceneTest, AnObjectDestroyedByAnotherOnesOnDestroyDiesTheSameFrame) {
    World& w = engine->world;
    GameObject* a = w.create("a");
    GameObject* b = w.create("b");
    b->addComponent<Recorder>()->tag = "b";
    a->addComponent<TakesAlong>()->other = b;
    Ref<GameObject> rb = b;
    frames(1);
    const std::size_t before = w.objectCount();
    w.destroy(a);
    frames(1);
    EXPECT_FALSE(rb);
    frames(2);
    // Exactly two fewer: "b" is removed once, although its destroy was requested while that of "a"
    // was being carried out.
    EXPECT_EQ(w.objectCount(), before - 2);
}

TEST_F(SceneTest, DelayedDestroyWaitsItsTime) {
    GameObject* g = engine->world.create("g");
    Ref<GameObject> r = g;
    engine->world.destroy(g, 1.0f);
    // The delay is 1.0: at 0.9 the object still lives, and 0.2 more brings the total to 1.1, past
    // it.
    advance(0.9);
    EXPECT_TRUE(r);
    advance(0.2);
    EXPECT_FALSE(r);
}

TEST_F(SceneTest, SendByNameReachesEveryComponentWithTheHandlerAndIsSilentOtherwise) {
    GameObject* g = engine->world.create("g");
    g->addComponent<Recorder>()->tag = "r1";
    g->addComponent<Other>();
    g->addComponent<Recorder>()->tag = "r2";
    g_events.clear();
    g->sendMessage("Ping", std::string("hi"));
    // Handlers run in the order the components were added, across types: Other answers between the
    // two Recorders.
    EXPECT_EQ(g_events, (std::vector<std::string>{"r1:ping hi", "other:ping hi", "r2:ping hi"}));
    g_events.clear();
    g->sendMessage("NobodyHasThis");
    g->sendMessage("Bare", std::string("ignored"));  // a handler without argument is still called
    EXPECT_EQ(g_events, (std::vector<std::string>{"r1:bare", "r2:bare"}));
    g_events.clear();
    g->setActive(false);
    g->sendMessage("Ping", std::string("x"));
    // Only the disable events appear: a message sent to an inactive object reaches no handler.
    EXPECT_EQ(g_events, (std::vector<std::string>{"r1:disable", "r2:disable"}));
}

TEST_F(SceneTest, FindByNameAndPathSeesOnlyActiveObjects) {
    engine->world.loadSceneNow("fields");
    // A name with slashes is followed as a path from parent to child; a bare name finds the object
    // at any depth.
    EXPECT_EQ(engine->world.find("Main Camera/Canvas/tipsYNLayer")->name, "tipsYNLayer");
    EXPECT_EQ(engine->world.find("tipsYNLayer")->name, "tipsYNLayer");
    EXPECT_EQ(engine->world.find("Bowl"), nullptr);  // inactive
    EXPECT_NE(engine->world.findAny("Bowl"), nullptr);
    EXPECT_EQ(engine->world.find("Main Camera/Nope"), nullptr);
}

TEST_F(SceneTest, TemplatesAreIncludedWithOverridesAndCopiedAtRunTime) {
    engine->world.loadSceneNow("with_template");
    GameObject* shell = engine->world.find("Shell");
    ASSERT_NE(shell, nullptr);
    EXPECT_EQ(shell->transform()->position(), Vec3(5, 0, 0));
    auto* f = shell->transform()->find("Inner")->gameObject()->getComponent<Fields>();
    // The template's own value is 1, as the plain copies made below show; the label was not
    // overridden and keeps the template's text.
    EXPECT_EQ(f->count, 42);  // overridden by the scene
    EXPECT_EQ(f->label, "from template");
    ASSERT_TRUE(f->child);
    EXPECT_EQ(f->child, shell->transform()->find("Inner/Leaf")->gameObject());  // resolved inside the copy
    EXPECT_NE(shell->transform()->find("Extra"), nullptr);

    GameObject* a = SceneFiles::instantiate("widget");
    // Two copies exist at once, so a child reference resolved by a search of the whole world could
    // land on the wrong Leaf.
    GameObject* b = SceneFiles::instantiate("widget", shell->transform());
    ASSERT_TRUE(a && b);
    auto* fb = b->transform()->find("Inner")->gameObject()->getComponent<Fields>();
    EXPECT_EQ(fb->count, 1);
    EXPECT_EQ(fb->child, b->transform()->find("Inner/Leaf")->gameObject());  // its own leaf, not the other copy's
    EXPECT_EQ(b->transform()->parent(), shell->transform());
    const auto mark = Log::nextIndex();
    EXPECT_EQ(SceneFiles::instantiate("no_such_template"), nullptr);
    EXPECT_TRUE(Log::containsSince(mark, "template missing"));
}

TEST_F(SceneTest, NameInATemplateStandsForTheNameOfItsInstance) {
    // Builds straight from JSON text, without a scene file or the loader. The two instances differ
    // only in whether they give a name.
    ASSERT_TRUE(SceneFiles::buildScene(engine->world, nlohmann::json::parse(R"({"objects": [
        {"template": "widget", "name": "Kite"},
        {"template": "widget"}]})"), "inline"));
    auto label = [&](const char* path) {
        return engine->world.find(path)->getComponent<Fields>()->label;
    };
    EXPECT_EQ(label("Kite/Named"), "sprites/items/Kite.svg");
    EXPECT_EQ(label("Widget/Named"), "sprites/items/Widget.svg");  // no name given: the template's own
    // Text without the placeholder passes through unchanged.
    EXPECT_EQ(label("Kite/Inner"), "from template");
}

TEST_F(SceneTest, HierarchyKeepsSiblingOrderAndWorldPlaceOnReparent) {
    World& w = engine->world;
    GameObject* p = w.create("p");
    p->transform()->setPosition({10, 0, 0});
    p->transform()->setLocalScale({2, 2, 1});
    GameObject* a = w.create("a", p->transform());
    GameObject* b = w.create("b", p->transform());
    GameObject* c = w.create("c");
    c->transform()->setPosition({12, 4, 0});
    c->transform()->setParent(p->transform());
    // The world place is kept, so the local one is worked out from the parent: (12 - 10) / 2 = 1
    // and (4 - 0) / 2 = 2.
    EXPECT_EQ(c->transform()->localPosition(), Vec3(1, 2, 0));
    EXPECT_EQ(c->transform()->position(), Vec3(12, 4, 0));
    b->transform()->setAsFirstSibling();
    EXPECT_EQ(p->transform()->child(0), b->transform());
    EXPECT_EQ(p->transform()->child(1), a->transform());
    // The order is now b, a, c: moving b to the front shifts a back by one and leaves c last.
    EXPECT_EQ(c->transform()->siblingIndex(), 2);
    p->transform()->setParent(c->transform());  // a cycle is refused
    EXPECT_EQ(p->transform()->parent(), nullptr);
    c->transform()->setParent(nullptr, false);
    // With false the local values are kept instead of the world place, so (1, 2, 0) is now read
    // without the parent's offset and scale.
    EXPECT_EQ(c->transform()->position(), Vec3(1, 2, 0));
}

}  // namespace
}  // namespace eng::test
