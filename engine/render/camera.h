// Orthographic camera looking along +z. World ⇄ screen conversions use screen pixels with the origin at the
// bottom-left corner.
#pragma once
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace eng {

// The shapes of screen the game is made for: from the 9:16 reference screen to the tallest phones, 9:21.
constexpr float kWidestAspect = 9.0f / 16.0f;  // width ÷ height
constexpr float kTallestAspect = 9.0f / 21.0f;

// A rectangle of window pixels, (x, y) its top-left corner.
struct ScreenArea {
    int x = 0, y = 0, w = 1, h = 1;
    constexpr bool operator==(const ScreenArea&) const = default;
    bool contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
};

// Where the game shows itself in a window of w × h pixels: the whole window while its shape lies between the
// widest and the tallest the game is made for, as a phone of that shape shows it; beyond them the nearest of the
// two, centred, with bars beside it (a wide window) or above and below it (a very tall one).
ScreenArea gameArea(int w, int h);

struct Ray {
    Vec3 origin;
    Vec3 direction;
};

class Camera : public Component {
    ENG_COMPONENT(Camera)
public:
    float orthographicSize = 12.8f;  // half the height of the view in world units
    Color background{0.98f, 0.93f, 0.84f, 1};

    // The camera on the active object named "Main Camera"; else the first active camera.
    static Camera* main();
    static Vec2 screenSize();  // of the running backend (720 × 1280 without one)
    float aspect() const;
    float viewWidth() const { return orthographicSize * 2 * aspect(); }
    float worldPerPixel() const;

    Vec3 worldToScreenPoint(Vec3 world) const;   // z: distance in front of the camera
    Vec3 screenToWorldPoint(Vec3 screen) const;  // screen.z: distance in front of the camera
    Ray screenPointToRay(Vec2 screen) const;

    void awake() override;
    void onDestroy() override;
};

}  // namespace eng
