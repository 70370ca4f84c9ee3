/*
 * Turns each verb into an engine call on the held object, after checking that the object or the
 * component it needs is there. Timed verbs start a tween and return at once, so verbs chained on
 * one line run together and do not wait for each other; a sequence needs separate script steps.
 * The others take effect immediately. Verbs return the same actor even when they did nothing,
 * which keeps a chain valid.
 */
#include "game/level/actor.h"

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/reflect/bind.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "game/objects/actor_clips.h"

Actor Actor::child(int index) const {
    eng::Transform* t = transform();
    // With three children, 0 to 2 are valid; -1 or 3 gives an empty actor, whose verbs do nothing.
    if (!t || index < 0 || index >= t->childCount()) return {};
    return t->child(index)->gameObject();
}

Actor Actor::child(const std::string& path) const {
    eng::Transform* t = transform() ? transform()->find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}

const Actor& Actor::play(const std::string& clip) const {
    playClip(go_.get(), clip);
    return *this;
}

bool Actor::playing(const std::string& clip) const {
    return isPlayingClip(go_.get(), clip);
}

// The target's z is 0, so an object at another local depth loses it on the way; use the Vec3
// overload to keep it.
const Actor& Actor::moveTo(float x, float y, float seconds, eng::Ease ease) const {
    if (go_) eng::tw::moveLocal(go_->transform(), {x, y, 0}, seconds).setEase(ease);
    return *this;
}

const Actor& Actor::moveTo(eng::Vec3 local, float seconds, eng::Ease ease) const {
    if (go_) eng::tw::moveLocal(go_->transform(), local, seconds).setEase(ease);
    return *this;
}

// The target is in world space, unlike moveTo(). Under an unturned, unscaled parent at x = 5,
// moveTo() with x = 1 ends at world x = 6, while this ends at 1.
const Actor& Actor::moveToWorld(eng::Vec3 to, float seconds, eng::Ease ease) const {
    if (go_) eng::tw::move(go_->transform(), to, seconds).setEase(ease);
    return *this;
}

const Actor& Actor::moveBy(eng::Vec3 delta, float seconds, eng::Ease ease) const {
    if (go_) eng::tw::moveBy(go_->transform(), delta, seconds).setEase(ease);
    return *this;
}

const Actor& Actor::moveLocalY(float y, float seconds, eng::Ease ease) const {
    if (go_) eng::tw::moveLocalY(go_->transform(), y, seconds).setEase(ease);
    return *this;
}

const Actor& Actor::jumpTo(eng::Vec3 world, float height, int jumps, float seconds) const {
    if (go_) eng::tw::jump(go_->transform(), world, height, jumps, seconds);
    return *this;
}

const Actor& Actor::turnTo(eng::Vec3 euler, float seconds, eng::Ease ease) const {
    if (go_) eng::tw::rotate(go_->transform(), euler, seconds).setEase(ease);
    return *this;
}

const Actor& Actor::scaleTo(eng::Vec3 scale, float seconds, eng::Ease ease) const {
    if (go_) eng::tw::scale(go_->transform(), scale, seconds).setEase(ease);
    return *this;
}

namespace {
// Builds the alpha tween shared by fadeTo() and fadeBackAndForth(), and returns null when the
// object has no sprite renderer, so callers must check before setting easing or loops. Both
// lambdas run in later frames, so they hold a Ref and test it each time; a raw pointer could
// dangle once the sprite is destroyed.
eng::Tween* fade(const Actor& a, float alpha, float seconds) {
    auto* r = a.as<eng::SpriteRenderer>();
    if (!r) return nullptr;
    eng::Ref<eng::SpriteRenderer> sprite(r);
    return &eng::tw::to<float>([sprite] { return sprite ? sprite->color.a : 0.0f; },
                               [sprite](float v) {
                                   if (sprite) sprite->color.a = v;
                               },
                               alpha, seconds, a.get());
}
}  // namespace

const Actor& Actor::fadeTo(float alpha, float seconds, eng::Ease ease) const {
    if (eng::Tween* t = fade(*this, alpha, seconds)) t->setEase(ease);
    return *this;
}

// Here seconds is the length of one leg, not of the whole motion: 0.5 s with times = 3 goes out,
// back and out again in 1.5 s and stays turned, while times = 2 ends where it began. The other
// BackAndForth verbs count the same way.
const Actor& Actor::turnBackAndForth(eng::Vec3 euler, float seconds, int times, eng::Ease ease) const {
    if (go_) eng::tw::rotate(go_->transform(), euler, seconds).setEase(ease).setLoops(times, eng::LoopType::Yoyo);
    return *this;
}

