// Where things are, as the runner, the recorder and the monkey name them: objects by name or path, the items in
// the bar, the screen point of an object, the 720 × 1280 reference screen, points along a slider.
#pragma once
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace eng {
class GameObject;
class World;
class Slider;
}  // namespace eng

namespace catdays {

std::string pathOf(const eng::GameObject* go);
// The part of a name before its first "_" (copies of items and targets carry a suffix after it).
std::string prefixOf(const std::string& name);

// The first active object with this name or path, or else whose prefix is this name (what `tap NAME` presses).
eng::GameObject* findTappable(const eng::World& world, const std::string& name);
// The active items in the inventory bar, in order, and the first whose name begins with `prefix`.
std::vector<eng::GameObject*> barItems(const eng::World& world);
eng::GameObject* findInBar(const eng::World& world, const std::string& prefix);
// The screen point an object shows at: a UI element's centre, else its collider's centre (or its position).
bool screenPointOf(eng::GameObject* go, eng::Vec2& out);
// The world object a press at this screen point reaches, as the game's tap test sees it: the nearest collider on
// "gameActorLayer" within 20 units along the main camera's ray.
eng::GameObject* worldObjectAt(eng::Vec2 screen);
// The world point under a screen point (on the plane z = 0), or false without a main camera.
bool worldPointAt(eng::Vec2 screen, eng::Vec2& out);

// The reference screen lies centred on the real one, scaled to fit (as the canvas lays out its UI), origin at the
// bottom-left.
eng::Vec2 referenceToScreen(eng::Vec2 ref, eng::Vec2 screen);
eng::Vec2 screenToReference(eng::Vec2 p, eng::Vec2 screen);

// A slider's track: the screen point of position k (0 at the left end, 1 at the right), and the position a pointer
// at a screen point sets.
bool sliderPoint(const eng::Slider* slider, float k, eng::Vec2& out);
float sliderPositionAt(const eng::Slider* slider, eng::Vec2 screen);

}  // namespace catdays
