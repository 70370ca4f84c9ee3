// The words every day script is written in: what was dropped on what, handing an item back to the bar or using it
// up, moving a character to a local position and turning it left or right.
#pragma once
#include <string>

#include "engine/scene/game_object.h"
#include "engine/tween/tween.h"
#include "game/core/notification.h"

struct DayDrop {
    eng::GameObject* item = nullptr;    // the dropped item's scene object
    eng::GameObject* target = nullptr;  // the object it touched
    std::string prefix;                 // the item's prefix ("Imageitem07doumaobang")
};

namespace dayscript {

constexpr float kConsumeDelay = 0.05f;

// The drop an "onDragEventHandle" reports; writes the two names to the log. False when the sender is no drop report
// or either object is gone.
bool readDrop(const Notification& note, DayDrop& out);
// Flies the dropped item back into the inventory bar.
void handBack(eng::GameObject* item);
// Removes the dropped item a moment later: it has been used.
void consume(eng::GameObject* item);
// Tweens the local position to (x, y, 0) with the default easing. Null when go is gone.
eng::TransformTween* moveTo(eng::GameObject* go, float x, float y, float seconds);
// Turning flips the sign of the local x scale.
void faceLeft(eng::GameObject* go);
void faceRight(eng::GameObject* go);

}  // namespace dayscript
