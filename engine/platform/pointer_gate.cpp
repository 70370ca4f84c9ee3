/*
 * Filters pointer events by whether their press began inside the area, then converts those that
 * pass to area coordinates with y pointing up.
 */
#include "engine/platform/pointer_gate.h"

#include <algorithm>

namespace eng {

bool PointerGate::pass(PointerEvent::Kind kind, int id, Vec2 window, const ScreenArea& area, PointerEvent& out) {
    const bool inside = area.contains(window);
    const auto it = std::find(held_.begin(), held_.end(), id);
    const bool held = it != held_.end();
    switch (kind) {
        case PointerEvent::Kind::Down:
            if (!inside) return false;
            if (!held) held_.push_back(id);
            break;
        case PointerEvent::Kind::Move:
            if (!inside && !held) return false;
            break;
        case PointerEvent::Kind::Up:
            // A release passes only if its press did, wherever it lands, so no Up comes out
            // without a Down before it.
            if (!held) return false;
            held_.erase(it);
            break;
    }
    const float left = static_cast<float>(area.x), top = static_cast<float>(area.y);
    // With left 100 and width 400, x is kept within 100 to 499 and leaves as 0 to 399. y is turned
    // round: with top 0 and height 800, 200 becomes 600.
    const float x = std::clamp(window.x, left, left + static_cast<float>(area.w) - 1);
    const float y = std::clamp(window.y, top, top + static_cast<float>(area.h) - 1);
    out = {kind, id, {x - left, top + static_cast<float>(area.h) - y}};
    return true;
}

}  // namespace eng
