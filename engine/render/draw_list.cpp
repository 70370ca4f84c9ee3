/*
 * Turns the scene into one flat list of draw items in screen pixels, in painting order. World
 * sprites are gathered, sorted and projected through the main camera. After them the canvases are
 * laid out one by one and their object trees walked from the root down, so UI lies over the world.
 * A sprite on a UI rectangle is left out of the world pass and picked up by the canvas walk
 * instead, which keeps it from being drawn twice. Without a main camera the list stays empty,
 * canvases included.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics.h"

namespace eng {
namespace {

// The sort keys are read once per sprite, so the comparison does not go back to the transform.
struct SpriteEntry {
    const SpriteRenderer* r;
    int order;
    float z;
    std::size_t seq;
};

// Positive degrees turn counter-clockwise: (1, 0) by 90 gives (0, 1).
Vec2 rotate(Vec2 v, float deg) {
    const float a = deg * kDeg2Rad, c = std::cos(a), s = std::sin(a);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// A sprite on a UI rectangle: its current picture fitted into the rectangle (keeping its shape), with the clip's
// motion on top. The motion is in world units, like that of the world's sprites.
void addCanvasSprite(const SpriteRenderer& r, RectTransform& rt, const Canvas& cv, DrawList& out) {
    const Picture* p = r.currentPicture();
    const float alpha = r.color.a * r.motionAlpha * groupsAlpha(&rt);
    if (!r.enabled() || !p || !p->ok || alpha <= 0.001f || p->size.x <= 0 || p->size.y <= 0) return;
    Vec3 corners[4];
    rt.worldCorners(corners);
    // Added before the projection, so the offset is scaled to pixels together with the rectangle.
    for (Vec3& c : corners) c = c + r.motionOffset;
    const Vec2 s0 = cv.worldToScreen(corners[0]), s1 = cv.worldToScreen(corners[1]), s3 = cv.worldToScreen(corners[3]);
    // Width runs from corner 0 to 3 and height from 0 to 1. Measuring distances rather than
    // differences in x and y keeps the size right when the rectangle is turned.
    const Vec2 box{distance(s0, s3), distance(s0, s1)};
    // The smaller ratio wins, so nothing spills over: a 100 × 50 picture in a 200 × 200 box gets k
    // = min(2, 4) = 2 and shows at 200 × 100.
    const float k = std::min(box.x / p->size.x, box.y / p->size.y);
    DrawItem d;
    d.kind = DrawItem::Kind::Picture;
    d.picture = p;
    const Vec2 scale = r.drawScale();
    d.size = {p->size.x * k * scale.x, p->size.y * k * scale.y};
    if (d.size.x < 0.5f || d.size.y < 0.5f) return;
    if (scale.x != 1 || scale.y != 1) d.rasterSize = p->size * k;
    // The middle of the diagonal is the centre at any angle. The set's pivot plays no part on a
    // canvas.
    d.center = (s0 + cv.worldToScreen(corners[2])) * 0.5f;
    d.angle = std::atan2(s3.y - s0.y, s3.x - s0.x) / kDeg2Rad + r.motionAngle;
    const Vec3 ls = rt.lossyScale();
    d.flipX = (ls.x < 0) != r.flipX;
    if (r.motionMirror) d.flipX = !d.flipX;
    d.flipY = (ls.y < 0) != r.flipY;
    d.color = r.color;
    d.color.a = alpha;
    out.items.push_back(d);
}

// `grey`: a picture above is drawn in grey (a button that cannot be pressed yet); its label's outline goes grey with
// it, or a coloured rim would be left around the letters.
void addGraphics(Transform* t, const Canvas& cv, DrawList& out, bool grey = false) {
    GameObject* go = t->gameObject();
    // Returning here leaves out the children too, since they are visited at the end of this
    // function.
    if (!go->activeSelf()) return;
    for (auto& c : go->components()) {
        if (c->hasTrait(Component::kSprite)) {
            if (auto* rt = dynamic_cast<RectTransform*>(t); rt && c->alive())
                addCanvasSprite(static_cast<const SpriteRenderer&>(*c), *rt, cv, out);
            continue;
        }
        if (!c->hasTrait(Component::kGraphic)) continue;
        auto* g = static_cast<Graphic*>(c.get());
        if (!g->alive() || !g->enabled()) continue;
        RectTransform* rt = g->rectTransform();
        if (!rt) continue;
        const float alpha = g->color.a * g->groupAlpha();
        // Skips this graphic alone; the object's other components and its children are still
        // visited.
        if (alpha <= 0.001f) continue;
        Vec3 corners[4];
        rt->worldCorners(corners);
        const Vec2 s0 = cv.worldToScreen(corners[0]), s1 = cv.worldToScreen(corners[1]), s3 = cv.worldToScreen(corners[3]);
        DrawItem d;
        d.color = g->color;
        d.color.a = alpha;
        d.size = {distance(s0, s3), distance(s0, s1)};
        if (d.size.x < 0.5f || d.size.y < 0.5f) continue;
        const Vec2 s2 = cv.worldToScreen(corners[2]);
        d.center = (s0 + s2) * 0.5f;
        d.angle = std::atan2(s3.y - s0.y, s3.x - s0.x) / kDeg2Rad;
        const Vec3 ls = rt->lossyScale();
        d.flipX = ls.x < 0;
        d.flipY = ls.y < 0;
        if (auto* img = dynamic_cast<Image*>(g)) {
            const Picture* p = img->picture();
            d.grey = img->grey;
            // `grey` is a by-value parameter, so it reaches the later components of this object
            // and everything below it, but not its siblings.
            grey = grey || img->grey;
            if (p && p->ok) {
                d.kind = DrawItem::Kind::Picture;
                d.picture = p;
                if (img->preserveAspect && p->size.x > 0 && p->size.y > 0) {
                    const float k = std::min(d.size.x / p->size.x, d.size.y / p->size.y);
                    d.size = p->size * k;
                }
            } else if (img->sprite.empty()) {
                // An image that names no sprite is a plain rectangle in its colour.
                d.kind = DrawItem::Kind::Fill;
            } else {
                continue;  // a missing picture was logged when it was looked up
            }
        } else if (auto* txt = dynamic_cast<Text*>(g)) {
            if (txt->text.empty()) continue;
            d.kind = DrawItem::Kind::Text;
            d.text = txt;
            d.grey = grey;
            const Rect r = rt->rect();
            // Scales the font by the ratio of shown height to layout height: size 40 in a
            // rectangle 100 high that covers 50 pixels gives 20.
            d.fontPx = r.h > 0 ? static_cast<float>(txt->fontSize) * d.size.y / r.h : 0;
            if (d.fontPx < 1) continue;
        } else {
            continue;
        }
        out.items.push_back(d);
    }
    // Children come after the object's own components and so are painted over them.
    for (Transform* ch : t->children()) addGraphics(ch, cv, out, grey);
}

}  // namespace

void buildDrawList(DrawList& out) {
    out.items.clear();
    Camera* cam = Camera::main();
    if (!cam) return;
    out.background = cam->background;
    // Static so that its capacity survives from frame to frame; it is emptied at the start of each
    // build.
    static std::vector<SpriteEntry> sprites;
    sprites.clear();
    std::size_t seq = 0;
    for (const SpriteRenderer* r : SpriteRenderer::all()) {
        // Counts skipped renderers too; the number is the place in the registration list and
        // settles ties.
        ++seq;
        if (!r->alive() || !r->isActiveAndEnabled() || r->onCanvas()) continue;
        const Picture* p = r->currentPicture();
        if (!p || !p->ok || r->color.a * r->motionAlpha <= 0.001f) continue;
        sprites.push_back({r, r->sortingOrder, r->transform()->position().z, seq});
    }
    // The sorting order outranks depth: a sprite of order 1 covers one of order 0 even when it is
    // farther away. The camera looks along +z, so a larger z is farther and must be painted
    // earlier.
    std::stable_sort(sprites.begin(), sprites.end(), [](const SpriteEntry& a, const SpriteEntry& b) {
        if (a.order != b.order) return a.order < b.order;
        if (a.z != b.z) return a.z > b.z;  // farther first
        return a.seq < b.seq;
    });
    const float ppx = 1.0f / cam->worldPerPixel();
    for (const SpriteEntry& e : sprites) {
        const SpriteRenderer* r = e.r;
        const Transform* t = r->transform();
        const Vec3 ls = t->lossyScale();
        const Vec2 base = r->worldSize();
        const Vec2 scale = r->drawScale();
        // Signs are dropped here and come back below as flips, so sizes stay positive.
        const Vec2 size{std::fabs(base.x * ls.x * scale.x), std::fabs(base.y * ls.y * scale.y)};
        if (size.x <= 0 || size.y <= 0) continue;
        const float angle = t->eulerAngles().z + r->motionAngle;
        // The offset is taken from the scaled size, so the pivot stays put while a clip or press
        // squashes the sprite. With pivot (0.5, 0) and a height of 2 the centre lies 1 above the
        // position; squashed to 1.84 it lies 0.92 above.
        const Vec2 pivot = r->pivot();
        // A negative scale and a set flip cancel out, hence the comparison instead of an "or".
        bool fx = (ls.x < 0) != r->flipX;
        if (r->motionMirror) fx = !fx;
        const bool fy = (ls.y < 0) != r->flipY;
        // The picture's centre relative to its pivot, in world units, turned with the sprite.
        Vec2 off{(0.5f - pivot.x) * size.x * (fx ? -1.0f : 1.0f), (0.5f - pivot.y) * size.y * (fy ? -1.0f : 1.0f)};
        off = rotate(off, angle);
        const Vec3 pos = t->position() + r->motionOffset;
        DrawItem d;
        d.kind = DrawItem::Kind::Picture;
        d.picture = r->currentPicture();
        d.center = cam->worldToScreenPoint({pos.x + off.x, pos.y + off.y, pos.z}).xy();
        d.size = size * ppx;
        // Leaves out drawScale() but keeps the transform's own scale, so the raster size holds
        // steady through a squash or pulse.
        if (scale.x != 1 || scale.y != 1)
            d.rasterSize = Vec2{std::fabs(base.x * ls.x), std::fabs(base.y * ls.y)} * ppx;
        d.angle = angle;
        d.flipX = fx;
        d.flipY = fy;
        d.color = r->color;
        d.color.a *= r->motionAlpha;
        out.items.push_back(d);
    }
    for (Canvas* cv : Canvas::ordered()) {
        // Layout has to precede the walk, which reads the rectangles' corners.
        cv->layout();
        addGraphics(cv->transform(), *cv, out);
    }
}

}  // namespace eng
