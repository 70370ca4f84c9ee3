/*
 * Latches on the first trigger-stay call, stores the two objects in its fields, then posts itself
 * as the notification's sender.
 */
#include "game/level/obj_collider_event_handle.h"

#include "engine/core/log.h"
#include "engine/reflect/registry.h"
#include "game/core/notification_center.h"

void OBJColliderEventHandle::onTriggerStay(eng::BoxCollider& other) {
    if (isStayed) return;
    isStayed = true;
    eng::log("obj01:" + gameObject()->name + " ***** obj02:" + other.gameObject()->name);
    // Both references are set before the post, so an observer can read them from the sender.
    selfOBJ = gameObject();
    otherOBJ = other.gameObject();
    NotificationCenter::DefaultCenter()->PostNotification(this, "onDragEventHandle");
}

ENG_REGISTER(OBJColliderEventHandle, Component, t) {}
