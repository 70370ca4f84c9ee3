/*
 * Plays a minimal day for the level tests: it fills the bar at the start, turns taps on scene
 * items into onClicked and judges each reported drop. The winning or losing item on the target is
 * used up and ends the day through GameManager a second later; other items go back to the bar by
 * onClicked. Notifications reach the methods through the registration at the end, so a new
 * AddObserver call needs a handler entry there.
 */
#include "tests/game/level/test_day_controller.h"

#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/platform/input.h"
#include "engine/reflect/registry.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "game/core/game_manager.h"
#include "game/core/notification_center.h"
#include "game/level/days_controller.h"
#include "game/level/game_camera_controller.h"
#include "game/level/image_item_package_controller.h"
#include "game/level/item_names.h"
#include "game/level/obj_collider_event_handle.h"

void TestDayController::start() {
    if (GameManager::instance) GameManager::instance->m_selectedLevel = m_day;
    NotificationCenter* center = NotificationCenter::DefaultCenter();
    center->AddObserver(this, "onDragEventHandle");
    center->AddObserver(this, "SceneChange");
    eng::GameObject* bar = eng::World::current().findAny("Main Camera/Canvas/GameMenu/ImageItemPackage");
    if (auto* package = bar ? bar->getComponent<ImageItemPackageController>() : nullptr)
        for (const std::string& prefix : startItems) package->addItemsByItemName(prefix);
}

void TestDayController::update() {
    eng::Input& input = eng::Input::current();
    // Only pointer 0 picks things up, and a press on UI is left to the UI.
    if (!input.pointerDown(0) || input.pointerOverUI(0)) return;
    eng::Camera* cam = eng::Camera::main();
    if (!cam) return;
    const eng::Ray ray = cam->screenPointToRay(input.pointerPosition(0));
    eng::RaycastHit hit;
    // The ray reaches 20 units and sees only gameActorLayer, so an item farther away or on another
    // layer can't be tapped.
    if (!eng::Physics::raycast(ray.origin, ray.direction, 20, eng::Layers::bit("gameActorLayer"), hit)) return;
    eng::GameObject* go = hit.collider->gameObject();
    // Accepts names that begin with Imageitem and skips objects with a contact reporter, which are
    // the factory's scene copies.
    if (go->name.rfind("Imageitem", 0) == 0 && !go->getComponent<OBJColliderEventHandle>())
        NotificationCenter::DefaultCenter()->PostNotification(go->transform(), "onClicked");
}

void TestDayController::onDragEventHandle(const Notification& note) {
    // A sender of another type, or none, gives null here and ends in the return below.
    auto* report = dynamic_cast<OBJColliderEventHandle*>(note.sender.get());
    eng::GameObject* item = report ? report->selfOBJ.get() : nullptr;
    eng::GameObject* other = report ? report->otherOBJ.get() : nullptr;
    if (!item || !other) return;
    // Cuts the tail off, so "Imageitem06Jiandao_123456789" can be compared with the plain names in
    // m_winItem and m_loseItem.
    const std::string prefix = itemPrefix(item->name);
    auto* days = gameObject()->getComponent<DaysController>();
    const bool onTarget = other->name == m_target;
    if (!onTarget || (prefix != m_winItem && prefix != m_loseItem) || !days) {
        NotificationCenter::DefaultCenter()->PostNotification(item->transform(), "onClicked");
        return;
    }
    // Locked before the one-second wait, so the player can't start anything else while the result
    // is on its way.
    days->GameLock();
    eng::World::current().destroy(item);
    const bool wins = prefix == m_winItem;
    if (auto* cat = other->getComponent<eng::SpriteAnimator>()) cat->play(wins ? "cathappymusic" : "catAngry");
    // Copied so that the delayed callback holds plain values and does not reach back into this
    // component.
    const int day = m_day;
    eng::tw::sequence(gameObject()).insertCallback(1.0f, [wins, day] {
        if (!GameManager::instance) return;
        if (wins)
            GameManager::instance->GameClear();
        else
            GameManager::instance->GameLose(day, 1);
    });
}

void TestDayController::SceneChange(const Notification& note) {
    auto* cam = dynamic_cast<gameCameraController*>(note.sender.get());
    if (cam) eng::log("test day: pane " + std::to_string(static_cast<int>(cam->m_sceneState)));
}

ENG_REGISTER(TestDayController, Component, t) {
    t.field("m_day", &TestDayController::m_day)
        .field("startItems", &TestDayController::startItems)
        .field("m_target", &TestDayController::m_target)
        .field("m_winItem", &TestDayController::m_winItem)
        .field("m_loseItem", &TestDayController::m_loseItem)
        .handler("onDragEventHandle", &TestDayController::onDragEventHandle)
        .handler("SceneChange", &TestDayController::SceneChange);
}
