// Camera conversions, ray casts, trigger overlaps and the UI event system, through the headless backend's pointer
// events.
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphics.h"
#include "tests/support/test_engine.h"

namespace eng::test {

// Keeps the names in a list, not a set, so a test can count how often a collider was reported and
// see which one came first.
class OverlapProbe : public Component {
    ENG_COMPONENT(OverlapProbe)
public:
    bool wantsTriggers() const override { return true; }
    void onTriggerStay(BoxCollider& other) override { seen.push_back(other.gameObject()->name); }
    // One entry per callback, in the order the callbacks came. It grows until a test clears it, so
    // counts taken later include earlier frames.
    std::vector<std::string> seen;
};

// Writes the callbacks into one log with their pointer ids, so a single comparison checks their
// order, their number and that no other pointer's events slipped in.
class DragProbe : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
    ENG_COMPONENT(DragProbe)
public:
    void onBeginDrag(PointerEventData& e) override { log.push_back("begin " + std::to_string(e.pointerId)); }
    void onDrag(PointerEventData& e) override { log.push_back("drag " + std::to_string(e.pointerId)); }
    void onEndDrag(PointerEventData& e) override { log.push_back("end " + std::to_string(e.pointerId)); }
    std::vector<std::string> log;
};

namespace {

class WorldInputTest : public EngineTest {
protected:
    // The base set-up runs first because the objects are made in its engine's world. The canvas is
    // a child of the camera object, so a test that moves the camera moves the canvas with it.
    void SetUp() override {
        EngineTest::SetUp();
        camObj = engine->world.create("Main Camera");
        camObj->transform()->setPosition({0, 0, -10});
        cam = camObj->addComponent<Camera>();
        GameObject* cv = engine->world.create("Canvas", camObj->transform(), true);
        canvas = cv->addComponent<Canvas>();
    }
    // Here size means full edge lengths around pos: a box at z 1 with depth 1 has its front face
    // at z 0.5. The default layer is the one the ray cast test puts in its mask.
    GameObject* box(const char* name, Vec3 pos, Vec3 size, const char* layer = "gameActorLayer") {
        GameObject* g = engine->world.create(name);
        g->layer = layer;
        g->transform()->setPosition(pos);
        auto* c = g->addComponent<BoxCollider>();
        c->size = size;
        return g;
    }
    // A UI image of the given canvas-pixel size, centred at the canvas point.
    GameObject* panel(const char* name, Vec2 at, Vec2 size, Transform* parent = nullptr) {
        // The last argument asks for a rectangle transform; the cast on the next line is unchecked
        // and relies on it.
        GameObject* g = engine->world.create(name, parent ? parent : canvas->transform(), true);
        auto* rt = static_cast<RectTransform*>(g->transform());
        rt->anchoredPosition = at;
        rt->sizeDelta = size;
        g->addComponent<Image>();
        return g;
    }
    Vec2 screenOf(Vec3 world) { return cam->worldToScreenPoint(world).xy(); }
    // Like move and release, this only queues the event. A test has to run a frame before it looks
    // at the effect, and events queued before the same frames() call are handled together.
    void press(int id, Vec2 p) { backend().queue({PointerEvent::Kind::Down, id, p}); }
    void move(int id, Vec2 p) { backend().queue({PointerEvent::Kind::Move, id, p}); }
    void release(int id, Vec2 p) { backend().queue({PointerEvent::Kind::Up, id, p}); }

