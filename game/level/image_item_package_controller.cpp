/*
 * Takes items from the scene into the bar and out of it again. The bar's active children are its
 * only record of what is carried, so counting, layout and removal all walk the child list. A
 * pick-up runs in two halves: onClicked locks input and swaps the scene object for a flying copy,
 * and half a second later the tween's callback adds the real item and unlocks. A dragged item is
 * parked on the canvas by rePosItemsByName and destroyed there by removerePosItem.
 */
#include "game/level/image_item_package_controller.h"

#include <vector>

#include "engine/core/log.h"
#include "engine/reflect/registry.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics.h"
#include "game/core/game_manager.h"
#include "game/core/localization.h"
#include "game/core/notification_center.h"
#include "game/core/sound_manager.h"
#include "game/level/drag_me.h"
#include "game/level/factory_items_controller.h"
#include "game/level/game_camera_controller.h"
#include "game/level/item_names.h"
#include "game/level/obj_collider_event_handle.h"
#include "game/objects/obj_can_pick_up_actor_controller.h"

void ImageItemPackageController::start() {
    NotificationCenter::DefaultCenter()->AddObserver(this, "onClicked");
    layoutItems();
}

// Laying out every frame closes the gap after an item is parked or destroyed, so the removing
// methods need not do it.
void ImageItemPackageController::update() {
    layoutItems();
}

// Item k (the k-th active child) stands on marker k (the k-th inactive child).
void ImageItemPackageController::layoutItems() {
    std::vector<eng::Transform*> markers, items;
    for (eng::Transform* c : transform()->children()) {
        // A child marked for destruction can still be in the list, and counting it would keep its
        // slot taken.
        if (c->gameObject()->destroying()) continue;
        (c->gameObject()->activeSelf() ? items : markers).push_back(c);
    }
    for (std::size_t k = 0; k < items.size() && k < markers.size(); ++k) {
        const eng::Vec3 at = markers[k]->localPosition();
        if (items[k]->localPosition() != at) items[k]->setLocalPosition(at);
    }
}

int ImageItemPackageController::returnActiveItemOfPackage() const {
    int n = 0;
    for (eng::Transform* c : transform()->children())
        if (c->gameObject()->activeSelf() && !c->gameObject()->destroying()) ++n;
    return n;
}

// An item a day hands back while the bar is full (a day gave another meanwhile) stays where it is: it becomes a
// pick-up, so that a tap takes it once there is room, and the lock the day took for the hand-back is lifted, since the
// bar will not lift it on the item's arrival.
void ImageItemPackageController::keepForLater(eng::Component* sender) const {
    eng::GameObject* item = sender ? sender->gameObject() : nullptr;
    if (!item || !item->getComponent<OBJColliderEventHandle>()) return;
    if (!item->getComponent<OBJCanPickUpActorController>()) item->addComponent<OBJCanPickUpActorController>();
    eng::log("onClicked: the bar is full; " + item->name + " stays in the scene until there is room");
    lock(false);
}

void ImageItemPackageController::lock(bool on) const {
    eng::GameObject* cam = mainCamera ? mainCamera->gameObject() : eng::World::current().find("Main Camera");
    auto* controller = cam ? cam->getComponent<gameCameraController>() : nullptr;
    if (!controller) return;
    if (on)
        controller->GameLock();
    else
        controller->GameUnLock();
}

// Goes from world to screen through the main camera, then from screen to canvas. With no camera or
// canvas it returns the object's own world position, and with no object a default Vec3.
eng::Vec3 ImageItemPackageController::WorldToUIPoint(eng::Canvas* canvas, eng::GameObject* worldGo) const {
    eng::Camera* cam = mainCamera ? mainCamera.get() : eng::Camera::main();
    if (!canvas || !cam || !worldGo) return worldGo ? worldGo->transform()->position() : eng::Vec3{};
    const eng::Vec3 screen = cam->worldToScreenPoint(worldGo->transform()->position());
    return canvas->screenToWorld(screen.xy());
}

