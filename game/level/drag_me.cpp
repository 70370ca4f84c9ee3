/*
 * Carries an item drag through its three events, separately for each pointer id. Begin creates the
 * icon and its first plane, each drag event repositions the icon and refreshes the scene ring, and
 * end either leaves the icon for the throw-away question or announces the drop and destroys it.
 * The two maps hold the icon and plane between events. Others follow along through the shared drag
 * state and through notifications sent in the name of the icon's transform.
 */
#include "game/level/drag_me.h"

#include "engine/core/log.h"
#include "engine/reflect/registry.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics.h"
#include "game/core/game_manager.h"
#include "game/core/notification_center.h"
#include "game/level/drop_highlight.h"
#include "game/level/img_lajitong_controller.h"

namespace {
void setDragState(GameManager::DragState s) {
    if (GameManager::instance) GameManager::instance->m_DragState = s;
}
// The sender is the icon's transform, so an observer can read both the item's name and its
// position from it.
void post(eng::Transform* icon, const char* name) {
    NotificationCenter::DefaultCenter()->PostNotification(icon, name);
}
}  // namespace

void DragMe::onBeginDrag(eng::PointerEventData& eventData) {
    if (!GameManager::FindInParents<eng::Canvas>(gameObject())) return;
    eng::Transform* parent = transform()->parent();
    // The icon goes under the item's grandparent, or under the parent when there is nothing above
    // it. An item with no parent starts no drag.
    eng::Transform* menu = parent && parent->parent() ? parent->parent() : parent;
    if (!menu) return;

    // The icon carries the item image's name, so everything that follows the drag finds the item by it.
    eng::GameObject* icon = eng::World::current().create(gameObject()->name, menu, true);
    // Later siblings are drawn over earlier ones, so the icon is not covered by the rest of the
    // menu.
    icon->transform()->setAsLastSibling();
    auto* image = icon->addComponent<eng::Image>();
    if (auto* source = gameObject()->getComponent<eng::Image>()) image->setSprite(source->sprite);
    image->raycastTarget = false;  // what lies under the finger still gets the pointer
    image->setNativeSize();
    icon->transform()->setLocalScale({kIconScale, kIconScale, kIconScale});
    m_DraggingIcons[eventData.pointerId] = icon;

    // This is only the starting plane. With dragOnSurfaces it is the item's own rectangle, which
    // SetDraggedPosition replaces as soon as the pointer is over another one.
    eng::RectTransform* plane = nullptr;
    if (dragOnSurfaces)
        plane = dynamic_cast<eng::RectTransform*>(transform());
    else if (auto* canvas = GameManager::FindInParents<eng::Canvas>(gameObject()))
        plane = canvas->rectTransform();
    m_DraggingPlanes[eventData.pointerId] = plane;

    // The icon is placed before anything is announced, so observers of the two posts below find it
    // under the finger. This also runs the iconMoved hook, so a flashlight posts "ShouDianDragOn"
    // ahead of "OnBeginDragHandle".
    SetDraggedPosition(eventData);
    setDragState(GameManager::DragState::state_draging);
    post(icon->transform(), "OnBeginDragHandle");
    post(icon->transform(), "onDragingItemLoaded");
}

bool DragMe::project(const eng::PointerEventData& eventData, eng::Vec3& world, eng::RectTransform*& plane) const {
    auto it = m_DraggingPlanes.find(eventData.pointerId);
    plane = it != m_DraggingPlanes.end() ? it->second.get() : nullptr;
    // The camera that handled the press is preferred, because the event's screen position belongs
    // to it; the main camera stands in when the event has none.
    eng::Camera* cam = eventData.pressEventCamera ? eventData.pressEventCamera.get() : eng::Camera::main();
    if (!plane || !cam) return false;
    // The camera looks along +z: the ray through the screen point meets the plane at the plane's depth.
    world = cam->screenToWorldPoint({eventData.position.x, eventData.position.y, 0});
    world.z = plane->position().z;
    return true;
}

void DragMe::SetDraggedPosition(eng::PointerEventData& eventData) {
    // The plane is updated before projecting, so the icon takes depth and rotation from the
    // surface under the pointer in this same event. Over nothing, the last surface stays in use
    // and the icon keeps its depth.
    if (dragOnSurfaces)
        if (eng::GameObject* under = eventData.pointerEnter.get())
            if (auto* rect = dynamic_cast<eng::RectTransform*>(under->transform()))
                m_DraggingPlanes[eventData.pointerId] = rect;
    auto it = m_DraggingIcons.find(eventData.pointerId);
    eng::GameObject* icon = it != m_DraggingIcons.end() ? it->second.get() : nullptr;
    eng::Vec3 world;
    eng::RectTransform* plane = nullptr;
    if (!icon || !project(eventData, world, plane)) return;
    icon->transform()->setPosition(world);
    icon->transform()->setEulerAngles(plane->eulerAngles());
    iconMoved(icon->transform());
}

