/*
 * Holds the components that show and move sprites. A SpriteRenderer resolves its set and sprite
 * names to a cached picture and carries the motion values that are applied at draw time. A
 * SpriteAnimator works out the frame and motion from the time since its clip began and writes them
 * into the renderer on the same object. A KeyframeAnimation moves the transform itself and may
 * write the renderer's motionAlpha, which the animator also sets, so the later writer wins.
 * Renderers and animators list themselves in awake() and leave the list in onDestroy().
 */
#include "engine/render/sprite_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/reflect/registry.h"
#include "engine/scene/game_object.h"

namespace eng {
namespace {
// Plain pointers in the order of awake(). The draw list falls back on this order when sorting
// order and depth are equal.
std::vector<SpriteRenderer*>& renderers() {
    static std::vector<SpriteRenderer*> r;
    return r;
}
std::vector<SpriteAnimator*>& animators() {
    static std::vector<SpriteAnimator*> a;
    return a;
}
}  // namespace

// --- SpriteRenderer

void SpriteRenderer::awake() {
    renderers().push_back(this);
    // An animator that woke earlier may already have put up its first frame; setting the sprite
    // would overwrite it.
    if (!picture_) setSprite(sprite);
}
void SpriteRenderer::onDestroy() { std::erase(renderers(), this); }
const std::vector<SpriteRenderer*>& SpriteRenderer::all() { return renderers(); }

void SpriteRenderer::press() { pressedAt_ = Time::time(); }

Vec2 SpriteRenderer::drawScale() const {
    // A negative pressedAt_ means never pressed and is treated as a press that is already over.
    const double t = pressedAt_ < 0 ? kPressTime : Time::time() - pressedAt_;
    if (t < 0 || t >= kPressTime) return motionScale;
    // Half a sine wave: 0 at the tap, 1 after 0.11 s, 0 again at 0.22 s. At its peak the sprite is
    // 5% wider and 8% lower, on top of the clip's own scale.
    const float k = std::sin(static_cast<float>(t / kPressTime) * kPi);
    return {motionScale.x * (1 + 0.05f * k), motionScale.y * (1 - 0.08f * k)};
}

bool SpriteRenderer::onCanvas() const {
    const Transform* t = transform();
    return t && t->hasTrait(kRectTransform);
}

// The eng:: is needed because this method hides the free function of the same name. Null means no
// set name; a set that failed to load comes back with ok == false, which ppu() and pivot() answer
// with defaults.
const SpriteSet* SpriteRenderer::spriteSet() const { return set.empty() ? nullptr : &eng::spriteSet(set); }

void SpriteRenderer::setSprite(const std::string& s) {
    sprite = s;
    if (s.empty()) {
        // A set without a named picture shows the first frame of its default clip.
        const SpriteSet* ss = spriteSet();
        const Clip* c = ss ? ss->clip(ss->defaultClip) : nullptr;
        picture_ = c && !c->frames.empty() ? c->frames.front() : nullptr;
        return;
    }
    // A slash marks a path under assets/ even when a set is named. With set "cat", "cat_idle.svg"
    // becomes sprites/cat/cat_idle.svg; without a set the name is used as it stands.
    if (s.find('/') != std::string::npos || set.empty()) picture_ = &picture(s);
    else picture_ = &picture("sprites/" + set + "/" + s);
}

float SpriteRenderer::ppu() const {
    const SpriteSet* ss = spriteSet();
    return ss && ss->ok ? ss->ppu : 50.0f;
}
Vec2 SpriteRenderer::pivot() const {
    const SpriteSet* ss = spriteSet();
    return ss && ss->ok ? ss->pivot : Vec2{0.5f, 0.5f};
}
Vec2 SpriteRenderer::worldSize() const {
    if (!picture_) return {};
    // A picture 100 pixels wide at 50 pixels per unit is 2 units wide.
    return picture_->size / ppu();
}

// "order" and "sortingOrder" are two names for one field.
ENG_REGISTER(SpriteRenderer, Component, t) {
    t.field("set", &SpriteRenderer::set)
        .field("sprite", &SpriteRenderer::sprite)
        .field("color", &SpriteRenderer::color)
        .field("order", &SpriteRenderer::sortingOrder)
        .field("sortingOrder", &SpriteRenderer::sortingOrder)
        .field("flipX", &SpriteRenderer::flipX)
        .field("flipY", &SpriteRenderer::flipY);
}

// --- SpriteAnimator

void SpriteAnimator::awake() {
    animators().push_back(this);
    SpriteRenderer* r = renderer();
    if (!r) return;
    const SpriteSet* ss = r->spriteSet();
    // A set that failed to load was logged at that time, so no "missing clip" line is added for
    // it.
    if (!ss || !ss->ok) return;
    play(clip.empty() ? ss->defaultClip : clip);
}
void SpriteAnimator::onDestroy() { std::erase(animators(), this); }
const std::vector<SpriteAnimator*>& SpriteAnimator::all() { return animators(); }

SpriteRenderer* SpriteAnimator::renderer() { return gameObject()->getComponent<SpriteRenderer>(); }

const std::string& SpriteAnimator::currentClip() const {
    static const std::string none;
    return current_ ? current_->name : none;
}

bool SpriteAnimator::play(const std::string& name) {
    SpriteRenderer* r = renderer();
    const SpriteSet* ss = r ? r->spriteSet() : nullptr;
    const Clip* c = ss ? ss->clip(name) : nullptr;
    if (!c) {
        logWarning("missing clip: \"" + name + "\" in sprite set \"" + (ss ? ss->name : std::string("(none)")) +
                   "\" on " + gameObject()->name);
        return false;
    }
    // Points into the cached set, so it is good until the sprite caches are cleared.
    current_ = c;
    started_ = Time::time();
    frame_ = 0;
    r->setPicture(c->frames.front());
    // animate() writes just the value its motion type uses, so what the last clip left, such as a
    // spin's angle, has to be cleared here.
    r->motionOffset = {};
    r->motionScale = {1, 1};
    r->motionAngle = 0;
    r->motionAlpha = 1;
    r->motionMirror = c->mirror;
    return true;
}

bool SpriteAnimator::finished() const {
    if (!current_ || current_->loop) return false;
    // The last frame must have been put up by animate() and also have had its full time. Four
    // frames at 8 fps finish at 0.5 s, though the last one appears at 0.375 s.
    return frame_ + 1 >= current_->frames.size() &&
           (Time::time() - started_) * current_->fps * speed >= static_cast<double>(current_->frames.size());
}

// Each clip the leader starts is taken up once, from the leader's own start; a clip this set lacks is one "missing
// clip" line per start, and the look keeps its clip.
void SpriteAnimator::keepUpWith(const SpriteAnimator& leader) {
    // The start time is compared along with the clip, because replaying the same clip changes only
    // the start.
    if (!leader.current_ || (leader.current_ == followed_ && leader.started_ == followedStart_)) return;
    // Noted before play(), so a clip this set lacks is not tried again on the next frame.
    followed_ = leader.current_;
    followedStart_ = leader.started_;
    if (!play(leader.current_->name)) return;
    // play() stamped the current time; taking the leader's start instead puts both on the same
    // frame when their speeds are equal.
    started_ = leader.started_;
}

void SpriteAnimator::animate(double now) {
    if (follow && isActiveAndEnabled()) keepUpWith(*follow);
    if (!current_ || !isActiveAndEnabled()) return;
    SpriteRenderer* r = renderer();
    if (!r) return;
    // Everything below follows from the time since the start, so a slow frame causes no lag. The
    // clamp keeps a `now` before the start from giving a negative frame number.
    const double t = std::max(0.0, now - started_) * speed;
    const std::size_t n = current_->frames.size();
    std::size_t f = static_cast<std::size_t>(t * current_->fps);
    // With four frames at 8 fps, t = 0.7 gives frame 5: a loop shows frame 1, a holding clip stays
    // on frame 3.
    f = current_->loop ? f % n : std::min(f, n - 1);
    // The second test puts the frame back if something else has changed the picture meanwhile.
    if (f != frame_ || r->currentPicture() != current_->frames[f]) {
        frame_ = f;
        r->setPicture(current_->frames[f]);
    }
    const Motion& m = current_->motion;
    // Periods gone by, not wrapped. A holding clip's motion therefore goes on after its last
    // frame, except a fade, which stops at its end value.
    const float ph = static_cast<float>(t / m.period);
    const float wave = std::sin(ph * 2 * kPi);
    switch (m.type) {
        case MotionType::None: break;
        // The absolute value makes two hops per period, both to the same side of the resting
        // place.
        case MotionType::Bob: r->motionOffset = {0, std::fabs(wave) * m.amount, 0}; break;
        case MotionType::Shake: r->motionOffset = {wave * m.amount, 0, 0}; break;
        // Width gives way by half of what height gains: an amount of 0.1 peaks at 0.95 × 1.1.
        case MotionType::Squash: r->motionScale = {1 - wave * m.amount * 0.5f, 1 + wave * m.amount}; break;
        // The amount is degrees per second; the period is not used.
        case MotionType::Spin: r->motionAngle = static_cast<float>(t) * m.amount; break;
        case MotionType::Fade: {
            // A loop jumps back to full alpha at each new period; otherwise alpha goes to the
            // amount once and holds.
            float k = current_->loop ? ph - std::floor(ph) : std::min(ph, 1.0f);
            r->motionAlpha = lerp(1.0f, m.amount, k);
            break;
        }
        case MotionType::Pulse: {
            // Starts at rest and peaks in mid-period: an amount of 0.2 goes from 1 to 1.2 and
            // back.
            float s = 1 + m.amount * 0.5f * (1 - std::cos(ph * 2 * kPi));
            r->motionScale = {s, s};
            break;
        }
    }
}

ENG_REGISTER(SpriteAnimator, Component, t) {
    t.field("clip", &SpriteAnimator::clip)
        .field("speed", &SpriteAnimator::speed)
        .field("follow", &SpriteAnimator::follow);
}

// --- KeyframeAnimation

void bindValue(KeyframeClip& v, const nlohmann::json& j, BindContext& ctx) {
    // Wrong input is reported by exception, 302 being the JSON library's id for a wrong type. Keys
    // that are absent leave their fields as they were.
    if (!j.is_object()) throw nlohmann::json::type_error::create(302, "expected an animation object", &j);
    if (auto it = j.find("name"); it != j.end()) bindValue(v.name, *it, ctx);
    if (auto it = j.find("times"); it != j.end()) bindValue(v.times, *it, ctx);
    if (auto it = j.find("positions"); it != j.end()) bindValue(v.positions, *it, ctx);
    if (auto it = j.find("scales"); it != j.end()) bindValue(v.scales, *it, ctx);
    if (auto it = j.find("angles"); it != j.end()) bindValue(v.angles, *it, ctx);
    if (auto it = j.find("alphas"); it != j.end()) bindValue(v.alphas, *it, ctx);
    if (auto it = j.find("loop"); it != j.end()) bindValue(v.loop, *it, ctx);
}

void KeyframeAnimation::start() {
    if (playAutomatically) play();
}

void KeyframeAnimation::begin(const KeyframeClip& clip) {
    // A running animation hands over from where its own start left the object, so replays do not drift.
    if (!playing_) {
        basePosition_ = transform()->localPosition();
        baseScale_ = transform()->localScale();
        baseAngle_ = transform()->localEulerAngles().z;
    }
    // A copy, so later changes to the component's lists do not touch the running animation.
    current_ = clip;
    // Without key times there is nothing to play, and update() relies on at least one.
    playing_ = !current_.times.empty();
    began_ = Time::time();
}

// The values follow the order in which KeyframeClip declares its fields. The name is empty, so
// isPlaying("") answers for the default animation.
void KeyframeAnimation::play() { begin({"", times, positions, scales, angles, alphas, loop}); }

bool KeyframeAnimation::play(const std::string& name) {
    for (const KeyframeClip& c : clips)
        if (c.name == name) {
            begin(c);
            return true;
        }
    logWarning("missing animation: \"" + name + "\" on " + gameObject()->name);
    return false;
}

// The object stays in the pose it has reached, and the next begin() takes that pose as its base.
void KeyframeAnimation::stop() { playing_ = false; }

void KeyframeAnimation::update() {
    const KeyframeClip& c = current_;
    if (!playing_ || c.times.empty()) return;
    const float length = c.times.back();
    float t = static_cast<float>(Time::time() - began_);
    // A loop wraps: with length 2, t = 5 becomes 1. A single run is clamped to the last key.
    if (length > 0) t = c.loop ? std::fmod(t, length) : std::min(t, length);
    // The rest of this update still runs, so the final pose is applied before the animation goes
    // quiet.
    if (!c.loop && t >= length) playing_ = false;
    // Finds the last key at or before t, which needs the times in ascending order. With times 0,
    // 1, 3 and t = 2, k is 1, k2 is 2 and f is 0.5.
    std::size_t k = 0;
    while (k + 1 < c.times.size() && c.times[k + 1] <= t) ++k;
    const std::size_t k2 = std::min(k + 1, c.times.size() - 1);
    const float span = c.times[k2] - c.times[k];
    // On the last key both indices are the same and the span is 0; f = 0 then holds that key.
    const float f = span > 0 ? (t - c.times[k]) / span : 0;
    // A list shorter than the times is filled up with neutral values: no offset, scale 1, no turn,
    // full alpha.
    auto pick = [&](const auto& v, std::size_t i, auto dflt) { return i < v.size() ? v[i] : dflt; };
    Transform* tr = transform();
    // An empty list leaves its property alone, so other code may drive it meanwhile.
    if (!c.positions.empty())
        tr->setLocalPosition(basePosition_ + lerp(pick(c.positions, k, Vec3{}), pick(c.positions, k2, Vec3{}), f));
    if (!c.scales.empty()) {
        Vec3 s = lerp(pick(c.scales, k, Vec3::one()), pick(c.scales, k2, Vec3::one()), f);
        tr->setLocalScale({baseScale_.x * s.x, baseScale_.y * s.y, baseScale_.z * s.z});
    }
    if (!c.angles.empty()) {
        // Read back first so that the x and y angles are kept.
        Vec3 e = tr->localEulerAngles();
        e.z = baseAngle_ + lerp(pick(c.angles, k, 0.0f), pick(c.angles, k2, 0.0f), f);
        tr->setLocalEulerAngles(e);
    }
    if (!c.alphas.empty())
        if (auto* r = gameObject()->getComponent<SpriteRenderer>())
            r->motionAlpha = lerp(pick(c.alphas, k, 1.0f), pick(c.alphas, k2, 1.0f), f);
}

ENG_REGISTER(KeyframeAnimation, Component, t) {
    t.field("times", &KeyframeAnimation::times)
        .field("positions", &KeyframeAnimation::positions)
        .field("scales", &KeyframeAnimation::scales)
        .field("angles", &KeyframeAnimation::angles)
        .field("alphas", &KeyframeAnimation::alphas)
        .field("loop", &KeyframeAnimation::loop)
        .field("playAutomatically", &KeyframeAnimation::playAutomatically)
        .field("clips", &KeyframeAnimation::clips);
}

}  // namespace eng
