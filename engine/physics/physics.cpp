/*
 * Colliders join one process-wide list when they awake and leave it when destroyed; the ray casts
 * and overlapBox walk that whole list, with no spatial index. They work on axis-aligned world
 * boxes computed afresh from the transform, so a turned collider can be met slightly outside its
 * own shape. Both ray casts go through rayBox, and reportTriggers rests on overlapBox, which also
 * sets the order of its reports. Layers hands out the bits by which masks and colliders are
 * matched.
 */
#include "engine/physics/physics.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "engine/reflect/registry.h"
#include "engine/scene/game_object.h"

namespace eng {
namespace {
// Built on the first call, so it does not depend on the order of static initialisation. The
// pointers own nothing.
std::vector<BoxCollider*>& all() {
    static std::vector<BoxCollider*> c;
    return c;
}

// Each axis gives the stretch of t in which the ray is between the box's two planes; the ray meets
// the box if the three stretches share a part. With x giving 2..4 and y giving 3..5 the common
// part is 3..4, so tNear is 3. t is a distance only if d has length 1, which the callers see to.
bool rayBox(Vec3 o, Vec3 d, Vec3 mn, Vec3 mx, float& tNear) {
    float t0 = -std::numeric_limits<float>::infinity(), t1 = std::numeric_limits<float>::infinity();
    const float os[3] = {o.x, o.y, o.z}, ds[3] = {d.x, d.y, d.z}, mns[3] = {mn.x, mn.y, mn.z}, mxs[3] = {mx.x, mx.y, mx.z};
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to these planes never crosses them, and the division could give 0/0. It
        // is enough that the origin lies between them, faces included.
        if (std::fabs(ds[i]) < 1e-12f) {
            if (os[i] < mns[i] || os[i] > mxs[i]) return false;
            continue;
        }
        float a = (mns[i] - os[i]) / ds[i], b = (mxs[i] - os[i]) / ds[i];
        // Going in the negative direction the ray meets the upper plane first.
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        if (t0 > t1) return false;
    }
    // The whole box lies behind the origin.
    if (t1 < 0) return false;
    tNear = std::max(t0, 0.0f);  // a ray starting inside a box meets it at once
    return true;
}
}  // namespace

void BoxCollider::awake() { all().push_back(this); }

std::uint32_t BoxCollider::layerBit() const {
    const std::string& name = gameObject()->layer;
    // Zero can stand for "not looked up yet" because a real bit is 1 shifted by 0 to 31. Comparing
    // names here saves the map search on every query.
    if (layerBit_ == 0 || name != layerName_) {
        layerName_ = name;
        layerBit_ = Layers::bit(name);
    }
    return layerBit_;
}
// Erasing keeps the order of the rest, on which ties in the queries depend.
void BoxCollider::onDestroy() { std::erase(all(), this); }

void BoxCollider::worldBounds(Vec3& mn, Vec3& mx) const {
    // The axis-aligned box around the turned box: centre through the matrix, half extents through its absolute
    // values.
    const Mat4 m = transform()->localToWorld();
    const Vec3 c = m.transformPoint(center);
    const Vec3 h = size * 0.5f;
    Vec3 e;
    // Absolute values add up the reach of all three local axes, whatever their signs. A cube of
    // size 2 turned 45 degrees about z has h.x = h.y = 1, so e.x = 0.707 + 0.707 = 1.414.
    e.x = std::fabs(m.at(0, 0)) * h.x + std::fabs(m.at(0, 1)) * h.y + std::fabs(m.at(0, 2)) * h.z;
    e.y = std::fabs(m.at(1, 0)) * h.x + std::fabs(m.at(1, 1)) * h.y + std::fabs(m.at(1, 2)) * h.z;
    e.z = std::fabs(m.at(2, 0)) * h.x + std::fabs(m.at(2, 1)) * h.y + std::fabs(m.at(2, 2)) * h.z;
    mn = c - e;
    mx = c + e;
}

ENG_REGISTER(BoxCollider, Component, t) {
    t.field("center", &BoxCollider::center).field("size", &BoxCollider::size).field("isTrigger", &BoxCollider::isTrigger);
}

int Layers::index(const std::string& name) {
    static std::map<std::string, int> names{{"Default", 0}, {"UI", 5}};
    auto it = names.find(name);
    if (it != names.end()) return it->second;
    int next = 8;  // user layers
    // One past the highest number taken: the first new name gets 8, the second 9. Numbers follow
    // the order of first use, so they may differ between runs.
    for (auto& [k, v] : names) next = std::max(next, v + 1);
    if (next > 31) return 31;  // out of bits: the last layer is shared
    names[name] = next;
    return next;
}

std::uint32_t Layers::mask(std::initializer_list<const char*> names) {
    std::uint32_t m = 0;
    // Asking for an unknown name allots it a number. An empty list gives 0, which matches no
    // collider.
    for (const char* n : names) m |= bit(n);
    return m;
}

// This is the list itself, so a collider that awakes or is destroyed during a walk over it
// invalidates the iterators.
const std::vector<BoxCollider*>& Physics::colliders() { return all(); }

