// On a dropped item in the scene: reports the first collider the engine says its trigger box touches (the one under
// the point where it was let go, else the nearest to it), once, with "onDragEventHandle" (the day controller reads
// selfOBJ, the item, and otherOBJ, the object it touched).
#pragma once
#include "engine/physics/physics.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

class OBJColliderEventHandle : public eng::Component {
    ENG_COMPONENT(OBJColliderEventHandle)
public:
    bool isStayed = false;  // set at the report, never reset
    eng::Ref<eng::GameObject> selfOBJ;
    eng::Ref<eng::GameObject> otherOBJ;

    bool wantsTriggers() const override { return true; }
    void onTriggerStay(eng::BoxCollider& other) override;
};