    // Null until SetUp fills them; gtest builds a new fixture object for each test, so nothing
    // carries over from one test to the next.
    GameObject* camObj = nullptr;
    Camera* cam = nullptr;
    Canvas* canvas = nullptr;
};

TEST_F(WorldInputTest, WorldScreenAndCanvasRoundTrip) {
    camObj->transform()->setPosition({14.4f, 0, -10});
    EXPECT_NEAR(cam->viewWidth(), 14.4f, 1e-4);  // one pane across on the 9:16 window
    // With the camera at x 14.4 the view runs from 7.2 to 21.6 across and from -12.8 to 12.8 up.
    // The points are its centre, one inside, its top right corner and one just inside the left
    // edge.
    for (Vec3 w : {Vec3{14.4f, 0, 0}, Vec3{10, -7.5f, 0}, Vec3{21.6f, 12.8f, 0}, Vec3{7.3f, 3.3f, 0}}) {
        Vec3 s = cam->worldToScreenPoint(w);
        // The depth of 10 is the distance from the camera at z -10 to the plane z 0, on which the
        // points lie.
        Vec3 back = cam->screenToWorldPoint({s.x, s.y, 10});
        EXPECT_NEAR(back.x, w.x, 0.01f);
        EXPECT_NEAR(back.y, w.y, 0.01f);
        frames(1);  // the canvas follows the camera
        Vec3 onCanvas = canvas->screenToWorld(s.xy());
        Vec2 again = canvas->worldToScreen(onCanvas);
        EXPECT_NEAR(again.x, s.x, 0.01f);
        EXPECT_NEAR(again.y, s.y, 0.01f);
        // Going to local space and back gives onCanvas again, so the comparison with w below also
        // checks that the canvas lies over the same part of the world as the screen does.
        Vec3 local = canvas->transform()->inverseTransformPoint(onCanvas);
        Vec3 world = canvas->transform()->transformPoint(local);
        EXPECT_NEAR(world.x, w.x, 0.01f);
        EXPECT_NEAR(world.y, w.y, 0.01f);
    }
    // The centre of the screen is the canvas's centre; its corner is half the reference size away.
    EXPECT_NEAR(canvas->size().x, 720, 0.01f);
    EXPECT_NEAR(canvas->size().y, 1280, 0.01f);
    // The canvas's 720 pixels span 14.4 world units, 0.02 each, so (360, 640) lies 7.2 to the
    // right of the camera and 12.8 above it.
    Vec3 corner = canvas->transform()->transformPoint({360, 640, 0});
    EXPECT_NEAR(corner.x, 14.4f + 7.2f, 0.01f);
    EXPECT_NEAR(corner.y, 12.8f, 0.01f);
}

TEST_F(WorldInputTest, TapRayHitsTheNearestColliderOnTheAskedLayerOnly) {
    box("Far", {0, 0, 5}, {2, 2, 1});
    GameObject* nearBox = box("Near", {0, 0, 1}, {2, 2, 1});
    // This box and the disabled and hidden ones below all have front faces nearer to the camera
    // than Near's, so each would win the cast if its layer or state were ignored.
    box("OtherLayer", {0, 0, -1}, {2, 2, 1}, "Default");
    GameObject* disabled = box("Disabled", {0, 0, 0}, {2, 2, 1});
    disabled->getComponent<BoxCollider>()->setEnabled(false);
    GameObject* hidden = box("Hidden", {0, 0, 0.2f}, {2, 2, 1});
    hidden->setActive(false);
    const std::uint32_t mask = Layers::mask({"gameActorLayer"});
    Ray r = cam->screenPointToRay(screenOf({0.5f, 0.5f, 0}));
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast(r.origin, r.direction, 20, mask, hit));
    EXPECT_EQ(hit.collider->gameObject(), nearBox);
    // From the camera at z -10 to Near's front face at z 0.5.
    EXPECT_NEAR(hit.distance, 10.5f, 1e-3);
    // A ray of length 10 ends at z 0, half a unit short of Near. It does pass the front faces of
    // the three boxes that must not count, so a hit here would also show one of them leaking
    // through.
    EXPECT_FALSE(Physics::raycast(r.origin, r.direction, 10, mask, hit));  // too short
    Ray miss = cam->screenPointToRay(screenOf({5, 5, 0}));
    EXPECT_FALSE(Physics::raycast(miss.origin, miss.direction, 20, mask, hit));
    // Rotated and scaled boxes are hit where they are seen.
    GameObject* turned = box("Turned", {6, 0, 0}, {4, 0.5f, 1});
    // Scaled, the box is 4 by 1; turned by 90 degrees it stands 1 wide and 4 high and reaches y 2.
    // The ray at y 1.8 would pass above it if the rotation were left out.
    turned->transform()->setLocalEulerAngles({0, 0, 90});
    turned->transform()->setLocalScale({1, 2, 1});
    Ray up = cam->screenPointToRay(screenOf({6, 1.8f, 0}));
    ASSERT_TRUE(Physics::raycast(up.origin, up.direction, 20, mask, hit));
    EXPECT_EQ(hit.collider->gameObject(), turned);
}

