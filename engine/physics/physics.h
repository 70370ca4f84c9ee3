// Box colliders, ray casts against named layers, and trigger overlaps.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace eng {

class BoxCollider : public Component {
    ENG_COMPONENT(BoxCollider)
public:
    Vec3 center;
    Vec3 size{1, 1, 1};
    bool isTrigger = false;

    void awake() override;
    void onDestroy() override;
    // The world-space box: the local box turned by the object's rotation and scale, made axis-aligned.
    void worldBounds(Vec3& min, Vec3& max) const;
    // Takes part in ray casts and overlaps: enabled, on an active object.
    bool live() const { return alive() && isActiveAndEnabled(); }
    std::uint32_t layerBit() const;  // of the object's layer (kept until the layer name changes)

private:
    mutable std::string layerName_;
    mutable std::uint32_t layerBit_ = 0;
};

// Layers by name; each name gets a bit on first use.
class Layers {
public:
    static int index(const std::string& name);  // "Default" is 0
    static std::uint32_t mask(std::initializer_list<const char*> names);
    static std::uint32_t bit(const std::string& name) { return 1u << index(name); }
    static constexpr std::uint32_t kAll = 0xffffffffu;
};

struct RaycastHit {
    BoxCollider* collider = nullptr;
    Vec3 point;
    float distance = 0;
};

class Physics {
public:
    // The nearest live collider on a layer of `layerMask` that the ray meets within maxDistance.
    static bool raycast(Vec3 origin, Vec3 direction, float maxDistance, std::uint32_t layerMask, RaycastHit& hit);
    // Every live collider the ray meets, nearest first.
    static std::vector<RaycastHit> raycastAll(Vec3 origin, Vec3 direction, float maxDistance, std::uint32_t layerMask);
    // Every live collider that the world box [mn, mx] overlaps, other than those of `self`, in order of nearness to
    // the box's centre as seen along the view: first those lying under the centre, the smallest of them first (the
    // thing lying on a bigger one), then those beside it, the nearest first. Equals keep the order of the list.
    static std::vector<BoxCollider*> overlapBox(Vec3 mn, Vec3 mx, const GameObject* self = nullptr);
    // The physics stage: each live trigger whose object has a component asking for overlaps hears of every live
    // collider its box overlaps, in the order of overlapBox (so a report of the first alone names the collider under
    // the trigger's centre, or the nearest to it).
    static void reportTriggers();
    static const std::vector<BoxCollider*>& colliders();
};

}  // namespace eng
