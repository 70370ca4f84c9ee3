// The inventory bar and item dragging: pick-ups flying into the next slot, the full bar, drops on the floor, on
// targets and on the trash can, the flashlight's drag reports, several fingers at once, and the item templates.
#include <gtest/gtest.h>

#include <regex>

#include "engine/physics/physics.h"
#include "engine/reflect/registry.h"
#include "engine/ui/graphics.h"
#include "game/core/notification_center.h"
#include "game/level/drag_helpers.h"
#include "game/level/drag_me.h"
#include "game/level/factory_items_controller.h"
#include "game/level/img_lajitong_controller.h"
#include "game/level/obj_collider_event_handle.h"
#include "tests/game/level/test_day_controller.h"
#include "game/level/tips_layers.h"
#include "tests/game/level/level_fixture.h"

namespace level_test {

// Writes down the notifications it is registered for, in order.
class NoteRecorder : public eng::Component {
    ENG_COMPONENT(NoteRecorder)
  public:
    // One entry per notification, repeats included, so tests can check both counts and order.
    std::vector<std::string> seen;
    void note(const Notification& n) { seen.push_back(n.name); }
};
// An observer is added by notification name alone, so a name given to recorder() needs a handler
// of that name here. They share one method, which keeps the order across different names.
ENG_REGISTER(NoteRecorder, Component, t) {
    t.handler("ShouDianDragOn", &NoteRecorder::note)
        .handler("ShouDianDragEnd", &NoteRecorder::note)
        .handler("addOBJtoDayScene", &NoteRecorder::note)
        .handler("onDragEventHandle", &NoteRecorder::note);
}

namespace {

// The one item in the bar when the day opens. Tests look it up by prefix, since its full name
// changes when it returns to the bar.
const char* const kScissors = "Imageitem06Jiandao";

// Common ground for the bar tests: the places an item can be in (the bar, loose under GameMenu, or
// dropped in the scene), and helpers that give items, record notifications and build drop targets.
class InventoryTest : public LevelTest {
  protected:
    // Active while the day's input is locked.
    eng::GameObject* blocker() const { return find("Main Camera/Canvas/OBJBlock"); }
    // The parent of items released into the scene; its child count tells how many lie there.
    eng::Transform* dropped() const { return find("TestDay/canPickedup")->transform(); }
    eng::GameObject* gameMenu() const { return find("Main Camera/Canvas/GameMenu"); }
    eng::GameObject* can() const { return find("Main Camera/Canvas/GameMenu/ImgLajitong"); }
    ImgLajitongController* lajitong() const { return can()->getComponent<ImgLajitongController>(); }
    // Objects under GameMenu other than the bar and the can: drag icons and flying copies.
    int loose() const { return gameMenu()->transform()->childCount() - 2; }
    // Takes an item the way a click would, then waits out the flight. The bar needs a free slot,
    // or the item is refused and stays in the scene.
    void give(const std::string& name, eng::Vec3 at = {2, 3, 0}) {
        NotificationCenter::DefaultCenter()->PostNotification(pickable(name, at)->transform(), "onClicked");
        advance(0.6);
    }
    // Hears only what is posted after this call, so create it before the action under test.
    NoteRecorder* recorder(std::initializer_list<const char*> names) {
        auto* r = engine->world.create("recorder")->addComponent<NoteRecorder>();
        for (const char* n : names) NotificationCenter::DefaultCenter()->AddObserver(r, n);
        return r;
    }
    eng::GameObject* box(const char* name, eng::Vec3 at) {
        eng::GameObject* g = engine->world.create(name);
        g->layer = "gameActorLayer";
        g->transform()->setPosition(at);
        // Reaches one unit to each side of `at` in x and y, so an item dropped at the same point
        // is sure to touch it.
        g->addComponent<eng::BoxCollider>()->size = {2, 2, 1};
        return g;
    }
};

TEST_F(InventoryTest, PickUpsFlyIntoTheNextSlotAndTheFifthIsRefused) {
    ASSERT_EQ(inventory(), std::vector<std::string>{kScissors});
    const eng::Vec3 at{3, 2, 0};
    eng::GameObject* food = pickable("Imageitem08Maoliang", at);
    // The raw pointer must not be used once the object is destroyed; the Ref turns false instead
    // and can be tested.
    eng::Ref<eng::GameObject> foodRef(food);
    NotificationCenter::DefaultCenter()->PostNotification(food->transform(), "onClicked");
    // The flying copy starts where the object is seen, while input is locked.
    ASSERT_EQ(loose(), 1);
    // Children 0 and 1 are the bar and the can, so the first loose object is child 2.
    eng::GameObject* flying = gameMenu()->transform()->child(2)->gameObject();
    EXPECT_EQ(flying->name, "Imageitem08Maoliang");
    EXPECT_NEAR(screenOf(flying).x, screenOfWorld(at).x, 1.0f);
    EXPECT_NEAR(screenOf(flying).y, screenOfWorld(at).y, 1.0f);
    EXPECT_TRUE(blocker()->activeSelf());
    frames(1);
    EXPECT_FALSE(foodRef);  // the scene object is gone at once
    // Still in flight at about 0.4 seconds: the bar must not count the item before it lands.
    advance(0.4);
    EXPECT_EQ(inventory(), std::vector<std::string>{kScissors});
    // Read during the flight, when the bar already has a second child that inventory() does not
    // list yet. The landed item is compared with this point below.
    const eng::Vec2 slot1 = screenOf(bar()->transform()->child(1)->gameObject());
    advance(0.2);
    EXPECT_EQ(inventory(), (std::vector<std::string>{kScissors, "Imageitem08Maoliang"}));
    EXPECT_EQ(loose(), 0);
    EXPECT_FALSE(blocker()->activeSelf());
    EXPECT_NEAR(screenOf(barItem("Imageitem08Maoliang")).x, slot1.x, 0.5f);
    EXPECT_NEAR(screenOf(barItem("Imageitem08Maoliang")).y, slot1.y, 0.5f);

    give("Imageitem12book");
    give("Imageitem13Saozhou");
    // The scissors and three given items make four, which is a full bar.
    ASSERT_EQ(bar()->returnActiveItemOfPackage(), 4);
    eng::GameObject* fifth = pickable("Imageitem07doumaobang", at);
    eng::Ref<eng::GameObject> fifthRef(fifth);
    NotificationCenter::DefaultCenter()->PostNotification(fifth->transform(), "onClicked");
    advance(0.6);
    // The refused object must survive, unlike the first pick-up, which was gone after one frame.
    EXPECT_TRUE(fifthRef);
    EXPECT_EQ(bar()->returnActiveItemOfPackage(), 4);
    EXPECT_FALSE(blocker()->activeSelf());
    ASSERT_TRUE(shown("Main Camera/Canvas/tipsLayer"));
    EXPECT_EQ(find("Main Camera/Canvas/tipsLayer/panel/TipsText")->getComponent<eng::Text>()->text,
              "道具栏已经满了，先用掉一些道具再来拿吧。");
}

// A day gave an item while one was out of the bar: the one it hands back finds the bar full. It stays where it was
// dropped, the day is not left locked, and a tap takes it once there is room.
TEST_F(InventoryTest, AnItemHandedBackToAFullBarWaitsInTheSceneAndTheDayIsNotLeftLocked) {
    give("Imageitem08Maoliang");
    give("Imageitem12book");
    give("Imageitem13Saozhou");
    ASSERT_EQ(bar()->returnActiveItemOfPackage(), 4);
    const eng::Vec3 at{-3, 2, 0};
    // Made from the factory's object template rather than by pickable(), because the tap further
    // down needs the template's collider to hit.
    eng::GameObject* item = FactoryItemsController::instance->CreatOBJByName("Imageitem07doumaobang")
                                ->Instantiate(dropped());
    item->transform()->setPosition(at);
    eng::Ref<eng::GameObject> itemRef(item);
    frames(1);
    days()->GameLock();  // as a day does before it hands an item back
    NotificationCenter::DefaultCenter()->PostNotification(item->transform(), "onClicked");
    advance(0.6);
    ASSERT_TRUE(itemRef);
    // The refusal has to undo the lock as well, or the player could not make room.
    EXPECT_FALSE(blocker()->activeSelf());
    EXPECT_EQ(bar()->returnActiveItemOfPackage(), 4);
    // Closes the full-bar message first, so that the later tap is meant for the scene and not for
    // an open layer.
    tapUI("Main Camera/Canvas/tipsLayer/panel/btnBack");
    engine->world.destroy(barItem("Imageitem12book"));
    // Lets the destroyed item leave the bar, so its slot is free when the tap comes.
    frames(1);
    tap(screenOfWorld(at));
    advance(0.6);
    EXPECT_FALSE(itemRef);
    // The remaining items keep their order and the newcomer goes last, not into the gap where the
    // book was.
    EXPECT_EQ(inventory(), (std::vector<std::string>{kScissors, "Imageitem08Maoliang", "Imageitem13Saozhou",
                                                     "Imageitem07doumaobang"}));
}

// A day can post onClicked with no object just to release the lock, so null must be accepted and
// must start no flight.
TEST_F(InventoryTest, AnEmptyOnClickedOnlyUnlocks) {
    days()->GameLock();
    NotificationCenter::DefaultCenter()->PostNotification(nullptr, "onClicked");
    // No frame runs in between: the notification is handled inside the post itself.
    EXPECT_FALSE(blocker()->activeSelf());
    EXPECT_EQ(loose(), 0);
    EXPECT_EQ(inventory(), std::vector<std::string>{kScissors});
}

TEST_F(InventoryTest, ADropOnEmptyFloorFliesBackUnderAFreshName) {
    // Copied as a string, because the object that carries this name does not last through the
    // drop.
    const std::string before = barItem(kScissors)->name;
    const std::size_t since = mark();
    // The day's flag is still false after loading; the first drop sets it.
    EXPECT_FALSE(days()->initedFlag);
    dragItem(kScissors, screenOfWorld({0, 4, 0}));
    EXPECT_TRUE(days()->initedFlag);
    // Released: the item is a scene object where the finger let go; the bar holds nothing.
    ASSERT_EQ(dropped()->childCount(), 1);
    eng::GameObject* obj = dropped()->child(0)->gameObject();
    // Only the prefix is compared, as the tail may differ on the scene object.
    EXPECT_EQ(itemPrefix(obj->name), kScissors);
    EXPECT_NEAR(obj->transform()->position().x, 0, 0.05f);
    EXPECT_NEAR(obj->transform()->position().y, 4, 0.05f);
    frames(1);
    EXPECT_TRUE(inventory().empty());
    // The no-contact line is not written in the first frame but a moment later. The drops on a box
    // below expect it never to appear.
    EXPECT_EQ(countLog(since, "无碰撞"), 0);
    advance(0.05);
    EXPECT_EQ(countLog(since, "无碰撞"), 1);
    // Covers the flight back into the bar.
    advance(0.6);
    ASSERT_EQ(inventory(), std::vector<std::string>{kScissors});
    // The item in the bar is a new copy, so a name or pointer kept from before the drop no longer
    // fits it.
    EXPECT_NE(barItem(kScissors)->name, before);
    EXPECT_EQ(dropped()->childCount(), 0);
    EXPECT_EQ(loose(), 0);
    EXPECT_EQ(gm->m_DragState, GameManager::DragState::state_notdragin);
    // Nothing is left parked on the canvas.
    for (eng::Transform* c : find("Main Camera/Canvas")->transform()->children())
        EXPECT_NE(itemPrefix(c->gameObject()->name), kScissors);
}

TEST_F(InventoryTest, ADropOnATargetIsReportedOnceAndStaysForTheDay) {
    // Without the day's rules nobody hands the item back: it stays on the target, reported once.
    eng::GameObject* day = find("TestDay");
    // Takes away only the test day's own rules; DaysController stays and still handles the drop.
    day->removeComponent(day->getComponent<TestDayController>());
    frames(1);
    NoteRecorder* rec = recorder({"onDragEventHandle"});
    box("OBJbox", {-2, 3, 0});
    const std::size_t since = mark();
    dragItem(kScissors, screenOfWorld({-2, 3, 0}));
    // Much longer than the contact check and a flight back, so a second report or a return would
    // show up here.
    advance(1);
    EXPECT_EQ(rec->seen.size(), 1u);
    // The underscore starts the name's tail, so the text matches whatever tail this copy has.
    EXPECT_EQ(countLog(since, "obj01:" + std::string(kScissors) + "_"), 1);
    EXPECT_EQ(countLog(since, "***** obj02:OBJbox"), 1);
    EXPECT_EQ(countLog(since, "无碰撞"), 0);
    ASSERT_EQ(dropped()->childCount(), 1);
    auto* report = dropped()->child(0)->gameObject()->getComponent<OBJColliderEventHandle>();
    EXPECT_TRUE(report->isStayed);
    // The report names both sides: the dropped item itself and the object it touched.
    EXPECT_EQ(report->selfOBJ.get(), dropped()->child(0)->gameObject());
    EXPECT_EQ(report->otherOBJ->name, "OBJbox");
    EXPECT_TRUE(inventory().empty());
}

// The same drop as in the test before, but with the day's rules in place, which hand back an item
// they have no use for.
TEST_F(InventoryTest, ADropTheDayIgnoresComesBack) {
    box("OBJbox", {-2, 3, 0});
    const std::size_t since = mark();
    dragItem(kScissors, screenOfWorld({-2, 3, 0}));
    advance(0.7);
    EXPECT_EQ(countLog(since, "***** obj02:OBJbox"), 1);
    // The contact was reported, so the return is the day's doing and not the empty-floor case.
    EXPECT_EQ(countLog(since, "无碰撞"), 0);
    EXPECT_EQ(inventory(), std::vector<std::string>{kScissors});
    EXPECT_EQ(dropped()->childCount(), 0);
}

TEST_F(InventoryTest, TheTrashCanOpensNearTheIconAndAsksBeforeThrowingAway) {
    eng::GameObject* item = barItem(kScissors);
    // Kept by value for the log check after the answer, which names the item in full.
    const std::string name = item->name;
    const eng::Vec2 from = screenOf(item), canAt = screenOf(can());
    backend_->queue({eng::PointerEvent::Kind::Down, 0, from});
    frames(1);
    // Ten moves end exactly on the can, and the finger stays down so the open can is seen in
    // mid-drag.
    for (int i = 1; i <= 10; ++i) {
        backend_->queue({eng::PointerEvent::Kind::Move, 0, from + (canAt - from) * (i / 10.0f)});
        frames(1);
    }
    EXPECT_EQ(lajitong()->mImgLajitongState, ImgLajitongController::ImgLajitongState::lajitong_open);
    EXPECT_EQ(can()->getComponent<eng::Image>()->sprite, "ui/lajitong_open.svg");
    // Back at the slot and still held: the can must shut when the icon leaves, not only on
    // release.
    backend_->queue({eng::PointerEvent::Kind::Move, 0, from});
    frames(2);
    EXPECT_EQ(lajitong()->mImgLajitongState, ImgLajitongController::ImgLajitongState::lajitong_close);
    EXPECT_EQ(can()->getComponent<eng::Image>()->sprite, "ui/lajitong_close.svg");
    backend_->queue({eng::PointerEvent::Kind::Move, 0, canAt});
    frames(2);
    backend_->queue({eng::PointerEvent::Kind::Up, 0, canAt});
    frames(1);

    // The question, with the icon waiting over the can.
    ASSERT_TRUE(shown("Main Camera/Canvas/tipsYNLayer"));
    EXPECT_EQ(find("Main Camera/Canvas/tipsYNLayer/panel/TipsText")->getComponent<eng::Text>()->text,
              "确定要把这个道具扔进垃圾桶吗？");
    EXPECT_EQ(loose(), 1);
    // Until the question is answered the item is not in the scene, so no contact check can run on
    // it.
    EXPECT_EQ(dropped()->childCount(), 0);

    // No: the item goes into the scene at the can and, touching nothing, back into the bar.
    std::size_t since = mark();
    tapUI("Main Camera/Canvas/tipsYNLayer/panel/btnNO");
    EXPECT_FALSE(shown("Main Camera/Canvas/tipsYNLayer"));
    EXPECT_EQ(countLog(since, "NO " + name), 1);
    ASSERT_EQ(dropped()->childCount(), 1);
    EXPECT_NEAR(screenOfWorld(dropped()->child(0)->position()).x, canAt.x, 1.0f);
    // Enough for both the short contact check and the flight back.
    advance(0.7);
    EXPECT_EQ(countLog(since, "无碰撞"), 1);
    EXPECT_EQ(inventory(), std::vector<std::string>{kScissors});
    EXPECT_EQ(loose(), 0);

    // Yes: gone for good.
    const std::string second = barItem(kScissors)->name;
    dragItem(kScissors, canAt);
    ASSERT_TRUE(shown("Main Camera/Canvas/tipsYNLayer"));
    since = mark();
    tapUI("Main Camera/Canvas/tipsYNLayer/panel/btnYES");
    // Longer than the return after "No", so an item that was wrongly coming back would have
    // arrived by now.
    advance(1);
    EXPECT_EQ(countLog(since, "YES " + second), 1);
    EXPECT_TRUE(inventory().empty());
    EXPECT_EQ(dropped()->childCount(), 0);
    EXPECT_EQ(loose(), 0);
    EXPECT_EQ(can()->getComponent<eng::Image>()->sprite, "ui/lajitong_close.svg");
    for (eng::Transform* c : find("Main Camera/Canvas")->transform()->children())
        EXPECT_NE(itemPrefix(c->gameObject()->name), kScissors);
}

TEST_F(InventoryTest, OnlyTheFlashlightReportsItsDragAndEndsBeforeTheDrop) {
    // Puts the item straight into the bar, with no scene object and no flight.
    bar()->addItemsByItemName("Imageitem17Shoudiantong");
    frames(1);
    NoteRecorder* rec = recorder({"ShouDianDragOn", "ShouDianDragEnd", "addOBJtoDayScene"});
    dragItem("Imageitem17Shoudiantong", screenOfWorld({0, 4, 0}));
    // Fatal on purpose: the checks below index from the end of the list and need it filled.
    ASSERT_GE(rec->seen.size(), 4u);
    // Reported at the start and at every move after it, then the end, then the drop.
    EXPECT_EQ(rec->seen.front(), "ShouDianDragOn");
    EXPECT_EQ(rec->seen[rec->seen.size() - 2], "ShouDianDragEnd");
    EXPECT_EQ(rec->seen.back(), "addOBJtoDayScene");
    const auto moves = std::count(rec->seen.begin(), rec->seen.end(), std::string("ShouDianDragOn"));
    // drag() sends 18 moves by default; asking for 15 leaves some slack for those that do not
    // count as dragging.
    EXPECT_GE(moves, 15);

    rec->seen.clear();
    dragItem(kScissors, screenOfWorld({0, 4, 0}));
    // The whole list is compared, so any flashlight report from an ordinary item would fail here.
    EXPECT_EQ(rec->seen, std::vector<std::string>{"addOBJtoDayScene"});
}

TEST_F(InventoryTest, EachFingerDragsItsOwnIcon) {
    give("Imageitem08Maoliang");
    const eng::Vec2 a = screenOf(barItem(kScissors)), b = screenOf(barItem("Imageitem08Maoliang"));
    const eng::Vec2 toA = screenOfWorld({-3, 4, 0}), toB = screenOfWorld({3, 4, 0});
    // Both presses are queued before one frame runs, so the two drags begin together under
    // different pointer ids.
    backend_->queue({eng::PointerEvent::Kind::Down, 1, a});
    backend_->queue({eng::PointerEvent::Kind::Down, 2, b});
    frames(1);
    for (int i = 1; i <= 12; ++i) {
        const float k = i / 12.0f;
        backend_->queue({eng::PointerEvent::Kind::Move, 1, a + (toA - a) * k});
        backend_->queue({eng::PointerEvent::Kind::Move, 2, b + (toB - b) * k});
        frames(1);
    }
    ASSERT_EQ(loose(), 2);
    for (int i = 0; i < 2; ++i) {
        // Loose objects follow the bar and the can. Their order is not relied on: the prefix
        // decides which finger's end point each icon should be at.
        eng::GameObject* icon = gameMenu()->transform()->child(2 + i)->gameObject();
        // A dragged icon is drawn at 0.55 of its size.
        EXPECT_NEAR(icon->transform()->localScale().x, 0.55f, 1e-5f);
        const eng::Vec2 want = itemPrefix(icon->name) == kScissors ? toA : toB;
        EXPECT_NEAR(screenOf(icon).x, want.x, 1.0f);
        EXPECT_NEAR(screenOf(icon).y, want.y, 1.0f);
    }
    backend_->queue({eng::PointerEvent::Kind::Up, 1, toA});
    backend_->queue({eng::PointerEvent::Kind::Up, 2, toB});
    frames(1);
    EXPECT_EQ(dropped()->childCount(), 2);
    advance(0.7);
    // Checks only the number, leaving open which item lands first.
    EXPECT_EQ(inventory().size(), 2u);
}

TEST_F(InventoryTest, ASecondFingerOnADraggedItemNeitherTakesItNorCopiesIt) {
    eng::GameObject* day = find("TestDay");
    // Without the day's rules an item stays on its target, so an extra copy would remain there to
    // be counted.
    day->removeComponent(day->getComponent<TestDayController>());
    frames(1);
    NoteRecorder* rec = recorder({"onDragEventHandle"});
    box("OBJbox", {-2, 3, 0});
    const eng::Vec2 from = screenOf(barItem(kScissors)), to = screenOfWorld({-2, 3, 0});
    auto move = [&](int id, eng::Vec2 at) {
        backend_->queue({eng::PointerEvent::Kind::Move, id, at});
        frames(1);
    };
    backend_->queue({eng::PointerEvent::Kind::Down, 0, from});
    frames(1);
    // Six of twelve steps: 6 / 12 leaves the item halfway to the box, still held by pointer 0.
    for (int i = 1; i <= 6; ++i) move(0, from + (to - from) * (i / 12.0f));
    // A second finger presses the item's slot, drags away and lifts while the first still holds the item.
    backend_->queue({eng::PointerEvent::Kind::Down, 1, from});
    frames(1);
    // Moves 40 pixels to the right each frame, ending at 240, where the finger lifts.
    for (int i = 1; i <= 6; ++i) move(1, from + eng::Vec2{40.0f * static_cast<float>(i), 0});
    backend_->queue({eng::PointerEvent::Kind::Up, 1, from + eng::Vec2{240, 0}});
    frames(1);
    // Only the first finger's icon exists; the second press made none, and its release dropped
    // nothing.
    EXPECT_EQ(loose(), 1);
    EXPECT_TRUE(rec->seen.empty());
    // Goes on from 7 / 12 to 12 / 12, so the first drag must have survived the other finger's
    // release.
    for (int i = 7; i <= 12; ++i) move(0, from + (to - from) * (i / 12.0f));
    backend_->queue({eng::PointerEvent::Kind::Up, 0, to});
    frames(1);
    advance(1);
    EXPECT_EQ(rec->seen.size(), 1u);
    EXPECT_EQ(dropped()->childCount(), 1);
    EXPECT_TRUE(inventory().empty());
}

TEST_F(InventoryTest, ADropTargetLightsUpUnderAnItemAndTakesItsPicture) {
    eng::Transform* canvas = find("Main Camera/Canvas")->transform();
    eng::GameObject* target = engine->world.create("dropTarget", canvas, true);
    // Kept inactive while it is put together, so DropMe first becomes active with its images and
    // the normal colour already set.
    target->setActive(false);
    static_cast<eng::RectTransform*>(target->transform())->anchoredPosition = {0, 250};
    static_cast<eng::RectTransform*>(target->transform())->sizeDelta = {240, 240};
    auto* container = target->addComponent<eng::Image>();
    container->color = {0.2f, 0.4f, 0.6f, 1};
    // This local hides the fixture's shown() for the rest of the test.
    eng::GameObject* shown = engine->world.create("received", target->transform(), true);
    auto* received = shown->addComponent<eng::Image>();
    // The picture lies on top of the target and must not catch the pointer in its place.
    received->raycastTarget = false;
    auto* drop = target->addComponent<DropMe>();
    drop->containerImage = container;
    drop->receivingImage = received;
    target->setActive(true);

    eng::GameObject* item = barItem(kScissors);
    const eng::Vec2 from = screenOf(item), to = screenOf(target);
    backend_->queue({eng::PointerEvent::Kind::Down, 0, from});
    frames(1);
    for (int i = 1; i <= 10; ++i) {
        backend_->queue({eng::PointerEvent::Kind::Move, 0, from + (to - from) * (i / 10.0f)});
        frames(1);
    }
    // Still held over the target: the highlight comes from hovering, before any drop.
    EXPECT_EQ(container->color, drop->highlightColor);
    backend_->queue({eng::PointerEvent::Kind::Up, 0, to});
    frames(1);
    // The drop puts back the colour the image had before, not a fixed default.
    EXPECT_EQ(container->color, (eng::Color{0.2f, 0.4f, 0.6f, 1}));
    EXPECT_EQ(received->sprite, "items/Imageitem06Jiandao.svg");
}

TEST_F(InventoryTest, ADraggedPanelStaysInsideItsParent) {
    eng::Transform* canvas = find("Main Camera/Canvas")->transform();
    auto rectOf = [](eng::GameObject* g) { return static_cast<eng::RectTransform*>(g->transform()); };
    eng::GameObject* frame = engine->world.create("frame", canvas, true);
    rectOf(frame)->sizeDelta = {400, 300};
    eng::GameObject* panel = engine->world.create("panel", frame->transform(), true);
    rectOf(panel)->sizeDelta = {200, 100};
    eng::GameObject* handle = engine->world.create("handle", panel->transform(), true);
    rectOf(handle)->sizeDelta = {200, 40};
    handle->addComponent<eng::Image>();
    // The component sits on the handle but moves the handle's parent, the panel, and keeps it
    // inside the frame.
    handle->addComponent<DragPanel>();
    const eng::Vec2 from = screenOf(handle);
    // The canvas is taken as 720 wide: on a screen 1440 pixels wide the factor is 2, so 50 canvas
    // pixels are 100 on screen.
    const float pixel = static_cast<float>(backend_->screenSize().x) / 720;  // screen pixels per canvas pixel
    drag(from, from + eng::Vec2{50, 20} * pixel, 6);
    EXPECT_NEAR(rectOf(panel)->localPosition().x, 50, 0.5f);
    EXPECT_NEAR(rectOf(panel)->localPosition().y, 20, 0.5f);
    // Far past the edge on both axes: from (50, 20) the panel would reach (550, -480), and is held
    // at (100, -100).
    drag(screenOf(handle), screenOf(handle) + eng::Vec2{500, -500} * pixel, 6);
    EXPECT_NEAR(rectOf(panel)->localPosition().x, 100, 0.5f);   // (400 - 200) / 2
    EXPECT_NEAR(rectOf(panel)->localPosition().y, -100, 0.5f);  // (300 - 100) / 2
}

TEST(ItemNames, CopiesKeepThePrefixAndGetAFreshTail) {
    // Two of the prefixes end in digits, so the tail has to be cut at the underscore and not by
    // stripping digits.
    for (const char* prefix : {"Imageitem06Jiandao", "Imageitem19mogu03", "Imageitemzaoxing01"}) {
        const std::string a = freshItemName(prefix), b = freshItemName(prefix);
        // The tail is an underscore and at least nine digits, with an optional second number after
        // a dot.
        EXPECT_TRUE(std::regex_match(a, std::regex(std::string(prefix) + R"(_\d{9,}(\.\d+)?)"))) << a;
        EXPECT_EQ(itemPrefix(a), prefix);
        EXPECT_EQ(itemPrefix(b), prefix);
        // Two names made back to back must still differ.
        EXPECT_NE(a, b);
    }
    // A name without a tail comes back whole, so itemPrefix can be used on any object's name.
    EXPECT_EQ(itemPrefix("OBJCat"), "OBJCat");
}

TEST_F(InventoryTest, TheFactoryKnowsEveryItemAndFallsBackToItsFirst) {
    FactoryItemsController* f = FactoryItemsController::instance.get();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->ItemList.size(), 77u);  // the logo scene's factory: every item of the game
    EXPECT_EQ(f->CreatItemByName("Imageitem45cell02")->name, "Imageitem45cell02");
    EXPECT_EQ(f->CreatOBJByName("Imageitem45cell02")->sprite, "items/Imageitem45cell02.svg");
    // The flashlight uses an item template of its own.
    EXPECT_EQ(f->CreatItemByName("Imageitem17Shoudiantong")->templateName, "itemImageShouDian");
    // An unknown name gives the first entry instead of null, so a misspelt name shows up as the
    // wrong item and not as a crash.
    EXPECT_EQ(f->CreatItemByName("nothing")->name, f->ItemList.front().name);
    EXPECT_EQ(f->CreatOBJByName("nothing")->name, f->OBJList.front().name);
    // Copies are named by the prefix, show the item's picture and carry what their kind needs.
    eng::GameObject* image = f->CreatItemByName("Imageitem33key")->Instantiate(bar()->transform());
    // A plain Instantiate adds no tail; a caller that needs a unique name has to set one.
    EXPECT_EQ(image->name, "Imageitem33key");
    EXPECT_EQ(image->getComponent<eng::Image>()->sprite, "items/Imageitem33key.svg");
    EXPECT_NE(image->getComponent<DragMe>(), nullptr);
    eng::GameObject* obj = f->CreatOBJByName("Imageitem33key")->Instantiate(nullptr);
    // As a trigger it can report what it touches without pushing it away.
    EXPECT_TRUE(obj->getComponent<eng::BoxCollider>()->isTrigger);
    EXPECT_NE(obj->getComponent<OBJColliderEventHandle>(), nullptr);
    // Only one factory lives: the test day's own copy removed itself.
    frames(1);
    EXPECT_EQ(countObjects("FactoryItemsController"), 1);
}

}  // namespace
}  // namespace level_test