void ImageItemPackageController::onClicked(const Notification& note) {
    if (returnActiveItemOfPackage() >= kCapacity) {
        if (GameManager::instance)
            GameManager::instance->GameTips(LocalizationManager::GetInstance().GetValue("notCarryMore"));
        keepForLater(note.sender.get());
        return;
    }
    // Input stays locked until landing: the flying copy is not yet a child of the bar, so a second
    // pick-up during the flight would be sent to the same slot.
    lock(true);
    if (SoundManager::instance) SoundManager::instance->effect_btnSource();
    eng::Component* sender = note.sender.get();
    const FactoryItemsController* factory = FactoryItemsController::instance.get();
    const ItemTemplate* tmpl =
        sender && factory ? factory->CreatItemByName(itemPrefix(sender->gameObject()->name)) : nullptr;
    // The copy goes under the bar's parent, where layoutItems neither counts nor moves it.
    eng::Transform* parent = transform()->parent();
    eng::GameObject* flying = tmpl ? tmpl->Instantiate(parent) : nullptr;
    if (!flying) {
        if (sender) eng::log("onClicked: no item image for " + sender->gameObject()->name);
        // Without an image the scene object is left in place, and the lock just taken has to be
        // released.
        lock(false);
        return;
    }
    // A template was found only if sender was set, so it is valid here; the name is copied because
    // the object is gone by the time the copy lands.
    eng::GameObject* object = sender->gameObject();
    const std::string name = object->name;

    // The flying copy cannot be dragged nor take a touch.
    for (DragMe* drag : flying->getComponents<DragMe>()) flying->removeComponent(drag);
    if (auto* image = flying->getComponent<eng::Image>()) image->raycastTarget = false;
    flying->transform()->setLocalScale({1, 1, 1});
    flying->transform()->setPosition(WorldToUIPoint(mCanvas.get(), object));

    // Markers are the first children, so with two items carried child(2) is the third slot. If
    // there are too few children, the bar's own position serves as target.
    const int slot = returnActiveItemOfPackage();
    eng::Transform* marker = slot < transform()->childCount() ? transform()->child(slot) : transform();
    eng::Vec3 target = parent ? parent->inverseTransformPoint(marker->position()) : marker->position();
    target.z = 0;

    eng::Ref<ImageItemPackageController> self(this);
    eng::Ref<eng::GameObject> copy(flying);
    eng::tw::moveLocal(flying->transform(), target, kFlyTime)
        .setEase(eng::Ease::OutSine)
        .onComplete([self, copy, name] {
            if (!self) return;
            self->addItemsByItemName(name);
            if (copy) eng::World::current().destroy(copy.get());
            self->lock(false);
        });
    eng::World::current().destroy(object);
}

// Does not check capacity, so that is up to the caller, as in onClicked. The item gets a fresh
// name, so only the prefix of c_sName survives; use the returned object to learn the full name.
eng::GameObject* ImageItemPackageController::addItemsByItemName(const std::string& c_sName) {
    const std::string prefix = itemPrefix(c_sName);
    const ItemTemplate* tmpl =
        FactoryItemsController::instance ? FactoryItemsController::instance->CreatItemByName(prefix) : nullptr;
    eng::GameObject* item = tmpl ? tmpl->Instantiate(transform()) : nullptr;
    if (!item) {
        eng::log("addItemsByItemName: no item image for " + c_sName);
        return nullptr;
    }
    item->name = freshItemName(prefix);
    item->transform()->setLocalScale({1, 1, 1});
    layoutItems();
    return item;
}

void ImageItemPackageController::rePosItemsByName(const std::string& c_sName) {
    eng::Transform* item = nullptr;
    for (eng::Transform* c : transform()->children())
        if (c->gameObject()->name == c_sName) item = c;
    eng::Canvas* canvas = mCanvas.get();
    if (!item || !canvas) return;
    // Reparenting waits until the loop is over because it changes the child list being walked.
    // Once under the canvas the item frees its place in the bar but can still be found by name.
    item->setParent(canvas->transform());
    item->setPosition(kParkedAt);
}

void ImageItemPackageController::removerePosItem(const std::string& c_sName) {
    eng::Canvas* canvas = mCanvas.get();
    if (!canvas) return;
    for (eng::Transform* c : canvas->transform()->children())
        if (c->gameObject()->name == c_sName && !c->gameObject()->destroying()) {
            eng::World::current().destroy(c->gameObject());
            return;
        }
}

void ImageItemPackageController::removeItemsByName(const std::string& c_sName) {
    // Only the first live match is removed; skipping those already being destroyed lets a repeated
    // call reach the next item of that name.
    for (eng::Transform* c : transform()->children())
        if (c->gameObject()->name == c_sName && !c->gameObject()->destroying()) {
            eng::World::current().destroy(c->gameObject());
            return;
        }
}

ENG_REGISTER(ImageItemPackageController, Component, t) {
    t.field("mainCamera", &ImageItemPackageController::mainCamera)
        .field("mCanvas", &ImageItemPackageController::mCanvas)
        .handler("onClicked", &ImageItemPackageController::onClicked);
}
