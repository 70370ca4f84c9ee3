/*
 * Works out a UI rectangle from its parent's on each call, with nothing cached: the size follows
 * anchors and size delta, and the local position is the anchored position added to a reference
 * point in the parent's rectangle.
 */
#include "engine/scene/rect_transform.h"

#include "engine/scene/game_object.h"

namespace eng {
namespace {
const RectTransform* parentRect(const Transform* t) {
    const Transform* p = t->parent();
    return p && p->hasTrait(Component::kRectTransform) ? static_cast<const RectTransform*>(p) : nullptr;
}
}  // namespace

Vec2 RectTransform::size() const {
    if (fixed_) return fixedSize_;
    Vec2 ps;
    if (auto* p = parentRect(this)) ps = p->size();
    // With a parent 800 wide, anchors 0 and 1 and sizeDelta.x -20, the width is 800 * 1 - 20 =
    // 780. Equal anchors leave just sizeDelta.
    return {ps.x * (anchorMax.x - anchorMin.x) + sizeDelta.x, ps.y * (anchorMax.y - anchorMin.y) + sizeDelta.y};
}

Rect RectTransform::rect() const {
    Vec2 s = size();
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Vec2 RectTransform::anchorReference() const {
    auto* p = parentRect(this);
    if (!p || fixed_) return {};
    Rect pr = p->rect();
    // The pivot picks the point between the anchors: 0.2 and 0.6 with pivot 0.5 give 0.4 of the
    // parent's width.
    Vec2 a{anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x, anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y};
    return {pr.x + pr.w * a.x, pr.y + pr.h * a.y};
}

Vec3 RectTransform::localPosition() const {
    Vec2 r = anchorReference();
    return {r.x + anchoredPosition.x, r.y + anchoredPosition.y, localPosition_.z};
}

void RectTransform::setLocalPosition(Vec3 v) {
    Vec2 r = anchorReference();
    anchoredPosition = {v.x - r.x, v.y - r.y};
    localPosition_.z = v.z;
}

void RectTransform::worldCorners(Vec3 out[4]) const {
    Rect r = rect();
    Mat4 m = localToWorld();
    out[0] = m.transformPoint({r.x, r.y, 0});
    out[1] = m.transformPoint({r.x, r.y + r.h, 0});
    out[2] = m.transformPoint({r.x + r.w, r.y + r.h, 0});
    out[3] = m.transformPoint({r.x + r.w, r.y, 0});
}

}  // namespace eng
