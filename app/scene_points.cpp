/*
 * Turns object names into objects, objects into screen points, and screen points back into world
 * points, reference points or slider positions. Nothing is kept between calls: results come from
 * the world passed in, the main camera, or the canvas above a UI element as they stand at that
 * moment. Where a camera or canvas is needed but absent, callers get false, null or, for a slider
 * position, 0. An out parameter is written just before true is returned, so it keeps its old value
 * on failure.
 */
#include "app/scene_points.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"

namespace catdays {
using namespace eng;

namespace {
constexpr float kTapReach = 20;
const Vec2 kReference{720, 1280};

// The search starts at the object itself and climbs, so with nested canvases the nearest one wins.
Canvas* canvasOf(const GameObject* go) {
    for (Transform* t = go->transform(); t; t = t->parent())
        if (auto* cv = t->gameObject()->getComponent<Canvas>()) return cv;
    return nullptr;
}
}  // namespace

std::string pathOf(const GameObject* g) {
    std::string p = g->name;
    for (Transform* t = g->transform()->parent(); t; t = t->parent()) p = t->gameObject()->name + "/" + p;
    return p;
}

std::string prefixOf(const std::string& name) {
    // Without an underscore, find gives npos and the whole name comes back, so both "fish" and
    // "fish_2" have the prefix "fish".
    return name.substr(0, name.find('_'));
}

GameObject* findTappable(const World& w, const std::string& name) {
    // An exact match wins over a prefix match, wherever the two stand in the scene.
    if (GameObject* g = w.find(name)) return g;
    GameObject* hit = nullptr;
    w.forEachObject([&](GameObject* g) {
        if (!hit && g->activeInHierarchy() && prefixOf(g->name) == name) hit = g;
    });
    return hit;
}

std::vector<GameObject*> barItems(const World& w) {
    std::vector<GameObject*> out;
    if (GameObject* bar = w.find("ImageItemPackage"))
        for (Transform* c : bar->transform()->children())
            if (c->gameObject()->activeInHierarchy()) out.push_back(c->gameObject());
    return out;
}

GameObject* findInBar(const World& w, const std::string& prefix) {
    // This is a looser test than prefixOf: the name need only begin with the text, so "fish" also
    // finds "fishbone".
    for (GameObject* g : barItems(w))
        if (g->name.rfind(prefix, 0) == 0) return g;
    return nullptr;
}

bool screenPointOf(GameObject* go, Vec2& out) {
    if (auto* rt = dynamic_cast<RectTransform*>(go->transform())) {
        if (Canvas* cv = canvasOf(go)) {
            // The layout runs before the corners are read, so that the point reflects the
            // element's current place.
            cv->layout();
            Vec3 c[4];
            rt->worldCorners(c);
            out = cv->worldToScreen((c[0] + c[2]) * 0.5f);
            return true;
        }
    }
    Camera* cam = Camera::main();
    if (!cam) return false;
    Vec3 at = go->transform()->position();
    // A collider that is not live is passed over, and the object's position is used instead.
    if (auto* box = go->getComponent<BoxCollider>(); box && box->live()) {
        Vec3 mn, mx;
        box->worldBounds(mn, mx);
        at = (mn + mx) * 0.5f;
    }
    out = cam->worldToScreenPoint(at).xy();
    return true;
}

GameObject* worldObjectAt(Vec2 screen) {
    Camera* cam = Camera::main();
    if (!cam) return nullptr;
    const Ray r = cam->screenPointToRay(screen);
    RaycastHit hit;
    if (!Physics::raycast(r.origin, r.direction, kTapReach, Layers::mask({"gameActorLayer"}), hit)) return nullptr;
    return hit.collider->gameObject();
}

bool worldPointAt(Vec2 screen, Vec2& out) {
    Camera* cam = Camera::main();
    if (!cam) return false;
    out = cam->screenToWorldPoint({screen.x, screen.y, 0}).xy();
    return true;
}

Vec2 referenceToScreen(Vec2 ref, Vec2 screen) {
    // The smaller ratio makes the whole reference screen fit. On an 800 x 800 screen s is
    // min(1.11, 0.625) = 0.625, so reference x 0 lands at 400 - 360 * 0.625 = 175.
    const float s = std::min(screen.x / kReference.x, screen.y / kReference.y);
    return {screen.x / 2 + (ref.x - kReference.x / 2) * s, screen.y / 2 + (ref.y - kReference.y / 2) * s};
}

Vec2 screenToReference(Vec2 p, Vec2 screen) {
    const float s = std::min(screen.x / kReference.x, screen.y / kReference.y);
    // Points in the margins give values outside the reference screen: on 800 x 800, x 100 becomes
    // -300 / 0.625 + 360 = -120.
    return {(p.x - screen.x / 2) / s + kReference.x / 2, (p.y - screen.y / 2) / s + kReference.y / 2};
}

bool sliderPoint(const Slider* slider, float k, Vec2& out) {
    auto* rt = dynamic_cast<RectTransform*>(slider->transform());
    Canvas* cv = canvasOf(slider->gameObject());
    if (!rt || !cv) return false;
    cv->layout();
    const Rect r = rt->rect();
    out = cv->worldToScreen(rt->transformPoint({r.x + k * r.w, r.y + r.h / 2, 0}));
    return true;
}

float sliderPositionAt(const Slider* slider, Vec2 screen) {
    auto* rt = dynamic_cast<RectTransform*>(slider->transform());
    Canvas* cv = canvasOf(slider->gameObject());
    if (!rt || !cv) return 0;
    const Vec3 local = rt->inverseTransformPoint(cv->screenToWorld(screen));
    const Rect r = rt->rect();
    // A pointer beyond either end is held to 0 or 1, and a track without width gives 0 instead of
    // a division by zero.
    return r.w > 0 ? std::clamp((local.x - r.x) / r.w, 0.0f, 1.0f) : 0;
}

}  // namespace catdays