const Actor& Actor::moveBackAndForth(eng::Vec3 local, float seconds, int times, eng::Ease ease) const {
    if (go_) eng::tw::moveLocal(go_->transform(), local, seconds).setEase(ease).setLoops(times, eng::LoopType::Yoyo);
    return *this;
}

const Actor& Actor::scaleBackAndForth(eng::Vec3 scale, float seconds, int times, eng::Ease ease) const {
    if (go_) eng::tw::scale(go_->transform(), scale, seconds).setEase(ease).setLoops(times, eng::LoopType::Yoyo);
    return *this;
}

const Actor& Actor::fadeBackAndForth(float alpha, float seconds, int times, eng::Ease ease) const {
    if (eng::Tween* t = fade(*this, alpha, seconds)) t->setEase(ease).setLoops(times, eng::LoopType::Yoyo);
    return *this;
}

const Actor& Actor::placeAt(eng::Vec3 world) const {
    if (go_) go_->transform()->setPosition(world);
    return *this;
}

const Actor& Actor::placeLocal(eng::Vec3 local) const {
    if (go_) go_->transform()->setLocalPosition(local);
    return *this;
}

// Adds to the present position, so repeated calls add up, unlike placeAt().
const Actor& Actor::nudge(float dx, float dy) const {
    if (go_) go_->transform()->setPosition(go_->transform()->position() + eng::Vec3{dx, dy, 0});
    return *this;
}

const Actor& Actor::turnBy(float degrees) const {
    if (go_) go_->transform()->setEulerAngles(go_->transform()->eulerAngles() + eng::Vec3{0, 0, degrees});
    return *this;
}

const Actor& Actor::setScale(eng::Vec3 scale) const {
    if (go_) go_->transform()->setLocalScale(scale);
    return *this;
}

namespace {
// Taking the absolute value first makes the result independent of the present side: an x scale of
// -0.8 becomes 0.8 for right and stays -0.8 for left, however often it is called. setScale() and
// scaleTo() write the sign too, so a positive x given there undoes an earlier faceLeft().
void face(eng::GameObject* go, float side) {
    if (!go) return;
    const eng::Vec3 s = go->transform()->localScale();
    go->transform()->setLocalScale({side * std::fabs(s.x), s.y, s.z});
}
}  // namespace

const Actor& Actor::faceLeft() const {
    face(go_.get(), -1);
    return *this;
}

const Actor& Actor::faceRight() const {
    face(go_.get(), 1);
    return *this;
}

const Actor& Actor::collider(bool on) const {
    // Only a box collider on the object itself is switched; children keep theirs.
    if (auto* box = as<eng::BoxCollider>()) box->setEnabled(on);
    return *this;
}

const Actor& Actor::sortingOrder(int order) const {
    if (auto* sprite = as<eng::SpriteRenderer>()) sprite->sortingOrder = order;
    return *this;
}

const Actor& Actor::setAlpha(float alpha) const {
    if (auto* sprite = as<eng::SpriteRenderer>()) sprite->color.a = alpha;
    return *this;
}

const Actor& Actor::playSound() const {
    if (auto* source = as<eng::AudioSource>())
        source->play();
    else if (go_)
        eng::log(go_->name + ": no audio source to play");
    return *this;
}

const Actor& Actor::show() const {
    if (go_) go_->setActive(true);
    return *this;
}

const Actor& Actor::hide() const {
    if (go_) go_->setActive(false);
    return *this;
}

const Actor& Actor::reparent(const Actor& parent) const {
    // The true keeps the world placement, so the local position changes instead, and later local
    // moves are measured from the new parent.
    if (go_) go_->transform()->setParent(parent.transform(), true);
    return *this;
}

// The handle is not cleared here: with a delay, verbs still reach the object until the world
// removes it.
const Actor& Actor::destroy(float after) const {
    if (go_) eng::World::current().destroy(go_.get(), after);
    return *this;
}

void bindValue(Actor& v, const nlohmann::json& j, eng::BindContext& ctx) {
    // The qualified name picks the engine's binding for references instead of this function, and
    // as a friend it fills go_ directly.
    eng::bindValue(v.go_, j, ctx);
}
