// While an item is dragged out of the bar, the scene object it would touch if let go there is ringed, so that the
// player sees where the drop will land. The ring follows the rule the drop itself follows (the dropped object's
// trigger box reports first the collider under the release point, or else the one nearest to it), so it never
// promises another target.
#pragma once
#include "engine/core/math.h"
#include "engine/scene/game_object.h"

namespace DropHighlight {
// The collider box every dropped item gets (the item object templates' BoxCollider).
inline constexpr eng::Vec3 kItemBox{2.6f, 2.6f, 2.0f};

// The object a drop at `at` (the drag icon's world position) would touch; null when none.
eng::GameObject* targetAt(eng::Vec3 at);
// Rings the object a drop at `at` would touch (or nothing).
void follow(eng::Vec3 at);
void clear();
eng::GameObject* ringed();  // what the ring is on now, or null
}  // namespace DropHighlight
