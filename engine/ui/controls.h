// Buttons and sliders.
#pragma once
#include <functional>
#include <vector>

#include "engine/ui/event_system.h"
#include "engine/ui/graphics.h"

namespace eng {

class Button : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
    ENG_COMPONENT(Button)
public:
    bool interactable = true;
    float pressedScale = 0.94f;  // a press shrinks the button a little, so a finger sees it land

    void addListener(std::function<void()> fn) { listeners_.push_back(std::move(fn)); }
    void removeAllListeners() { listeners_.clear(); }
    // Interactable, and every canvas group above lets it be used.
    bool usable() const;
    void click();  // what a click does (the listeners, in the order they were added)

    void onPointerDown(PointerEventData&) override;
    void onPointerUp(PointerEventData&) override;
    void onPointerClick(PointerEventData&) override;
    bool pressed() const { return pressed_; }

private:
    std::vector<std::function<void()>> listeners_;
    bool pressed_ = false;
    Vec3 restScale_{1, 1, 1};
};

class Slider : public Component, public IPointerDownHandler, public IDragHandler {
    ENG_COMPONENT(Slider)
public:
    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    bool interactable = true;
    Ref<RectTransform> fillRect;    // stretched from the left to the value
    Ref<RectTransform> handleRect;  // placed at the value
    // Canvas pixels above and below the track that still take a press: a finger or a mouse need not hit a thin
    // track exactly. The knob takes presses over all of it, also where it stands out beyond the track's ends.
    float touchBand = 36;

    float value() const { return value_; }
    void setValue(float v);  // clamps; tells the listeners when it changes
    void setValueWithoutNotify(float v);
    float normalizedValue() const;
    void addListener(std::function<void(float)> fn) { listeners_.push_back(std::move(fn)); }

    void start() override;
    void onPointerDown(PointerEventData& e) override;
    void onDrag(PointerEventData& e) override { fromPointer(e); }

    float initialValue = 0;  // the value the scene gives it
    void awake() override { setValueWithoutNotify(initialValue); }

private:
    void fromPointer(PointerEventData& e);
    bool localPoint(Vec2 screen, Vec3& out) const;  // a screen point in the track's own space
    void place();
    float value_ = 0;
    std::vector<std::function<void(float)>> listeners_;
};

}  // namespace eng
