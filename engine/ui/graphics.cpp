/*
 * Works out how a UI graphic is affected by what stands above it, tests screen points against it,
 * and resolves image names to pictures. The canvas and the canvas groups are looked up by walking
 * the transform parents on each call and are not cached here, so a reparented object or a changed
 * group counts from the next call. The registrations at the end name the fields that reflection
 * can reach.
 */
#include "engine/ui/graphics.h"

#include "engine/reflect/registry.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"

namespace eng {

Canvas* Graphic::canvas() const {
    for (Transform* t = transform(); t; t = t->parent())
        if (auto* c = t->gameObject()->getComponent<Canvas>()) return c;
    return nullptr;
}

namespace {
// Starts at `from` itself and calls f on enabled canvas groups only, so a disabled group neither
// fades nor blocks. The trait test is what makes the static_cast valid. A null `from` visits
// nothing, which leaves callers with their starting value.
template <class F>
void forGroupsAbove(const Transform* from, F&& f) {
    for (const Transform* t = from; t; t = t->parent())
        for (auto& c : t->gameObject()->components())
            if (c->hasTrait(Component::kCanvasGroup) && c->enabled()) f(*static_cast<const CanvasGroup*>(c.get()));
}
}  // namespace

float groupsAlpha(const Transform* t) {
    float a = 1;
    // Nested groups multiply: 0.5 on the object and 0.5 on a parent give 0.25.
    forGroupsAbove(t, [&](const CanvasGroup& g) { a *= g.alpha; });
    return a;
}

float Graphic::groupAlpha() const { return groupsAlpha(transform()); }

bool Graphic::blocksRaycasts() const {
    bool blocks = true;
    forGroupsAbove(transform(), [&](const CanvasGroup& g) { blocks = blocks && g.blocksRaycasts; });
    return blocks;
}

bool groupsInteractable(const GameObject* go) {
    bool ok = true;
    forGroupsAbove(go->transform(), [&](const CanvasGroup& g) { ok = ok && g.interactable; });
    return ok;
}

Rect Graphic::touchArea(Rect r) const {
    // The size grows by twice the margin because the origin moves too: a 100 x 40 rectangle at (0,
    // 0) with margin (10, 5) becomes (-10, -5, 120, 50).
    return {r.x - touchMargin.x, r.y - touchMargin.y, r.w + 2 * touchMargin.x, r.h + 2 * touchMargin.y};
}

bool Graphic::contains(Vec2 screen) const {
    RectTransform* rt = rectTransform();
    Canvas* cv = canvas();
    if (!rt || !cv) return false;
    const Vec3 w = cv->screenToWorld(screen);
    // The test runs in the rectangle's own space, the space rt->rect() is given in.
    const Vec3 local = rt->inverseTransformPoint(w);
    return touchArea(rt->rect()).contains(local.xy());
}

// Reflection writes the sprite field directly, without setSprite, so the picture is looked up
// here. One already set by code is kept.
void Image::awake() {
    if (!picture_ && !sprite.empty()) setSprite(sprite);
}

void Image::setSprite(const std::string& s) {
    sprite = s;
    if (s.empty()) {
        picture_ = nullptr;
        return;
    }
    // "ui/a.svg" and "sprites/ui/a.svg" name the same picture. Only the address is kept, so the
    // picture must outlive this image.
    picture_ = &eng::picture(s.rfind("sprites/", 0) == 0 ? s : "sprites/" + s);
}

void Image::setNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !picture_ || !picture_->ok) return;
    // With both anchors on one point sizeDelta is the size itself, not a difference from the
    // parent's span.
    rt->anchorMax = rt->anchorMin;
    rt->sizeDelta = picture_->size;
}

ENG_REGISTER(Image, Component, t) {
    t.field("sprite", &Image::sprite)
        .field("color", &Image::color)
        .field("raycastTarget", &Image::raycastTarget)
        .field("touchMargin", &Image::touchMargin)
        .field("preserveAspect", &Image::preserveAspect)
        .field("grey", &Image::grey);
}

ENG_REGISTER(Text, Component, t) {
    t.field("text", &Text::text)
        .field("fontSize", &Text::fontSize)
        .field("alignment", &Text::alignment)
        .field("color", &Text::color)
        .field("bold", &Text::bold)
        .field("outline", &Text::outline)
        .field("bestFit", &Text::bestFit)
        .field("raycastTarget", &Text::raycastTarget);
}

ENG_REGISTER(CanvasGroup, Component, t) {
    t.field("alpha", &CanvasGroup::alpha)
        .field("interactable", &CanvasGroup::interactable)
        .field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

}  // namespace eng
