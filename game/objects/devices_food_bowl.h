// A food item dropped out of the bar arrives as a plain picture. The days that then animate it as a bowl (thawing,
// emptying, burning) give it the bowl's sprite set and an animator first, and the bowl's own controller where the
// day works it through one.
#pragma once

namespace eng {
class GameObject;
class SpriteAnimator;
}  // namespace eng

namespace bowl {

// The animator of the food's object, added on the bowl's set ("maoliang") when it has none; `clip` is shown at once.
eng::SpriteAnimator* dress(eng::GameObject* food, const char* clip);

}  // namespace bowl
