/*
 * Turns pointer events into button clicks and slider values. A button shrinks while held and runs
 * its listeners on the click event, not on the press. A slider maps the pointer to a fraction of
 * its track, turns that into a value and lets setValueWithoutNotify() limit, round and store it
 * and move the fill and handle; setValue() adds the listener calls. Both ignore new presses while
 * they or a canvas group above are not interactable.
 */
#include "engine/ui/controls.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/registry.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"

namespace eng {

bool Button::usable() const { return interactable && groupsInteractable(gameObject()); }

void Button::click() {
    auto copy = listeners_;  // a listener may add or remove listeners
    Ref<GameObject> self = gameObject();
    for (auto& fn : copy) {
        // A listener may destroy this button's object; the remaining ones are then skipped.
        if (!self) return;
        fn();
    }
}

void Button::onPointerDown(PointerEventData&) {
    if (!usable()) return;
    pressed_ = true;
    restScale_ = transform()->localScale();
    transform()->setLocalScale(restScale_ * pressedScale);
}

void Button::onPointerUp(PointerEventData&) {
    // Tests the press and not usable(), so a button disabled while held still gets its size back.
    if (!pressed_) return;
    pressed_ = false;
    transform()->setLocalScale(restScale_);
}

void Button::onPointerClick(PointerEventData&) {
    if (usable()) click();
}

ENG_REGISTER(Button, Component, t) {
    t.field("interactable", &Button::interactable).field("pressedScale", &Button::pressedScale);
}

float Slider::normalizedValue() const {
    return maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0.0f;
}

void Slider::setValueWithoutNotify(float v) {
    // std::clamp needs the low bound first, so the limits are sorted in case they are set the
    // wrong way round.
    v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (wholeNumbers) v = std::round(v);
    value_ = v;
    place();
}

void Slider::setValue(float v) {
    const float before = value_;
    setValueWithoutNotify(v);
    // Compared after limiting and rounding: with whole numbers, going from 2.1 to 2.3 stores 2
    // both times and tells nobody.
    if (value_ != before) {
        auto copy = listeners_;
        for (auto& fn : copy) fn(value_);
    }
}

void Slider::place() {
    const float k = normalizedValue();
    if (RectTransform* f = fillRect.get()) {
        f->anchorMin = {0, f->anchorMin.y};
        f->anchorMax = {k, f->anchorMax.y};
    }
    if (RectTransform* h = handleRect.get()) {
        h->anchorMin = {k, h->anchorMin.y};
        h->anchorMax = {k, h->anchorMax.y};
    }
}

void Slider::start() {
    place();
    auto* track = gameObject()->getComponent<Image>();
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (!track || !rt) return;
    Vec2 margin{0, touchBand};
    if (RectTransform* h = handleRect.get()) {
        const Vec2 knob = h->size();
        margin.x = std::max(margin.x, knob.x / 2);
        // Margins grow from the track's edges: a knob 120 high on a track 20 high stands out 60 -
        // 10 = 50, more than the default band of 36.
        margin.y = std::max(margin.y, knob.y / 2 - rt->size().y / 2);
    }
    track->touchMargin = {std::max(track->touchMargin.x, margin.x), std::max(track->touchMargin.y, margin.y)};
}

bool Slider::localPoint(Vec2 screen, Vec3& out) const {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    Canvas* cv = nullptr;
    for (Transform* t = transform(); t && !cv; t = t->parent()) cv = t->gameObject()->getComponent<Canvas>();
    if (!rt || !cv) return false;
    out = rt->inverseTransformPoint(cv->screenToWorld(screen));
    return true;
}

void Slider::onPointerDown(PointerEventData& e) {
    fromPointer(e);
}

void Slider::fromPointer(PointerEventData& e) {
    if (!interactable || !groupsInteractable(gameObject())) return;
    auto* rt = dynamic_cast<RectTransform*>(transform());
    Vec3 local;
    if (!rt || !localPoint(e.position, local)) return;
    const Rect r = rt->rect();
    if (r.w <= 0) return;
    // A track from -100 to 100 touched at 50 gives 150 / 200 = 0.75, so 7.5 on a range of 0 to 10.
    const float k = std::clamp((local.x - r.x) / r.w, 0.0f, 1.0f);
    setValue(minValue + k * (maxValue - minValue));
}

ENG_REGISTER(Slider, Component, t) {
    t.field("minValue", &Slider::minValue)
        .field("maxValue", &Slider::maxValue)
        .field("value", &Slider::initialValue)
        .field("wholeNumbers", &Slider::wholeNumbers)
        .field("interactable", &Slider::interactable)
        .field("fillRect", &Slider::fillRect)
        .field("handleRect", &Slider::handleRect)
        .field("touchBand", &Slider::touchBand);
}

}  // namespace eng
