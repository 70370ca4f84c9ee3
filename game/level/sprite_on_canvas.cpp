/*
 * Mirrors a sprite animator onto a UI image: awake makes the renderer transparent, then each
 * update copies its picture and motion.
 */
#include "game/level/sprite_on_canvas.h"

#include "engine/reflect/registry.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/graphics.h"

void SpriteOnCanvas::awake() {
    if (auto* r = gameObject()->getComponent<eng::SpriteRenderer>()) r->color.a = 0;
}

void SpriteOnCanvas::update() {
    auto* r = gameObject()->getComponent<eng::SpriteRenderer>();
    auto* image = gameObject()->getComponent<eng::Image>();
    auto* rect = dynamic_cast<eng::RectTransform*>(transform());
    if (!r || !image || !rect) return;
    // The rest position is taken once, on the first update that finds all three components, so
    // offsets start from a fixed base and do not add up.
    if (!homeKnown_) {
        home_ = rect->anchoredPosition;
        homeKnown_ = true;
    }
    const eng::Picture* p = r->currentPicture();
    // The sprite is set only when the picture's path changes, not on each frame.
    if (p && p->ok && p->path != shown_) {
        shown_ = p->path;
        image->setSprite(shown_);
    }
    // The clip's motion is in world units; the canvas's scale turns it into canvas pixels.
    const float perPixel = rect->parent() ? rect->parent()->lossyScale().y : 1.0f;
    // With a parent scale of 0.01, an offset of 0.1 units becomes 10 pixels. A zero scale skips
    // the move and the division.
    if (perPixel > 0) rect->anchoredPosition = home_ + eng::Vec2{r->motionOffset.x, r->motionOffset.y} / perPixel;
}

ENG_REGISTER(SpriteOnCanvas, Component, t) {}
