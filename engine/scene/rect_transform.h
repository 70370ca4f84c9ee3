// RectTransform: the transform of a UI element. Its place is given relative to its parent's rectangle by anchors
// (fractions of the parent's size), an anchored position and a size delta, in canvas pixels.
#pragma once
#include "engine/scene/transform.h"

namespace eng {

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;  // x, y: the lower-left corner
    bool contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
    Vec2 center() const { return {x + w / 2, y + h / 2}; }
};

class RectTransform : public Transform {
    ENG_COMPONENT(RectTransform)
public:
    RectTransform() { traits_ |= kRectTransform; }
    Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100, 100};

    // The rectangle in this object's own local space (relative to its pivot).
    Rect rect() const;
    Vec2 size() const;
    Vec3 localPosition() const override;
    void setLocalPosition(Vec3 v) override;
    // A fixed rectangle (a canvas sets its own from the screen); overrides anchors.
    void setFixedSize(Vec2 s) {
        fixed_ = true;
        fixedSize_ = s;
    }
    // World corners: lower-left, upper-left, upper-right, lower-right.
    void worldCorners(Vec3 out[4]) const;

private:
    Vec2 anchorReference() const;
    bool fixed_ = false;
    Vec2 fixedSize_;
};

}  // namespace eng
