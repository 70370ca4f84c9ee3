#include "game/level/drop_highlight.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"

namespace DropHighlight {
namespace {
constexpr const char* kRingName = "DropHighlightRing";
constexpr int kRingOrder = 35;        // over the scene's objects, under dropped items and the UI
constexpr float kRingPicture = 4.0f;  // world units of the ring picture at scale 1 (200 px at 50 px a unit)
eng::Ref<eng::GameObject> g_target;

eng::GameObject* ring(bool make) {
    eng::World& w = eng::World::current();
    if (eng::GameObject* r = w.findAny(kRingName)) return r;
    // clear and ringed pass false, so hiding or asking never creates a ring.
    if (!make) return nullptr;
    eng::GameObject* r = w.create(kRingName);
    auto* sprite = r->addComponent<eng::SpriteRenderer>();
    sprite->setSprite("sprites/ui/drop_ring.svg");
    sprite->sortingOrder = kRingOrder;
    r->setActive(false);
    return r;
}
}  // namespace

eng::GameObject* targetAt(eng::Vec3 at) {
    const eng::Vec3 half = kItemBox * 0.5f;
    const std::vector<eng::BoxCollider*> touched = eng::Physics::overlapBox(at - half, at + half);
    return touched.empty() ? nullptr : touched.front()->gameObject();
}

void follow(eng::Vec3 at) {
    eng::GameObject* target = targetAt(at);
    auto* box = target ? target->getComponent<eng::BoxCollider>() : nullptr;
    if (!box) {
        clear();
        return;
    }
    eng::GameObject* r = ring(true);
    g_target = target;
    eng::Vec3 mn, mx;
    box->worldBounds(mn, mx);
    const eng::Vec3 c = (mn + mx) * 0.5f;
    // A little larger than the box, and never so thin that it reads as a line.
    const float w = std::max(mx.x - mn.x, 1.2f) * 1.15f, h = std::max(mx.y - mn.y, 1.2f) * 1.15f;
    // Centred in x and y but put at the smallest z, the face nearest to a camera looking along +z.
    r->transform()->setPosition({c.x, c.y, mn.z});
    // A box 2 units wide gives w = 2.3 and scale 0.575. One only 0.5 wide is raised to 1.2 first,
    // giving 1.38 and scale 0.345.
    r->transform()->setLocalScale({w / kRingPicture, h / kRingPicture, 1});
    // The opacity swings between 0.5 and 1, about once every 0.7 seconds.
    if (auto* sprite = r->getComponent<eng::SpriteRenderer>())
        sprite->color.a = 0.75f + 0.25f * std::sin(static_cast<float>(eng::Time::time()) * 9.0f);
    r->setActive(true);
}

void clear() {
    g_target.reset();
    if (eng::GameObject* r = ring(false)) r->setActive(false);
}

eng::GameObject* ringed() {
    eng::GameObject* r = ring(false);
    return r && r->activeSelf() ? g_target.get() : nullptr;
}
}  // namespace DropHighlight
