/*
 * Builds scene text for the furniture tests and records what the furniture posts. SetUp loads an
 * object whose probe component, once started, observes the names in its list; the handler then
 * appends each notification's name, sender type and sender object to the list that heardCount
 * searches. The string builders nest: tappable and plain each write one object, and scene joins
 * them into the text that build takes.
 */
#include "tests/game/objects/furniture_fixture.h"

#include "engine/reflect/registry.h"
#include "engine/scene/scene_files.h"
#include "game/core/notification_center.h"

namespace furniture_test {

class FurnitureProbe : public eng::Component {
    ENG_COMPONENT(FurnitureProbe)
  public:
    static constexpr const char* kNames[] = {
        "onOBJGuiziClicked",    "onOBJGuizi03Clicked",   "onBingxiangClicked", "DoorClicked",
        "onWeiboluOpen",        "onWeiboluClose",        "BaoxianguiClicked",  "MaoziClicked",
        "HaiBaoClicked",        "HuaPengClicked",        "KaiguanTurnOn",      "KaiguanTurnOff",
        "kaiguan02Clicked",     "kaiguan03Clicked",      "FDJKaiGuanClicked",  "ImageFadianjiClicked",
        "OBJXguangjikaiguanOn", "OBJXguangjikaiguanOff", "onTimeClicked",      "qukuanjiClicked",
        "ShouDianTongClicked",  "XianWeiJingClicked",    "XiangboClicked",     "KeyClicked",
        "OBJchachablueClicked", "ShitClicked",           "onClicked"};
    void start() override {
        for (const char* n : kNames) NotificationCenter::DefaultCenter()->AddObserver(this, n);
    }
    void hear(const Notification& n) {
        // A notification without a sender is recorded with an empty type and object name.
        eng::Component* s = n.sender.get();
        actors_test::ActorTest::heard().push_back({n.name, s ? s->typeName() : "", s ? s->gameObject()->name : ""});
    }
};
ENG_REGISTER(FurnitureProbe, Component, t) {
    // "onClicked" gets no handler here, so this probe adds no second entry for it.
    for (const char* n : FurnitureProbe::kNames)
        if (std::string(n) != "onClicked") t.handler(n, &FurnitureProbe::hear);
}

void FurnitureTest::SetUp() {
    ActorTest::SetUp();
    // The actors' probe hears "onClicked" already; this one hears the rest.
    build(R"({"objects": [{"name": "FurnitureProbe", "components": [{"type": "FurnitureProbe"}]}]})");
}

std::string FurnitureTest::tappable(const std::string& name, const std::string& set, const std::string& components,
                                    float x, const std::string& extra) {
    const std::string sprite =
        set.empty() ? R"({"type": "SpriteRenderer"})"
                    : R"({"type": "SpriteRenderer", "set": ")" + set + R"("}, {"type": "SpriteAnimator"})";
    // Both joins assume a comma: extra must end with its own, and components must not be empty
    // because one is written before it.
    return R"({"name": ")" + name + R"(", "layer": "gameActorLayer", "pos": [)" + std::to_string(x) + R"(, 0, 0], )" +
           extra + R"("components": [)" + sprite + R"(, {"type": "BoxCollider", "size": [2, 2, 1]}, )" + components +
           "]}";
}

std::string FurnitureTest::plain(const std::string& name, bool active, const std::string& extra) {
    // As in tappable, extra must bring its own trailing comma.
    return R"({"name": ")" + name + R"(", "active": )" + (active ? "true" : "false") + ", " + extra +
           R"("pos": [0, 5, 0], "components": [{"type": "SpriteRenderer"}]})";
}

std::string FurnitureTest::scene(std::initializer_list<std::string> nodes) {
    std::string s = R"({"objects": [)";
    bool first = true;
    for (const auto& n : nodes) {
        // The comma goes before every node but the first, so an empty list still gives a valid
        // empty array.
        s += (first ? "" : ",") + n;
        first = false;
    }
    return s + "]}";
}

int FurnitureTest::heardCount(const std::string& name) const {
    int n = 0;
    for (const Heard& h : heard())
        if (h.name == name) ++n;
    return n;
}

}  // namespace furniture_test
