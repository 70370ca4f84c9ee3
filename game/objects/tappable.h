// What every tappable scene-object controller is built on: it hears a tap on its own object. A tap is the primary
// pointer going down where no UI element took it; one ray per press, from the main camera through the pointer,
// meets the nearest box collider on "gameActorLayer" within 20 units, and every tappable component whose object
// bears that object's name hears it (the hit name is logged for each). Matching by name means two objects of one
// name both answer a tap on either; the nearest hit means an object in front hides those behind it (the day's
// blocker hides them all). Taps are heard in the update stage, in the order components update.
#pragma once
#include <cstdint>

#include "engine/scene/component.h"

namespace eng {
class GameObject;
}

namespace taps {

constexpr const char* kActorLayer = "gameActorLayer";
constexpr float kRayLength = 20;

// The layer mask of the tap ray, which a controller keeps in its layerInt.
std::int32_t actorLayerMask();
// The object this frame's tap landed on, or null; the ray is cast once a frame, for everyone who asks.
const eng::GameObject* tappedObject();

}  // namespace taps

class Tappable : public eng::Component {
  public:
    std::int32_t layerInt = taps::actorLayerMask();

    // Hears this frame's tap. A controller with more to do each frame overrides it and calls it first.
    void update() override;

  protected:
    // A tap on this object.
    virtual void onTap() = 0;
    // While false, the object's taps go unheard and unlogged (a cat made untappable, a machine in the wrong mode).
    virtual bool takesTaps() const { return true; }
    // A character gives under the finger at once (its pictures squash for a moment), before the story answers.
    virtual bool givesUnderTaps() const { return false; }
    // The sender of a tap notification that names the tapped object: its rectangle transform, or none when it has
    // only a plain transform.
    eng::Component* rectSender() const;
};
