// The flashlight of the dark days. While it is dragged, its light (a dark overlay with a hole, the "light mask")
// follows the drag icon, three units above the finger so the finger does not hide what it lights; in the dark only
// the light shows, not the icon. Let go, the light goes back out of sight and the overlay is dark all over (its
// picture without the hole, whose rim would otherwise glow at the bottom of the screen). Where the light is, the
// days read as the mask's local position: its parent gives the units and the origin the day's spots are measured in.
#pragma once
#include "engine/core/math.h"
#include "game/core/notification.h"
#include "game/level/actor.h"

namespace flashlight {

constexpr eng::Vec3 kAboveTheFinger{0, 3, 0};
constexpr eng::Vec3 kPutAway{0, -330, 0};
constexpr const char* kLit = "light";  // the overlay's clips: with the hole of light, and dark all over
constexpr const char* kDark = "idle";

// The icon a "ShouDianDragOn" or "ShouDianDragEnd" is about (its sender), logged by name; empty without one.
Actor icon(const Notification& note);
// The light over the icon; in the dark the icon itself is hidden. Returns the light's local position.
eng::Vec2 follow(Actor icon, Actor mask, bool dark);
void putAway(Actor mask);
// Whether the light at `p` is within `radius` of `spot`.
bool lights(eng::Vec2 p, eng::Vec2 spot, float radius);

}  // namespace flashlight
