// How far a camera sees on the screen's current shape: its usual view on screens from 9:16 to about 1:2, and the
// view its scene chose for taller ones (up to 9:21). Asked again whenever the screen changes shape.
#pragma once

constexpr float kTallScreenAspect = 0.51f;  // width ÷ height at or below which a screen counts as tall

// `usual` or `tall` (half heights in world units), by the shape of the screen now.
float fittedOrthoSize(float usual, float tall);