void DragMe::onDrag(eng::PointerEventData& eventData) {
    auto it = m_DraggingIcons.find(eventData.pointerId);
    // The entry may be absent, when begin gave up early, or its icon may be gone already. Either
    // way there is nothing to move or ring.
    if (it == m_DraggingIcons.end() || !it->second) return;
    SetDraggedPosition(eventData);
    setDragState(GameManager::DragState::state_draging);
    ringTarget(it->second->transform());
}

ImgLajitongController* DragMe::trashCan() const {
    // The item image is parked on the canvas by now; the trash can stands beside the bar under "GameMenu".
    eng::Transform* parked = transform()->parent();
    eng::Transform* can = parked ? parked->find("GameMenu/ImgLajitong") : nullptr;
    return can ? can->gameObject()->getComponent<ImgLajitongController>() : nullptr;
}

// Over the open trash can the drop asks about throwing the item away, so nothing in the scene is ringed.
void DragMe::ringTarget(eng::Transform* icon) const {
    ImgLajitongController* can = trashCan();
    if (can && can->mImgLajitongState == ImgLajitongController::ImgLajitongState::lajitong_open)
        DropHighlight::clear();
    else
        DropHighlight::follow(icon->position());
}

void DragMe::onEndDrag(eng::PointerEventData& eventData) {
    // Cleared ahead of the early returns, so the ring goes away even if the icon no longer exists.
    DropHighlight::clear();
    auto it = m_DraggingIcons.find(eventData.pointerId);
    eng::GameObject* icon = it != m_DraggingIcons.end() ? it->second.get() : nullptr;
    if (!icon) return;
    eng::Vec3 world;
    eng::RectTransform* plane = nullptr;
    if (!project(eventData, world, plane)) return;
    // The icon is placed here directly instead of through SetDraggedPosition: the plane of the
    // last move is kept and iconMoved is not called again after the drag is over.
    icon->transform()->setPosition(world);
    icon->transform()->setEulerAngles(plane->eulerAngles());
    setDragState(GameManager::DragState::state_notdragin);
    // Called before the trash can is looked at, so a flashlight reports its release in both
    // outcomes.
    iconReleased(icon->transform());

    ImgLajitongController* lajitong = trashCan();
    if (!lajitong) eng::log("DragMe: no trash can beside " + gameObject()->name + "; the item goes into the scene");
    // Only an open can diverts the drop. With a closed can, or none, the item goes on to the
    // scene. The early return skips the clean-up below, so the icon's map entry stays as well.
    if (lajitong && lajitong->mImgLajitongState == ImgLajitongController::ImgLajitongState::lajitong_open) {
        post(icon->transform(), "OnShowDropYESNOWindow");  // the icon waits for the answer
        return;
    }
    // The post must come before the destruction, because its sender is the icon and the drop spot
    // is the icon's position.
    post(icon->transform(), "addOBJtoDayScene");
    Destroy_DraggingIcons(m_DraggingIcons, eventData);
}

void DragMe::Destroy_DraggingIcons(std::map<int, eng::Ref<eng::GameObject>>& icons,
                                   const eng::PointerEventData& eventData) {
    auto it = icons.find(eventData.pointerId);
    // A pointer without an entry is ignored, so a repeated call does no harm. An entry whose icon
    // is already gone is still erased.
    if (it == icons.end()) return;
    if (it->second) eng::World::current().destroy(it->second.get());
    icons.erase(it);
}

// Reached through SetDraggedPosition, so it fires for the first placement at the start of the drag
// as well as for later moves.
void DragShouDianMe::iconMoved(eng::Transform* icon) {
    post(icon, "ShouDianDragOn");
}

void DragShouDianMe::iconReleased(eng::Transform* icon) {
    post(icon, "ShouDianDragEnd");
}

ENG_REGISTER(DragMe, Component, t) {
    t.field("dragOnSurfaces", &DragMe::dragOnSurfaces);
}

ENG_REGISTER(DragShouDianMe, DragMe, t) {}