TEST_F(WorldInputTest, ScreenPointsProjectOntoARectanglesPlane) {
    GameObject* g = panel("Plane", {100, -200}, {200, 200});
    frames(1);
    auto* rt = static_cast<RectTransform*>(g->transform());
    // Aims off the rectangle's centre, so an answer that merely returned its position would fail
    // the way back.
    const Vec2 screen = canvas->worldToScreen(g->transform()->position()) + Vec2{20, -10};
    Vec3 w;
    ASSERT_TRUE(screenPointToWorldPointInRectangle(rt, screen, cam, w));
    EXPECT_NEAR(w.z, g->transform()->position().z, 1e-4);
    const Vec2 back = canvas->worldToScreen(w);
    EXPECT_NEAR(back.x, screen.x, 0.01f);
    EXPECT_NEAR(back.y, screen.y, 0.01f);
    // A plane seen edge-on cannot be hit.
    rt->setLocalEulerAngles({0, 90, 0});
    // Turned by 90 degrees about y, the plane runs along the viewing direction, so there is no
    // single point where the ray crosses it.
    EXPECT_FALSE(screenPointToWorldPointInRectangle(rt, screen, cam, w));
}

TEST_F(WorldInputTest, TriggerHearsOfEveryOverlapEveryPhysicsStage) {
    GameObject* item = box("Imageitem06Jiandao_1", {0, 0, 0}, {1, 1, 1});
    item->getComponent<BoxCollider>()->isTrigger = true;
    auto* probe = item->addComponent<OverlapProbe>();
    // Unit boxes touch when their centres are 1 apart, so at 0.8 this one and the next each
    // overlap the trigger by 0.2, on opposite sides.
    box("OBJdashu", {0.8f, 0, 0}, {1, 1, 1});
    box("OBJCat", {-0.8f, 0, 0}, {1, 1, 1});
    box("FarAway", {5, 0, 0}, {1, 1, 1});
    frames(3);
    // Two overlaps in each of three frames: a lasting overlap is reported again every time, not
    // only when it starts.
    EXPECT_EQ(probe->seen.size(), 6u);
    EXPECT_EQ(std::count(probe->seen.begin(), probe->seen.end(), "OBJdashu"), 3);
    EXPECT_EQ(std::count(probe->seen.begin(), probe->seen.end(), "OBJCat"), 3);
    probe->seen.clear();
    item->transform()->setPosition({20, 0, 0});
    frames(2);
    EXPECT_TRUE(probe->seen.empty());
}

