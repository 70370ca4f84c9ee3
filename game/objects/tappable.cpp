/*
 * Turns a pointer press into onTap calls. The first Tappable to update under a new input serial
 * casts the ray and keeps the hit in function statics; the others reuse it, each comparing the
 * hit's name with its own object's. A match is logged, then pressed if it gives, then handed to
 * onTap.
 */
#include "game/objects/tappable.h"

#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/platform/input.h"
#include "engine/reflect/registry.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"

namespace taps {

std::int32_t actorLayerMask() {
    return static_cast<std::int32_t>(eng::Layers::mask({kActorLayer}));
}

const eng::GameObject* tappedObject() {
    static std::uint64_t castFor = 0;
    static eng::Ref<eng::GameObject> hitObject;
    const eng::Input& input = eng::Input::current();
    if (castFor == input.serial()) return hitObject.get();
    // Storing the serial and clearing the hit before the early return makes later callers get
    // null, not the previous press's object.
    castFor = input.serial();
    hitObject.reset();
    const eng::Camera* cam = eng::Camera::main();
    if (!input.pointerDown(0) || input.pointerOverUI(0) || !cam) return nullptr;
    const eng::Ray ray = cam->screenPointToRay(input.pointerPosition(0));
    eng::RaycastHit hit;
    if (eng::Physics::raycast(ray.origin, ray.direction, kRayLength, static_cast<std::uint32_t>(actorLayerMask()),
                              hit) &&
        hit.collider)
        hitObject = hit.collider->gameObject();
    return hitObject.get();
}

}  // namespace taps

namespace {
// Every picture of the object and of what it carries.
void pressPictures(eng::Transform* t) {
    // An object without a sprite renderer is passed over, but its children are still visited.
    if (auto* r = t->gameObject()->getComponent<eng::SpriteRenderer>()) r->press();
    for (eng::Transform* child : t->children()) pressPictures(child);
}
}  // namespace

void Tappable::update() {
    const eng::GameObject* hit = taps::tappedObject();
    // takesTaps is asked only after the names match; a refusal skips the log, the squash and onTap
    // alike.
    if (!hit || hit->name != gameObject()->name || !takesTaps()) return;
    eng::log(hit->name);
    if (givesUnderTaps()) pressPictures(transform());
    onTap();
}

eng::Component* Tappable::rectSender() const {
    return gameObject()->getComponent<eng::RectTransform>();
}

ENG_REGISTER(Tappable, Component, t) {
    t.field("layerInt", &Tappable::layerInt);
}