std::vector<RaycastHit> Physics::raycastAll(Vec3 origin, Vec3 dir, float maxDistance, std::uint32_t layerMask) {
    std::vector<RaycastHit> hits;
    const float len = dir.length();
    if (len <= 0) return hits;
    // With unit length, t is in world units and can be held against maxDistance: for dir (0, 0,
    // 10) and a box 5 ahead, t is 5 and not 0.5.
    dir = dir * (1.0f / len);
    for (BoxCollider* c : all()) {
        if (!(layerMask & c->layerBit()) || !c->live()) continue;
        Vec3 mn, mx;
        c->worldBounds(mn, mx);
        float t;
        if (rayBox(origin, dir, mn, mx, t) && t <= maxDistance) hits.push_back({c, origin + dir * t, t});
    }
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

// The same walk as raycastAll, without the list and the sort. `hit` is written only when something
// is met, and its old distance is not read before that. The strict comparison keeps the earlier
// collider on a tie, as the stable sort there does.
bool Physics::raycast(Vec3 origin, Vec3 dir, float maxDistance, std::uint32_t layerMask, RaycastHit& hit) {
    const float len = dir.length();
    if (len <= 0) return false;
    dir = dir * (1.0f / len);
    bool found = false;
    for (BoxCollider* c : all()) {
        if (!(layerMask & c->layerBit()) || !c->live()) continue;
        Vec3 mn, mx;
        c->worldBounds(mn, mx);
        float t;
        if (rayBox(origin, dir, mn, mx, t) && t <= maxDistance && (!found || t < hit.distance)) {
            hit = {c, origin + dir * t, t};
            found = true;
        }
    }
    return found;
}

namespace {
bool boxesOverlap(Vec3 amn, Vec3 amx, Vec3 bmn, Vec3 bmx) {
    // Boxes that merely touch count as overlapping.
    return !(amn.x > bmx.x || bmn.x > amx.x || amn.y > bmx.y || bmn.y > amx.y || amn.z > bmx.z || bmn.z > amx.z);
}
}  // namespace

std::vector<BoxCollider*> Physics::overlapBox(Vec3 amn, Vec3 amx, const GameObject* self) {
    struct Near {
        BoxCollider* collider;
        float distance;  // from the centre to the box, across the view (0: the centre lies over it)
        float area;      // of the box, across the view
    };
    const Vec3 c = (amn + amx) * 0.5f;
    std::vector<Near> found;
    for (BoxCollider* other : all()) {
        if (!other->live() || other->gameObject() == self) continue;
        Vec3 bmn, bmx;
        other->worldBounds(bmn, bmx);
        if (!boxesOverlap(amn, amx, bmn, bmx)) continue;
        // At most one of the outer terms is positive. For a box from 2 to 4, a centre at 1 gives
        // max(1, 0, -3) = 1 and a centre at 3 gives 0. Depth (z) counts for the overlap but not
        // for this order.
        const float dx = std::max({bmn.x - c.x, 0.0f, c.x - bmx.x});
        const float dy = std::max({bmn.y - c.y, 0.0f, c.y - bmx.y});
        found.push_back({other, std::hypot(dx, dy), (bmx.x - bmn.x) * (bmx.y - bmn.y)});
    }
    std::stable_sort(found.begin(), found.end(), [](const Near& a, const Near& b) {
        return a.distance != b.distance ? a.distance < b.distance : a.area < b.area;
    });
    std::vector<BoxCollider*> out;
    out.reserve(found.size());
    for (const Near& n : found) out.push_back(n.collider);
    return out;
}

void Physics::reportTriggers() {
    // A snapshot: a report may create or destroy colliders.
    std::vector<Ref<BoxCollider>> list(all().begin(), all().end());
    for (auto& trigRef : list) {
        BoxCollider* trig = trigRef.get();
        if (!trig || !trig->isTrigger || !trig->live()) continue;
        GameObject* self = trig->gameObject();
        bool asks = false;
        // Asked first, so that a trigger nobody listens to costs no walk over the colliders.
        for (auto& c : self->components())
            if (c->alive() && c->wantsTriggers()) asks = true;
        if (!asks) continue;
        Vec3 amn, amx;
        trig->worldBounds(amn, amx);
        const std::vector<BoxCollider*> near = overlapBox(amn, amx, self);
        // The overlaps are settled before this trigger's first report; the Refs show which
        // colliders earlier reports have destroyed since.
        std::vector<Ref<BoxCollider>> others(near.begin(), near.end());
        for (auto& otherRef : others) {
            BoxCollider* other = otherRef.get();
            if (!other || !other->live()) continue;
            const auto& comps = self->components();
            // An index, with the size read again each turn, because a report may add components.
            for (std::size_t i = 0; i < comps.size(); ++i) {
                Component* c = comps[i].get();
                if (c->alive() && c->wantsTriggers() && c->isActiveAndEnabled()) c->onTriggerStay(*other);
                // The report may have destroyed either collider; `other` and `comps` must not be
                // touched after that.
                if (!trigRef || !otherRef) break;
            }
            if (!trigRef || !trig->live()) break;
        }
    }
}

}  // namespace eng
