// The tap test every tappable scene object runs each frame: the primary pointer went down this frame, a ray from the
// main camera through it meets, within 20 units, the nearest box collider on "gameActorLayer", and that collider's
// object bears the controller's own object name. Matching by name means two objects of one name both answer a tap
// on either; the nearest hit means an object in front hides those behind it (the day's blocker hides them all).
#pragma once
#include <cstdint>

namespace eng {
class Component;
class GameObject;
}  // namespace eng

namespace taptest {

constexpr const char* kActorLayer = "gameActorLayer";
constexpr float kRayLength = 20;

// The layer mask a controller builds into its layerInt when it starts.
std::int32_t actorLayerMask();

// True when this frame's tap lands on an object named like `self`; the hit object's name is logged then. A pointer
// that a UI element took (the inventory bar, an overlay, the blocker) reaches no scene object.
bool tapped(const eng::GameObject& self, std::int32_t layerInt);

// The sender of a tap notification that names the tapped object: its rectangle transform, or none when it has only
// a plain transform.
eng::Component* rectSender(const eng::GameObject& self);

}  // namespace taptest
