/*
 * Small helpers that turn a drop notification into plain pointers and act on scene objects through
 * the notification center, the world and tweens. The acting helpers accept a null object and then
 * do nothing, so a script can pass on a pointer without testing it.
 */
#include "game/objects/day_script.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "game/core/notification_center.h"
#include "game/level/item_names.h"
#include "game/level/obj_collider_event_handle.h"

namespace dayscript {

bool readDrop(const Notification& note, DayDrop& out) {
    auto* report = dynamic_cast<OBJColliderEventHandle*>(note.sender.get());
    out.item = report ? report->selfOBJ.get() : nullptr;
    out.target = report ? report->otherOBJ.get() : nullptr;
    // On false the prefix is left untouched, while item or target may already be set, so use out
    // only after true.
    if (!out.item || !out.target) return false;
    eng::log(" the image is :" + out.item->name);
    eng::log(" the obj is :" + out.target->name);
    out.prefix = itemPrefix(out.item->name);
    return true;
}

void handBack(eng::GameObject* item) {
    if (item) NotificationCenter::DefaultCenter()->PostNotification(item->transform(), "onClicked");
}

void consume(eng::GameObject* item) {
    if (item) eng::World::current().destroy(item, kConsumeDelay);
}

eng::TransformTween* moveTo(eng::GameObject* go, float x, float y, float seconds) {
    if (!go) return nullptr;
    return &eng::tw::moveLocal(go->transform(), {x, y, 0}, seconds);
}

namespace {
// A character drawn at scale 1 gets (-1, 1, 1) or (1, 1, 1); one the scene draws smaller keeps its size.
void face(eng::GameObject* go, float side) {
    if (!go) return;
    const eng::Vec3 s = go->transform()->localScale();
    // The side replaces the sign and does not toggle it: facing left turns 0.6 into -0.6, and a
    // second call leaves it there.
    go->transform()->setLocalScale({side * std::fabs(s.x), s.y, s.z});
}
}  // namespace

void faceLeft(eng::GameObject* go) {
    face(go, -1);
}
void faceRight(eng::GameObject* go) {
    face(go, 1);
}

}  // namespace dayscript
