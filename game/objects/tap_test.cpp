/*
 * Decides whether this frame's press landed on an object with the given name, casting a ray of its
 * own on each call that gets past the pointer and camera checks.
 */
#include "game/objects/tap_test.h"

#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"

namespace taptest {

std::int32_t actorLayerMask() {
    // The mask is kept as a signed integer and cast back to unsigned for the raycast, which
    // preserves its bits.
    return static_cast<std::int32_t>(eng::Layers::mask({kActorLayer}));
}

bool tapped(const eng::GameObject& self, std::int32_t layerInt) {
    const eng::Input& input = eng::Input::current();
    if (!input.pointerDown(0) || input.pointerOverUI(0)) return false;
    const eng::Camera* cam = eng::Camera::main();
    if (!cam) return false;
    const eng::Ray ray = cam->screenPointToRay(input.pointerPosition(0));
    eng::RaycastHit hit;
    if (!eng::Physics::raycast(ray.origin, ray.direction, kRayLength, static_cast<std::uint32_t>(layerInt), hit))
        return false;
    const eng::GameObject* go = hit.collider ? hit.collider->gameObject() : nullptr;
    // Only the nearest hit is examined, so a differently named object in front makes this false.
    if (!go || !go->getComponent<eng::BoxCollider>() || go->name != self.name) return false;
    eng::log(go->name);
    return true;
}

eng::Component* rectSender(const eng::GameObject& self) {
    return self.getComponent<eng::RectTransform>();
}

}  // namespace taptest
