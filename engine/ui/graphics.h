// UI graphics: images and texts drawn on a canvas, and canvas groups that fade or block whole branches.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/render/sprite_asset.h"
#include "engine/scene/component.h"
#include "engine/scene/rect_transform.h"

namespace eng {

class Canvas;

class Graphic : public Component {
public:
    Graphic() { traits_ |= kGraphic; }
    Color color;
    bool raycastTarget = true;
    Vec2 touchMargin;  // canvas pixels beyond the rectangle on each side that still take the pointer

    RectTransform* rectTransform() const {
        Transform* t = transform();
        return t && t->hasTrait(kRectTransform) ? static_cast<RectTransform*>(t) : nullptr;
    }
    Canvas* canvas() const;  // the nearest canvas above
    // Alpha after every canvas group above.
    float groupAlpha() const;
    bool blocksRaycasts() const;  // the groups above let raycasts through
    // Whether a screen point falls on this graphic's rectangle (widened by its touch margin).
    bool contains(Vec2 screen) const;
    Rect touchArea(Rect rect) const;  // `rect`, widened by the touch margin
};

class Image : public Graphic {
    ENG_COMPONENT(Image)
public:
    std::string sprite;  // a picture under assets/sprites/: "ui/btn_pause.svg" (or a full "sprites/..." path)
    bool preserveAspect = false;
    bool grey = false;  // drawn in grey (a locked button)

    void awake() override;
    void setSprite(const std::string& s);
    const Picture* picture() const { return picture_; }
    void setNativeSize();  // the rectangle takes the picture's size in canvas pixels

private:
    const Picture* picture_ = nullptr;
};

class Text : public Graphic {
    ENG_COMPONENT(Text)
public:
    enum class Align { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
    std::string text;
    int fontSize = 32;
    Align alignment = Align::MiddleCenter;
    bool bold = false;
    Color outline{0, 0, 0, 0};  // drawn around the letters when its alpha is above zero
    // Smaller letters (down to 60 % of fontSize) when the text needs more lines than its rectangle holds, or a word
    // would have to be broken: a longer language must not push a label or a message out of its place.
    bool bestFit = false;

    Text() { raycastTarget = false; }
    void setText(const std::string& t) { text = t; }
};

class CanvasGroup : public Component {
    ENG_COMPONENT(CanvasGroup)
public:
    CanvasGroup() { traits_ |= kCanvasGroup; }
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

// Whether every canvas group above (and on) the object lets it be used.
bool groupsInteractable(const GameObject* go);
// The product of the alphas of the canvas groups on the object and above it.
float groupsAlpha(const Transform* t);

}  // namespace eng