// The first report names what the trigger's centre lies over (of several, the smallest: the thing lying on the
// other), else the collider nearest to it, whatever the order the colliders came in.
TEST_F(WorldInputTest, TriggerHearsFirstOfWhatLiesUnderItsCentreElseOfTheNearest) {
    struct Box {
        const char* name;
        Vec3 pos, size;
    };
    struct Case {
        const char* what;
        Vec3 at;
        std::vector<Box> boxes;  // in the order they are made
        const char* first;
    };
    // The item is 2 wide, so it overlaps both boxes in each case and only the order is in
    // question. In the second, its centre at x -1.2 is inside Big (-4 to 4) but outside Small
    // (-0.5 to 0.5). In the third, the centre at 0 is 0.5 from Near's side and 0.9 from Far's.
    const Case cases[] = {
        {"on a small thing lying on a big one",
         {1, 0, 0},
         {{"Big", {0, 0, 0}, {8, 4, 2}}, {"Small", {1, 0, 0}, {1, 1, 2}}},
         "Small"},
        {"on the big one beside the small",
         {-1.2f, 0, 0},
         {{"Big", {0, 0, 0}, {8, 4, 2}}, {"Small", {0, 0, 0}, {1, 1, 2}}},
         "Big"},
        {"over neither, nearer the second",
         {0, 0, 0},
         {{"Far", {-1.4f, 0, 0}, {1, 1, 2}}, {"Near", {1.0f, 0, 0}, {1, 1, 2}}},
         "Near"},
        {"over the one made last",
         {0.9f, 0.9f, 0},
         {{"Beside", {0, 0, 0}, {1, 1, 2}}, {"Under", {1, 1, 0}, {1, 1, 2}}},
         "Under"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<GameObject*> made;
        for (const Box& b : c.boxes) made.push_back(box(b.name, b.pos, b.size));
        GameObject* item = box("Imageitem06Jiandao_1", c.at, {2, 2, 2});
        item->getComponent<BoxCollider>()->isTrigger = true;
        auto* probe = item->addComponent<OverlapProbe>();
        made.push_back(item);
        frames(1);
        // Both boxes must be heard; otherwise the right name could come first merely because the
        // other was missed.
        ASSERT_EQ(probe->seen.size(), c.boxes.size());
        EXPECT_EQ(probe->seen.front(), c.first);
        // A box left over from one case would overlap the next case's trigger and upset its count
        // and order.
        for (GameObject* g : made) engine->world.destroy(g);
        frames(1);
    }
}

TEST_F(WorldInputTest, UIOverAWorldObjectTakesTheTap) {
    box("OBJCat", {0, 0, 0}, {4, 4, 1});
    // 200 canvas pixels are 4 world units, so the button covers the cat's whole front.
    GameObject* btn = panel("BtnPause", {0, 0}, {200, 200});
    int clicks = 0;
    btn->addComponent<Button>()->addListener([&] { ++clicks; });
    Vec2 p = screenOf({0, 0, 0});
    press(0, p);
    frames(1);
    // The press itself still reaches the input state; pointerOverUI is what tells that the UI has
    // it.
    EXPECT_TRUE(engine->input.pointerDown(0));
    EXPECT_TRUE(engine->input.pointerOverUI(0));
    release(0, p);
    frames(1);
    EXPECT_EQ(clicks, 1);
    // Beside the button the world sees the pointer.
    Vec2 side = screenOf({3.0f, 3.0f, 0});
    // The button reaches 2 units from the centre, so (3, 3) is clear of it.
    press(0, side);
    frames(1);
    EXPECT_FALSE(engine->input.pointerOverUI(0));
    // A graphic that is no raycast target, or under a group that lets raycasts through, does not take it.
    btn->getComponent<Image>()->raycastTarget = false;
    // A second pointer is used because pointer 0 is still held down beside the button.
    press(1, p);
    frames(1);
    EXPECT_FALSE(engine->input.pointerOverUI(1));
}

TEST_F(WorldInputTest, ButtonListenerFiresOncePerClickAndNeverWhileNotInteractable) {
    GameObject* g = panel("Btn", {100, 100}, {160, 80});
    auto* b = g->addComponent<Button>();
    frames(1);
    int clicks = 0;
    b->addListener([&] { ++clicks; });
    // Taken after a frame has run, so that the panel's position comes from its layout.
    Vec2 at = canvas->worldToScreen(g->transform()->position());
    auto tap = [&](Vec2 down, Vec2 up) {
        press(0, down);
        frames(1);
        release(0, up);
        frames(1);
    };
    tap(at, at);
    EXPECT_EQ(clicks, 1);
    tap(at, at + Vec2{300, 300});  // released elsewhere: no click
    EXPECT_EQ(clicks, 1);
    b->interactable = false;
    tap(at, at);
    EXPECT_EQ(clicks, 1);
    b->interactable = true;
    // The button's own flag is on again here, so the group alone has to stop the click.
    g->addComponent<CanvasGroup>()->interactable = false;
    tap(at, at);
    EXPECT_EQ(clicks, 1);
    g->getComponent<CanvasGroup>()->interactable = true;
    tap(at, at);
    // Of the five taps only the first and the last count; the blocked ones are not made up for
    // later.
    EXPECT_EQ(clicks, 2);
}

TEST_F(WorldInputTest, DragsReportBeginMovesAndEndPerPointer) {
    GameObject* a = panel("ItemA", {-200, -500}, {120, 120});
    GameObject* b = panel("ItemB", {200, -500}, {120, 120});
    auto* da = a->addComponent<DragProbe>();
    auto* db = b->addComponent<DragProbe>();
    frames(1);
    Vec2 pa = canvas->worldToScreen(a->transform()->position());
    Vec2 pb = canvas->worldToScreen(b->transform()->position());
    press(0, pa);
    // Both pointers go down in the same frame, and the ids 0 and 3 leave a gap, so they cannot
    // pass for consecutive indexes.
    press(3, pb);
    frames(1);
    move(0, pa + Vec2{30, 40});
    move(3, pb + Vec2{-20, 60});
    frames(1);
    move(0, pa + Vec2{60, 80});
    frames(1);
    release(3, pb + Vec2{-20, 60});
    frames(1);
    release(0, pa + Vec2{60, 90});
    frames(1);
    // The first move, 50 pixels long, gives both the begin and a drag; the second gives one more
    // drag. The release lies 10 pixels beyond the last move and still adds no drag of its own.
    EXPECT_EQ(da->log, (std::vector<std::string>{"begin 0", "drag 0", "drag 0", "end 0"}));
    EXPECT_EQ(db->log, (std::vector<std::string>{"begin 3", "drag 3", "end 3"}));
    // A small wobble under the threshold is no drag.
    da->log.clear();
    press(0, pa);
    frames(1);
    // Under 3 pixels in all, with the release in the same frame: neither a begin nor an end may be
    // logged.
    move(0, pa + Vec2{2, 2});
    release(0, pa + Vec2{2, 2});
    frames(1);
    EXPECT_TRUE(da->log.empty());
}

TEST_F(WorldInputTest, SliderFollowsThePointerAndTellsItsListeners) {
    GameObject* g = panel("mSlider", {0, 0}, {400, 40});
    auto* s = g->addComponent<Slider>();
    frames(1);
    std::vector<float> heard;
    s->addListener([&](float v) { heard.push_back(v); });
    Vec3 left = g->transform()->transformPoint({-200, 0, 0});
    Vec3 quarter = g->transform()->transformPoint({-100, 0, 0});
    // The track runs from -200 to 200, so a press at -100 sets (-100 + 200) / 400 = 0.25 at once,
    // without any move.
    press(0, canvas->worldToScreen(quarter));
    frames(1);
    // 50 screen pixels past the left end, where the value has to stop at 0.
    move(0, canvas->worldToScreen(left) - Vec2{50, 0});
    frames(1);
    release(0, canvas->worldToScreen(left));
    frames(1);
    // One call for the press and one for the move. The release leaves the value at 0, and an
    // unchanged value is not announced.
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_NEAR(heard[0], 0.25f, 0.01f);
    EXPECT_EQ(heard[1], 0.0f);
    EXPECT_EQ(s->value(), 0.0f);
}

TEST_F(WorldInputTest, ASliderTakesPressesOnAllOfItsKnobAndInABandAroundItsTrack) {
    GameObject* g = panel("Slider", {0, 0}, {400, 40});  // 40 canvas pixels high, a 70-pixel knob
    GameObject* knob = panel("Handle", {0, 0}, {70, 70}, g->transform());
    auto* krt = static_cast<RectTransform*>(knob->transform());
    // Anchored to the track's right end, the 70-pixel knob covers x 165 to 235 and y -35 to 35, so
    // half of it sticks out beyond the track.
    krt->anchorMin = krt->anchorMax = {1, 0.5f};
    // The knob's image takes no rays itself, so a hit beyond the track's end has to come from the
    // slider.
    knob->getComponent<Image>()->raycastTarget = false;
    auto* s = g->addComponent<Slider>();
    s->handleRect = krt;
    s->setValueWithoutNotify(1);
    frames(1);
    auto at = [&](float x, float y) { return canvas->worldToScreen(g->transform()->transformPoint({x, y, 0})); };
    struct Case {
        float x, y;  // canvas pixels from the track's centre
        bool takes;
    };
    // The track reaches 20 pixels above and below its centre. A press 50 away is still taken and
    // one 60 away is not; to the right, 230 is on the knob and 250 is past its edge at 235.
    const Case cases[] = {
        {225, 0, true},     // the right half of the full knob, beyond the track's end
        {230, 30, true},    // the knob's corner
        {0, 50, true},      // above the track, within the band
        {-190, -50, true},  // below it
        {0, 60, false},     // beyond the band
        {250, 0, false},    // beyond the knob
    };
    for (const Case& c : cases)
        EXPECT_EQ(EventSystem::current()->raycast(at(c.x, c.y)) == g, c.takes) << c.x << "," << c.y;

    // A press on the knob's far half at the full value keeps it full; a drag from there follows the pointer.
    press(0, at(215, 0));
    frames(1);
    EXPECT_FLOAT_EQ(s->value(), 1.0f);
    move(0, at(100, 0));
    frames(1);
    move(0, at(0, 0));
    frames(1);
    release(0, at(0, 0));
    frames(1);
    // The pointer ends at the track's middle, hence 0.5. Keeping the 15 pixels between the press
    // at 215 and the knob's centre at 200 would give about 0.46 and fail.
    EXPECT_NEAR(s->value(), 0.5f, 0.01f);
    // Pressed off the knob: the value goes where the press is.
    press(0, at(-100, 40));
    frames(1);
    release(0, at(-100, 40));
    frames(1);
    // At value 0.5 the knob covers x -35 to 35, so the press at -100 misses it. It is 40 above the
    // centre, off the track but within the band, and x alone sets the value: 100 / 400.
    EXPECT_NEAR(s->value(), 0.25f, 0.01f);
}

}  // namespace
}  // namespace eng::test
