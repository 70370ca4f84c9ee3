/*
 * Sizes a canvas in reference pixels, then scales and moves it so that this area fills its
 * camera's view at a fixed distance. Canvases sit in one static list, joined in awake() and left
 * in onDestroy(), from which the drawing order and the mass layout are read. Nothing here watches
 * the camera or the screen size, so a layout has to run again after either changes, before
 * positions are relied on. A free function at the end intersects a screen ray with a rectangle's
 * plane.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/registry.h"
#include "engine/scene/game_object.h"

namespace eng {
namespace {
std::vector<Canvas*>& all() {
    static std::vector<Canvas*> c;
    return c;
}
}  // namespace

void Canvas::awake() {
    all().push_back(this);
    layout();
}
void Canvas::onDestroy() { std::erase(all(), this); }

RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

Camera* Canvas::camera() const {
    if (worldCamera) return worldCamera.get();
    if (Transform* p = transform()->parent())
        if (auto* c = p->gameObject()->getComponent<Camera>()) return c;
    return Camera::main();
}

// On a 1440 × 1920 screen with the 720 × 1280 reference the ratios are 2 and 1.5; the smaller
// wins, and size() becomes 960 × 1280.
float Canvas::scaleFactor() const {
    const Vec2 s = Camera::screenSize();
    // "Expand": the reference area always fits; a wider or taller screen shows more canvas.
    return std::min(s.x / referenceResolution.x, s.y / referenceResolution.y);
}

Vec2 Canvas::size() const { return Camera::screenSize() / scaleFactor(); }

void Canvas::layout() {
    RectTransform* rt = rectTransform();
    if (rt) {
        rt->setFixedSize(size());
        rt->pivot = {0.5f, 0.5f};
    }
    Camera* cam = camera();
    if (!cam) return;
    const float k = cam->worldPerPixel() * scaleFactor();  // world units per canvas pixel
    Transform* t = transform();
    const Vec3 want = cam->transform()->position() + Vec3{0, 0, planeDistance};
    // The local scale is divided by the parent's world scale, so that a canvas pixel stays k world
    // units wide under a scaled parent; a zero scale is not divided by.
    const Vec3 ps = t->parent() ? t->parent()->lossyScale() : Vec3::one();
    t->setLocalEulerAngles({});
    t->setLocalScale({ps.x != 0 ? k / ps.x : k, ps.y != 0 ? k / ps.y : k, 1});
    t->setPosition(want);
}

std::vector<Canvas*> Canvas::ordered() {
    std::vector<Canvas*> out;
    for (Canvas* c : all())
        if (c->alive() && c->isActiveAndEnabled()) out.push_back(c);
    // Stable, so canvases with equal orders keep the list order that awake() gave them.
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

void Canvas::layoutAll() {
    for (Canvas* c : all())
        if (c->alive() && c->isActiveAndEnabled()) c->layout();
}

Vec3 Canvas::screenToWorld(Vec2 screen) const {
    Camera* cam = camera();
    if (!cam) return {};
    Vec3 w = cam->screenToWorldPoint({screen.x, screen.y, 0});
    w.z = transform()->position().z;
    return w;
}

Vec2 Canvas::worldToScreen(Vec3 world) const {
    Camera* cam = camera();
    return cam ? cam->worldToScreenPoint(world).xy() : Vec2{};
}

ENG_REGISTER(Canvas, Component, t) {
    t.field("referenceResolution", &Canvas::referenceResolution)
        .field("sortingOrder", &Canvas::sortingOrder)
        .field("planeDistance", &Canvas::planeDistance)
        .field("worldCamera", &Canvas::worldCamera);
}

}  // namespace eng

namespace eng {
bool screenPointToWorldPointInRectangle(const RectTransform* rect, Vec2 screen, const Camera* camera, Vec3& out) {
    if (!rect || !camera) return false;
    const Ray ray = camera->screenPointToRay(screen);
    const Mat4 m = rect->localToWorld();
    const Vec3 origin = m.translation();
    Vec3 n = m.transformVector({0, 0, 1});
    const float len = n.length();
    if (len <= 0) return false;
    // Normalised so that the edge-on limit below does not depend on the rectangle's scale.
    n = n * (1.0f / len);
    const float denom = n.x * ray.direction.x + n.y * ray.direction.y + n.z * ray.direction.z;
    if (std::fabs(denom) < 1e-4f) return false;  // edge-on (to a hundredth of a degree)
    const Vec3 d = origin - ray.origin;
    const float t = (n.x * d.x + n.y * d.y + n.z * d.z) / denom;
    if (t < 0) return false;
    out = ray.origin + ray.direction * t;
    return true;
}
}  // namespace eng
