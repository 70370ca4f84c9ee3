/*
 * Carries out one timed cue: start() plays it at once or after a delay, and play() applies its
 * changes to a single object. Changes with a duration are handed to tweens, so play() returns
 * straight away and they run side by side. The fade walks the object tree and starts one tween per
 * colour it finds, leaving out branches that fade on a cue of their own.
 */
#include "game/menus/comic_cue.h"

#include "engine/core/log.h"
#include "engine/reflect/registry.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics.h"

namespace {

// An object that fades itself in or out on its own cue.
bool fadesItself(eng::GameObject* go) {
    // Only a cue without a target counts. One that sits here but fades another object does not
    // keep this object out of its parent's fade.
    for (auto& c : go->components())
        if (auto* cue = dynamic_cast<ComicCue*>(c.get()); cue && cue->fadeTo >= 0 && !cue->target) return true;
    return false;
}

// The object and everything below it, except the branches that fade on cues of their own: a panel fading in must
// not show its props before their time (the girl who gets up at 12.6 s, the bubble that pops later).
template <class F>
void forTree(eng::GameObject* go, F&& f, bool root = true) {
    // The root skips this test because it often carries the very cue that called fade(); testing
    // it would end the walk before anything faded.
    if (!root && fadesItself(go)) return;
    f(go);
    for (eng::Transform* c : go->transform()->children()) forTree(c->gameObject(), f, false);
}

void fade(eng::GameObject* root, float to, float seconds, eng::Ease ease) {
    forTree(root, [&](eng::GameObject* go) {
        for (auto& c : go->components()) {
            eng::Color* color = nullptr;
            if (auto* s = dynamic_cast<eng::SpriteRenderer*>(c.get()))
                color = &s->color;
            else if (auto* g = dynamic_cast<eng::Graphic*>(c.get()))
                color = &g->color;
            if (!color) continue;
            if (seconds <= 0) {
                color->a = to;
                continue;
            }
            // The colour pointer leads into the component, so the Ref is tested before each use.
            // If the component goes away in mid-fade, the getter gives 0 and the setter writes
            // nothing.
            eng::Ref<eng::Component> keep(c.get());
            eng::tw::to<float>([keep, color] { return keep ? color->a : 0.0f; },
                               [keep, color](float a) {
                                   if (keep) color->a = a;
                               },
                               to, seconds, go)
                .setEase(ease);
        }
    });
}

}  // namespace

void ComicCue::start() {
    if (at <= 0) {
        play();
        return;
    }
    eng::Ref<ComicCue> self(this);
    eng::tw::delayedCall(
        at,
        [self] {
            if (self) self->play();
        },
        gameObject());
}

void ComicCue::play() {
    eng::GameObject* go = target ? target.get() : gameObject();
    eng::Ease e = eng::Ease::OutQuad;
    if (!ease.empty() && !eng::easeFromName(ease, e))
        eng::log("ComicCue: unknown easing \"" + ease + "\" on " + go->name);
    if (active >= 0) go->setActive(active == 1);
    if (!clip.empty()) {
        if (auto* anim = go->getComponent<eng::SpriteAnimator>())
            anim->play(clip);
        else
            eng::log("ComicCue: no sprite animator on " + go->name + " for \"" + clip + "\"");
    }
    eng::Transform* t = go->transform();
    // With the target at x 2 and move.x 3, the offset form ends at x 5 and the absolute form at x
    // 3. The same holds for the tweened move below.
    if (moveTime == 0) {
        t->setPosition(moveAbsolute ? move : t->position() + move);
    } else if (moveTime > 0) {
        auto& tween = moveAbsolute ? eng::tw::move(t, move, moveTime) : eng::tw::moveBy(t, move, moveTime);
        tween.setEase(e);
    }
    if (scaleTime == 0)
        t->setLocalScale(scaleTo);
    else if (scaleTime > 0)
        eng::tw::scale(t, scaleTo, scaleTime).setEase(e);
    if (turnTime == 0)
        t->setLocalEulerAngles({0, 0, turnTo});
    else if (turnTime > 0)
        eng::tw::rotateLocal(t, {0, 0, turnTo}, turnTime).setEase(e);
    // Alpha 0 is a real goal, a full fade-out, so only negative values mean no fade. With the
    // default fadeTime of 0 the alpha is written at once and no tween is made.
    if (fadeTo >= 0) fade(go, fadeTo, fadeTime, e);
}

ENG_REGISTER(ComicCue, Component, t) {
    t.field("target", &ComicCue::target)
        .field("at", &ComicCue::at)
        .field("clip", &ComicCue::clip)
        .field("active", &ComicCue::active)
        .field("moveAbsolute", &ComicCue::moveAbsolute)
        .field("move", &ComicCue::move)
        .field("moveTime", &ComicCue::moveTime)
        .field("fadeTo", &ComicCue::fadeTo)
        .field("fadeTime", &ComicCue::fadeTime)
        .field("scaleTo", &ComicCue::scaleTo)
        .field("scaleTime", &ComicCue::scaleTime)
        .field("turnTo", &ComicCue::turnTo)
        .field("turnTime", &ComicCue::turnTime)
        .field("ease", &ComicCue::ease);
}
