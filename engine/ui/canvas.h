// Canvas: the root of a screen-space UI, attached to a camera. Its children are laid out in reference pixels
// (720 × 1280 by default) scaled to the screen; the canvas follows its camera, so the UI moves with it.
#pragma once
#include <vector>

#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/rect_transform.h"

namespace eng {

class Canvas : public Component {
    ENG_COMPONENT(Canvas)
public:
    Vec2 referenceResolution{720, 1280};
    int sortingOrder = 0;
    float planeDistance = 10;
    Ref<Camera> worldCamera;  // empty: the camera on the parent object, else the main camera

    void awake() override;
    void onDestroy() override;
    // Places the canvas in front of its camera and sizes it for the current screen.
    void layout();
    Camera* camera() const;
    float scaleFactor() const;  // screen pixels per canvas pixel
    Vec2 size() const;          // in canvas pixels
    RectTransform* rectTransform() const;

    // Canvases in drawing order (sorting order, then creation).
    static std::vector<Canvas*> ordered();
    static void layoutAll();
    // Conversions between screen pixels (origin bottom-left) and this canvas's world plane.
    Vec3 screenToWorld(Vec2 screen) const;
    Vec2 worldToScreen(Vec3 world) const;
};

}  // namespace eng

namespace eng {
// Where the ray from `camera` through a screen point meets the plane of a UI rectangle (its world position and
// facing). False when the plane is seen edge-on or behind the camera.
bool screenPointToWorldPointInRectangle(const RectTransform* rect, Vec2 screen, const Camera* camera, Vec3& out);
}  // namespace eng
