#include "engine/render/sprite_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/reflect/registry.h"
#include "engine/scene/game_object.h"

namespace eng {
namespace {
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
    if (!picture_) setSprite(sprite);
}
void SpriteRenderer::onDestroy() { std::erase(renderers(), this); }
const std::vector<SpriteRenderer*>& SpriteRenderer::all() { return renderers(); }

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
    return picture_->size / ppu();
}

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
        log("missing clip: \"" + name + "\" in sprite set \"" + (ss ? ss->name : std::string("(none)")) + "\" on " +
            gameObject()->name);
        return false;
    }
    current_ = c;
    started_ = Time::time();
    frame_ = 0;
    r->setPicture(c->frames.front());
    r->motionOffset = {};
    r->motionScale = {1, 1};
    r->motionAngle = 0;
    r->motionAlpha = 1;
    r->motionMirror = c->mirror;
    return true;
}

bool SpriteAnimator::finished() const {
    if (!current_ || current_->loop) return false;
    return frame_ + 1 >= current_->frames.size() &&
           (Time::time() - started_) * current_->fps * speed >= static_cast<double>(current_->frames.size());
}

void SpriteAnimator::animate(double now) {
    if (!current_ || !isActiveAndEnabled()) return;
    SpriteRenderer* r = renderer();
    if (!r) return;
    const double t = std::max(0.0, now - started_) * speed;
    const std::size_t n = current_->frames.size();
    std::size_t f = static_cast<std::size_t>(t * current_->fps);
    f = current_->loop ? f % n : std::min(f, n - 1);
    if (f != frame_ || r->currentPicture() != current_->frames[f]) {
        frame_ = f;
        r->setPicture(current_->frames[f]);
    }
    const Motion& m = current_->motion;
    const float ph = static_cast<float>(t / m.period);
    const float wave = std::sin(ph * 2 * kPi);
    switch (m.type) {
        case MotionType::None: break;
        case MotionType::Bob: r->motionOffset = {0, std::fabs(wave) * m.amount, 0}; break;
        case MotionType::Shake: r->motionOffset = {wave * m.amount, 0, 0}; break;
        case MotionType::Squash: r->motionScale = {1 - wave * m.amount * 0.5f, 1 + wave * m.amount}; break;
        case MotionType::Spin: r->motionAngle = static_cast<float>(t) * m.amount; break;
        case MotionType::Fade: {
            float k = current_->loop ? ph - std::floor(ph) : std::min(ph, 1.0f);
            r->motionAlpha = lerp(1.0f, m.amount, k);
            break;
        }
        case MotionType::Pulse: {
            float s = 1 + m.amount * 0.5f * (1 - std::cos(ph * 2 * kPi));
            r->motionScale = {s, s};
            break;
        }
    }
}

ENG_REGISTER(SpriteAnimator, Component, t) {
    t.field("clip", &SpriteAnimator::clip).field("speed", &SpriteAnimator::speed);
}

// --- KeyframeAnimation

void KeyframeAnimation::start() {
    baseScale_ = transform()->localScale();
    baseAngle_ = transform()->localEulerAngles().z;
    if (playAutomatically) play();
}

void KeyframeAnimation::play() {
    if (!playing_) {
        baseScale_ = transform()->localScale();
        baseAngle_ = transform()->localEulerAngles().z;
    }
    playing_ = !times.empty();
    began_ = Time::time();
}

void KeyframeAnimation::stop() { playing_ = false; }

void KeyframeAnimation::update() {
    if (!playing_ || times.empty()) return;
    const float length = times.back();
    float t = static_cast<float>(Time::time() - began_);
    if (length > 0) t = loop ? std::fmod(t, length) : std::min(t, length);
    if (!loop && t >= length) playing_ = false;
    std::size_t k = 0;
    while (k + 1 < times.size() && times[k + 1] <= t) ++k;
    const std::size_t k2 = std::min(k + 1, times.size() - 1);
    const float span = times[k2] - times[k];
    const float f = span > 0 ? (t - times[k]) / span : 0;
    auto pick = [&](const auto& v, std::size_t i, auto dflt) { return i < v.size() ? v[i] : dflt; };
    if (!scales.empty()) {
        Vec3 s = lerp(pick(scales, k, Vec3::one()), pick(scales, k2, Vec3::one()), f);
        transform()->setLocalScale({baseScale_.x * s.x, baseScale_.y * s.y, baseScale_.z * s.z});
    }
    if (!angles.empty()) {
        Vec3 e = transform()->localEulerAngles();
        e.z = baseAngle_ + lerp(pick(angles, k, 0.0f), pick(angles, k2, 0.0f), f);
        transform()->setLocalEulerAngles(e);
    }
    if (!alphas.empty())
        if (auto* r = gameObject()->getComponent<SpriteRenderer>())
            r->motionAlpha = lerp(pick(alphas, k, 1.0f), pick(alphas, k2, 1.0f), f);
}

ENG_REGISTER(KeyframeAnimation, Component, t) {
    t.field("times", &KeyframeAnimation::times)
        .field("scales", &KeyframeAnimation::scales)
        .field("angles", &KeyframeAnimation::angles)
        .field("alphas", &KeyframeAnimation::alphas)
        .field("loop", &KeyframeAnimation::loop)
        .field("playAutomatically", &KeyframeAnimation::playAutomatically);
}

}  // namespace eng
