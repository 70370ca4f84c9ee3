/*
 * Tests the notification center: who hears a post, in what order, and what happens when the list
 * of observers changes during delivery. Probes write what they hear into one global list, and a
 * table of cases compares that list and the log with what is expected. A post names a handler and
 * goes to the observer's whole object, so other components on it can hear it too. The table's
 * cases share one center and one world, so the list and the registrations are cleared before each.
 * A second test follows the shared center through a scene load and its own destruction.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/reflect/registry.h"
#include "engine/scene/world.h"
#include "game/core/notification_center.h"
#include "tests/game/core/core_fixture.h"

namespace core_test {

// Shared by all probes so that the order across objects can be checked. Nothing empties it
// automatically; a test clears it before it posts.
std::vector<std::string> g_heard;

// Records every notification it is given; a case can make it act during delivery.
class BusProbe : public eng::Component {
    ENG_COMPONENT(BusProbe)
public:
    std::string tag;
    // Gets the probe itself, so that a case can remove it or post in its name. Left empty, the
    // probe only records.
    std::function<void(BusProbe&)> onPing;
    void Ping(const Notification& n) {
        // Recorded before the reaction runs, so a probe's own entry comes ahead of whatever its
        // reaction causes.
        hear(n);
        if (onPing) onPing(*this);
    }
    void Pong(const Notification& n) { hear(n); }
    void Bare() { g_heard.push_back(tag + ":Bare"); }

private:
    void hear(const Notification& n) {
        // The sender part appears only if there is one: "a:Ping" for a null sender,
        // "a:Ping@obj_poster" for the probe tagged "poster".
        g_heard.push_back(tag + ":" + n.name + (n.sender ? "@" + n.sender->gameObject()->name : ""));
    }
};
// The strings are the names that posts use. Bare takes no argument, yet is registered the same
// way.
ENG_REGISTER(BusProbe, Component, t) {
    t.handler("Ping", &BusProbe::Ping).handler("Pong", &BusProbe::Pong).handler("Bare", &BusProbe::Bare);
}

// Never registers, but has a handler of the same name.
class BusSibling : public eng::Component {
    ENG_COMPONENT(BusSibling)
public:
    void Ping(const Notification& n) { g_heard.push_back("sibling:" + n.name); }
};
ENG_REGISTER(BusSibling, Component, t) {
    t.handler("Ping", &BusSibling::Ping);
}

namespace {

class BusTest : public CoreTest {
public:
    // The cases are lambdas that get the fixture as a plain reference, so the helpers they use are
    // public.
    void step(int n) { frames(n); }
    NotificationCenter& center() { return *NotificationCenter::DefaultCenter(); }
    // Without an object, the probe gets a new one named "obj_" and its tag, the name seen in the
    // expected senders. Passing one puts several probes on the same object.
    BusProbe* probe(const std::string& tag, eng::GameObject* on = nullptr) {
        if (!on) on = engine->world.create("obj_" + tag);
        auto* p = on->addComponent<BusProbe>();
        p->tag = tag;
        return p;
    }
};

struct BusCase {
    const char* what;
    std::function<void(BusTest&)> run;
    // The lists default to empty, so a case can leave out the trailing ones.
    std::vector<std::string> heard = {};
    std::vector<std::string> logs = {};     // lines written while the case ran
    std::vector<std::string> notLogs = {};  // lines that must not be written
};

constexpr const char* kNotFound = "Notify list not found in PostNotification.";

TEST_F(BusTest, DeliveryFollowsRegistrationSnapshotsAndPrunesDeadObservers) {
    const std::vector<BusCase> cases = {
        {"a name nobody registered calls nothing",
         [](BusTest& x) { x.center().PostNotification(nullptr, "Ping"); },
         {},
         {kNotFound}},
        {"registering twice delivers once",
         [](BusTest& x) {
             auto* a = x.probe("a");
             x.center().AddObserver(a, "Ping");
             // The second registration adds no entry; with two entries the object would hear the
             // post twice, as in the next case.
             x.center().AddObserver(a, "Ping");
             x.center().PostNotification(nullptr, "Ping");
         },
         {"a:Ping"},
         {},
         {kNotFound}},
        {"two observers on one object: the object hears every post twice",
         [](BusTest& x) {
             // Each registration makes the object call Ping on all its components. Two
             // registrations times two probes give four entries, in the order a, b, a, b.
             auto* a = x.probe("a");
             auto* b = x.probe("b", a->gameObject());
             x.center().AddObserver(a, "Ping");
             x.center().AddObserver(b, "Ping");
             x.center().PostNotification(nullptr, "Ping");
         },
         {"a:Ping", "b:Ping", "a:Ping", "b:Ping"}},
        {"a sibling with a handler of that name hears it too, and the sender comes along",
         [](BusTest& x) {
             auto* a = x.probe("a");
             // Never passed to AddObserver; it hears the post because it sits on a registered
             // object.
             a->gameObject()->addComponent<BusSibling>();
             auto* poster = x.probe("poster");
             x.center().AddObserver(a, "Ping");
             x.center().PostNotification(poster, "Ping");
         },
         {"a:Ping@obj_poster", "sibling:Ping"}},
        {"a handler without an argument is called",
         [](BusTest& x) {
             x.center().AddObserver(x.probe("a"), "Bare");
             x.center().PostNotification(nullptr, "Bare");
         },
         {"a:Bare"}},
        {"the sender given at registration filters nothing",
         [](BusTest& x) {
             auto* a = x.probe("a");
             auto* other = x.probe("other");
             x.center().AddObserver(a, "Ping", other);
             x.center().PostNotification(a, "Ping");
         },
         {"a:Ping@obj_a"}},
        {"an observer of an ended scene hears nothing and is dropped; its successor hears",
         [](BusTest& x) {
             auto* old = x.probe("old");
             x.center().AddObserver(old, "Ping");
             eng::World::current().destroy(old->gameObject());
             x.step(1);
             x.center().AddObserver(x.probe("new"), "Ping");
             // Destroying the object and adding an observer both leave the dead entry in place,
             // hence 2. The post that follows passes over it and drops it, leaving 1.
             ASSERT_EQ(x.center().notifications["Ping"].size(), 2u);
             x.center().PostNotification(nullptr, "Ping");
             EXPECT_EQ(x.center().notifications["Ping"].size(), 1u);
         },
         {"new:Ping"}},
        {"removing itself during delivery: the others still hear this post, it hears no later one",
         [](BusTest& x) {
             auto* a = x.probe("a");
             // Delivery goes through a snapshot of the list, so removing the current observer
             // doesn't make b miss this post. The second post then reaches b alone.
             a->onPing = [&x](BusProbe& self) { x.center().RemoveObserver(&self, "Ping"); };
             x.center().AddObserver(a, "Ping");
             x.center().AddObserver(x.probe("b"), "Ping");
             x.center().PostNotification(nullptr, "Ping");
             x.center().PostNotification(nullptr, "Ping");
         },
         {"a:Ping", "b:Ping", "b:Ping"}},
        {"an observer registered during delivery hears only later posts",
         [](BusTest& x) {
             auto* a = x.probe("a");
             auto* late = x.probe("late");
             // The first post doesn't reach "late", as its snapshot was taken before. The second
             // does, and registering again during it adds no second entry.
             a->onPing = [&x, late](BusProbe&) { x.center().AddObserver(late, "Ping"); };
             x.center().AddObserver(a, "Ping");
             x.center().PostNotification(nullptr, "Ping");
             x.center().PostNotification(nullptr, "Ping");
         },
         {"a:Ping", "a:Ping", "late:Ping"}},
        {"a post from a handler is delivered completely before the outer delivery goes on",
         [](BusTest& x) {
             auto* a = x.probe("a");
             auto* b = x.probe("b");
             // The nested post runs inside a's handler, so b hears Pong before the outer Ping gets
             // to it. The probe passes itself as sender, hence "@obj_a".
             a->onPing = [&x](BusProbe& self) { x.center().PostNotification(&self, "Pong"); };
             x.center().AddObserver(a, "Ping");
             x.center().AddObserver(b, "Ping");
             x.center().AddObserver(b, "Pong");
             x.center().PostNotification(nullptr, "Ping");
         },
         {"a:Ping", "b:Pong@obj_a", "b:Ping"}},
        {"empty names are refused with their log lines",
         [](BusTest& x) {
             // An empty name is refused before a list is created or looked for: the map stays
             // empty, and the "not found" line isn't written.
             x.center().AddObserver(x.probe("a"), "");
             x.center().PostNotification(nullptr, "");
             EXPECT_TRUE(x.center().notifications.empty());
         },
         {},
         {"Null name specified for notification in AddObserver.", "Null name sent to PostNotification."},
         {kNotFound}},
        {"removing the last observer removes the name; removing strangers does nothing",
         [](BusTest& x) {
             auto* a = x.probe("a");
             x.center().AddObserver(a, "Ping");
             // The name has an observer, but not this one, so a's entry must stay. The next call
             // names a list that doesn't exist.
             x.center().RemoveObserver(x.probe("stranger"), "Ping");
             x.center().RemoveObserver(a, "NeverRegistered");
             EXPECT_EQ(x.center().notifications.count("Ping"), 1u);
             x.center().RemoveObserver(a, "Ping");
             EXPECT_EQ(x.center().notifications.count("Ping"), 0u);
             x.center().PostNotification(nullptr, "Ping");
         },
         {},
         {kNotFound}},
    };
    for (const BusCase& c : cases) {
        SCOPED_TRACE(c.what);
        g_heard.clear();
        // The objects of earlier cases are still in the world; without their registrations they
        // hear nothing. The mark comes last, so only lines of this case count.
        center().notifications.clear();
        const auto mark = eng::Log::nextIndex();
        c.run(*this);
        EXPECT_EQ(g_heard, c.heard);
        for (const auto& line : c.logs) EXPECT_TRUE(logged(mark, line)) << line;
        for (const auto& line : c.notLogs) EXPECT_FALSE(logged(mark, line)) << line;
    }
}

TEST_F(BusTest, TheSharedCenterIsMadeOnFirstUseSurvivesSceneLoadsAndIsRemadeAfterADestroy) {
    NotificationCenter* c = NotificationCenter::DefaultCenter();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->gameObject()->name, "Default Notification Center");
    EXPECT_EQ(NotificationCenter::DefaultCenter(), c);
    auto* keeper = probe("keeper");
    // Without this the scene load would destroy the probe along with its scene, and the post below
    // would have nobody to reach.
    engine->world.markPersistent(keeper->gameObject());
    c->AddObserver(keeper, "Ping");
    loadLogo();
    ASSERT_EQ(NotificationCenter::DefaultCenter(), c);  // registrations outlive the scene that made them
    g_heard.clear();
    c->PostNotification(nullptr, "Ping");
    EXPECT_EQ(g_heard, std::vector<std::string>{"keeper:Ping"});

    engine->world.destroy(c->gameObject());
    // The destroy takes effect with the next frame. After that the call makes a new center with no
    // registrations, so observers would have to register again.
    frames(1);
    NotificationCenter* fresh = NotificationCenter::DefaultCenter();
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->notifications.empty());
    EXPECT_EQ(countObjects("Default Notification Center"), 1);
}

}  // namespace
}  // namespace core_test
