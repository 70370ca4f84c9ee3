// Orthographic camera looking along +z. World ⇄ screen conversions use screen pixels with the origin at the
// bottom-left corner.
#pragma once
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace eng {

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
