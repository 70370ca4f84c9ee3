/*
 * Converts between world units and screen pixels, chooses the camera to draw with and fits the
 * game into a window. Cameras join a shared list in awake and leave it in onDestroy; main searches
 * that list. The point conversions rest on worldPerPixel, one scale for both axes taken from the
 * screen height.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/reflect/registry.h"
#include "engine/runtime/engine.h"
#include "engine/scene/game_object.h"

namespace eng {
namespace {
std::vector<Camera*>& cameras() {
    static std::vector<Camera*> c;
    return c;
}
}  // namespace

ScreenArea gameArea(int w, int h) {
    if (w <= 0 || h <= 0) return {0, 0, 1, 1};
    const float aspect = static_cast<float>(w) / static_cast<float>(h);
    // The small tolerance keeps float rounding from adding bars right at the limit. A 1920 × 1080
    // window gets 1080 × 0.5625 = 607.5, rounded to 608 pixels wide, at x = 656.
    if (aspect > kWidestAspect + 1e-4f) {
        const int aw = std::max(1, static_cast<int>(std::lround(static_cast<float>(h) * kWidestAspect)));
        return {(w - aw) / 2, 0, aw, h};
    }
    if (aspect < kTallestAspect - 1e-4f) {
        // 1080 × 2700 gives a height of 2520, at y = 90.
        const int ah = std::max(1, static_cast<int>(std::lround(static_cast<float>(w) / kTallestAspect)));
        return {0, (h - ah) / 2, w, ah};
    }
    return {0, 0, w, h};
}

void Camera::awake() { cameras().push_back(this); }
void Camera::onDestroy() { std::erase(cameras(), this); }

Camera* Camera::main() {
    Camera* first = nullptr;
    for (Camera* c : cameras()) {
        if (!c->alive() || !c->isActiveAndEnabled()) continue;
        if (c->gameObject()->name == "Main Camera") return c;
        // The fallback is the first in awake order, used only if no "Main Camera" follows in the
        // list.
        if (!first) first = c;
    }
    return first;
}

Vec2 Camera::screenSize() {
    Engine* e = Engine::instance();
    Vec2 s = e ? e->backend().screenSize() : Vec2{720, 1280};
    // At least one pixel each way, since aspect and worldPerPixel divide by the height and
    // worldToScreenPoint by the scale.
    return {std::max(1.0f, s.x), std::max(1.0f, s.y)};
}

float Camera::aspect() const {
    Vec2 s = screenSize();
    return s.x / s.y;
}

float Camera::worldPerPixel() const { return orthographicSize * 2 / screenSize().y; }

Vec3 Camera::worldToScreenPoint(Vec3 w) const {
    const Vec2 s = screenSize();
    const Vec3 c = transform()->position();
    const float k = worldPerPixel();
    // At 720 × 1280 and the default size a pixel is 25.6 / 1280 = 0.02 units, so a point one unit
    // right of the camera lands at x = 50 + 360 = 410.
    return {(w.x - c.x) / k + s.x / 2, (w.y - c.y) / k + s.y / 2, w.z - c.z};
}

Vec3 Camera::screenToWorldPoint(Vec3 p) const {
    const Vec2 s = screenSize();
    const Vec3 c = transform()->position();
    const float k = worldPerPixel();
    return {c.x + (p.x - s.x / 2) * k, c.y + (p.y - s.y / 2) * k, c.z + p.z};
}

Ray Camera::screenPointToRay(Vec2 p) const { return {screenToWorldPoint({p.x, p.y, 0}), {0, 0, 1}}; }

ENG_REGISTER(Camera, Component, t) {
    t.field("orthographicSize", &Camera::orthographicSize).field("background", &Camera::background);
}

}  // namespace eng
