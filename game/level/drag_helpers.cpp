/*
 * Three independent pointer-driven components. The drop target tints its container while an item
 * drag hovers over it and copies the dragged image's sprite on release. The panel handle stores
 * the panel and pointer positions at the press; each later drag event places the panel from that
 * pair and then clamps it. The world tool polls the first pointer once per update: a press picks
 * an object by ray and stores its depth and grab offset, and both are used until the pointer is
 * let go.
 */
#include "game/level/drag_helpers.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/platform/input.h"
#include "engine/reflect/registry.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "game/level/drag_me.h"

// ---- DropMe

void DropMe::onEnable() {
    // Taken again on every enable, so exit and drop restore the colour the image had at that
    // moment.
    if (containerImage) normalColor_ = containerImage->color;
}

std::string DropMe::dropSprite(const eng::PointerEventData& data) {
    eng::GameObject* dragged = data.pointerDrag.get();
    // Only objects with a DragMe count as items. Dragging anything else, such as a panel, gives an
    // empty string, which the callers read as "do not highlight, do not copy".
    if (!dragged || !dragged->getComponent<DragMe>()) return {};
    auto* image = dragged->getComponent<eng::Image>();
    return image ? image->sprite : std::string();
}

void DropMe::onPointerEnter(eng::PointerEventData& data) {
    if (!containerImage) return;
    if (!dropSprite(data).empty()) containerImage->color = highlightColor;
}

void DropMe::onPointerExit(eng::PointerEventData&) {
    if (containerImage) containerImage->color = normalColor_;
}

void DropMe::onDrop(eng::PointerEventData& data) {
    if (!containerImage) return;
    // The tint goes first, so the highlight ends even when no receiving image is bound or the drag
    // carries no item.
    containerImage->color = normalColor_;
    if (!receivingImage) return;
    const std::string sprite = dropSprite(data);
    if (!sprite.empty()) receivingImage->setSprite(sprite);
}

// ---- DragPanel

void DragPanel::awake() {
    // The handle moves its parent and is bounded by its grandparent. Where either is missing or is
    // no RectTransform the reference stays null, and the handlers then do nothing.
    eng::Transform* p = transform()->parent();
    panel_ = p ? dynamic_cast<eng::RectTransform*>(p) : nullptr;
    eng::Transform* pp = p ? p->parent() : nullptr;
    parent_ = pp ? dynamic_cast<eng::RectTransform*>(pp) : nullptr;
}

bool DragPanel::pointerInParent(const eng::PointerEventData& data, eng::Vec2& local) const {
    if (!parent_) return false;
    eng::Canvas* canvas = nullptr;
    // The search starts at the parent rectangle itself and climbs to the nearest canvas, which
    // knows how to turn screen positions into world points.
    for (eng::Transform* t = parent_.get(); t && !canvas; t = t->parent())
        canvas = t->gameObject()->getComponent<eng::Canvas>();
    if (!canvas) return false;
    // The parent's local space is also the space of the panel's local position, so pointer
    // differences can be added to it without conversion.
    local = parent_->inverseTransformPoint(canvas->screenToWorld(data.position)).xy();
    return true;
}

void DragPanel::onPointerDown(eng::PointerEventData& data) {
    if (!panel_) return;
    originalPanelLocalPosition_ = panel_->localPosition();
    pointerInParent(data, originalLocalPointerPosition_);
}

void DragPanel::onDrag(eng::PointerEventData& data) {
    eng::Vec2 local;
    if (!panel_ || !pointerInParent(data, local)) return;
    // The offset is counted from the press, not from the last event, so clamping leaves no drift.
    // With the panel at 100 and the press at 10, a pointer at 40 puts the panel at 130, however it
    // got there.
    const eng::Vec2 offset = local - originalLocalPointerPosition_;
    panel_->setLocalPosition(originalPanelLocalPosition_ + eng::Vec3{offset.x, offset.y, 0});
    clampToWindow();
}

// The panel's rectangle stays inside its parent's.
void DragPanel::clampToWindow() {
    eng::Vec3 pos = panel_->localPosition();
    const eng::Rect outer = parent_->rect(), inner = panel_->rect();
    // The limits are where the edges of both rectangles meet. With outer x = -200, w = 400 and
    // inner x = -50, w = 100, the panel may move from -150 to 150.
    const float minX = outer.x - inner.x, maxX = outer.x + outer.w - (inner.x + inner.w);
    const float minY = outer.y - inner.y, maxY = outer.y + outer.h - (inner.y + inner.h);
    // A panel wider than its parent turns the limits round: an inner x = -300, w = 600 gives minX
    // 100 and maxX -100. std::clamp needs low <= high, so they are sorted; the panel then slides
    // but keeps covering the parent.
    pos.x = std::clamp(pos.x, std::min(minX, maxX), std::max(minX, maxX));
    pos.y = std::clamp(pos.y, std::min(minY, maxY), std::max(minY, maxY));
    panel_->setLocalPosition(pos);
}

// ---- GameobjectDragAndDrop

void GameobjectDragAndDrop::update() {
    eng::Input& input = eng::Input::current();
    eng::Camera* cam = eng::Camera::main();
    if (!cam) return;
    const eng::Vec2 p = input.pointerPosition(0);
    if (input.pointerDown(0)) {
        const eng::Ray ray = cam->screenPointToRay(p);
        eng::RaycastHit hit;
        if (eng::Physics::raycast(ray.origin, ray.direction, 100, eng::Layers::kAll, hit)) {
            eng::GameObject* go = hit.collider->gameObject();
            target_ = go;
            const eng::Vec3 at = go->transform()->position();
            char text[96];
            std::snprintf(text, sizeof text, "target position :(%.1f, %.1f, %.1f)", static_cast<double>(at.x),
                          static_cast<double>(at.y), static_cast<double>(at.z));
            eng::log(text);
            // The object's own depth is kept so that the pointer is later projected to the same
            // distance from the camera. The offset keeps the grabbed spot under the pointer;
            // without it the object's origin would jump there.
            depth_ = cam->worldToScreenPoint(at).z;
            offset_ = at - cam->screenToWorldPoint({p.x, p.y, depth_});
        }
    }
    if (!input.pointerHeld(0)) {
        target_.reset();
        return;
    }
    if (eng::GameObject* go = target_.get())
        go->transform()->setPosition(cam->screenToWorldPoint({p.x, p.y, depth_}) + offset_);
}

ENG_REGISTER(DropMe, Component, t) {
    t.field("containerImage", &DropMe::containerImage)
        .field("receivingImage", &DropMe::receivingImage)
        .field("highlightColor", &DropMe::highlightColor);
}

ENG_REGISTER(DragPanel, Component, t) {}

ENG_REGISTER(GameobjectDragAndDrop, Component, t) {}
