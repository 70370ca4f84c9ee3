/*
 * Picks a camera half height by the screen's current width ÷ height: 1080 × 2400 is 0.45, so
 * `tall`.
 */
#include "game/core/screen_fit.h"

#include "engine/render/camera.h"

float fittedOrthoSize(float usual, float tall) {
    const eng::Vec2 screen = eng::Camera::screenSize();
    return screen.x / screen.y <= kTallScreenAspect ? tall : usual;
}
