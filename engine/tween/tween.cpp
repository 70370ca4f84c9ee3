/*
 * Advances timed changes and owns them while they last. TweenManager::update() adds the frame's
 * time to each tween's position and calls goTo(), which waits out the delay, calls begin(), turns
 * time into a loop and a phase, and hands these to step(). A Sequence takes its tweens out of the
 * manager and drives them with goTo() on its own clock. Ending only sets killed_ or finished_; the
 * manager removes such tweens afterwards, so a reference from a tw factory must not be used beyond
 * that.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace eng {
namespace {
// Slack for frame times that add up to slightly less than the delay, duration or start time they
// should reach.
constexpr double kEps = 1e-9;
TweenManager* g_manager = nullptr;
}  // namespace

Tween& Tween::setOwner(GameObject* owner) {
    if (owner) {
        owner_ = owner->life();
        ownerObject_ = owner;
        hasOwner_ = true;
    } else {
        owner_.reset();
        ownerObject_ = nullptr;
        hasOwner_ = false;
    }
    return *this;
}

Tween& Tween::setOwner(Component* owner) {
    if (!owner || !owner->gameObject()) return setOwner(static_cast<GameObject*>(nullptr));
    owner_ = owner->life();
    ownerObject_ = owner->gameObject();
    hasOwner_ = true;
    return *this;
}

// Completing jumps to the end, so that the last step and onComplete_ run. An endless tween, with
// negative loops_, has no end and is simply stopped.
void Tween::kill(bool complete) {
    if (killed_ || finished_) return;
    if (complete && loops_ >= 0) {
        goTo(fullDuration());
        return;
    }
    killed_ = true;
}

bool Tween::goTo(double t) {
    if (killed_ || finished_) return true;
    if (!ownerAlive() || (begun_ && !targetAlive()) || (!begun_ && t + kEps >= delay_ && !targetAlive())) {
        killed_ = true;  // its object is gone: it dies quietly
        return true;
    }
    position_ = t;
    if (t + kEps < delay_) return false;
    // begin() waits for the end of the delay, so start values are those of that moment and not of
    // the tween's creation.
    if (!begun_) {
        begun_ = true;
        begin();
    }
    const double local = t - delay_;
    const double d = duration_;
    bool done = false;
    int loop = 0;
    double inLoop;  // seconds into the current loop
    if (d <= 0) {
        done = true;
        // The end is handled apart, because dividing would give the start of a loop that does not
        // exist: 3 loops of 2 seconds at 6 would be loop 3 at 0, where loop 2 at its full 2
        // seconds is wanted.
        inLoop = 0;
    } else if (loops_ >= 0 && local + kEps >= d * loops_) {
        done = true;
        loop = loops_ - 1;
        inLoop = d;
    } else {
        // With loops of 2 seconds, 3.5 seconds is loop 1 at 1.5, phase 0.75; a yoyo runs that loop
        // backwards, giving 0.25.
        loop = static_cast<int>(std::floor(local / d));
        inLoop = local - loop * d;
    }
    if (loop != lastLoop_) {
        if (loopType_ == LoopType::Restart) rewind();
        lastLoop_ = loop;
    }
    const bool backwards = loopType_ == LoopType::Yoyo && (loop % 2) == 1;
    double phase = d > 0 ? inLoop / d : 1.0;
    if (backwards) phase = 1.0 - phase;
    step(inLoop, static_cast<float>(phase), backwards);
    if (killed_) return true;
    if (done) {
        finished_ = true;
        if (onComplete_) {
            // Moved out, so it runs once at most, even when a looping sequence plays this tween
            // again.
            auto fn = std::move(onComplete_);
            onComplete_ = nullptr;
            if (ownerAlive()) fn();
        }
    }
    return done;
}

// --- transform tweens

TransformTween::TransformTween(Transform* t, Prop p, Vec3 end, float duration, unsigned axes)
    : Tween(duration), target_(t), prop_(p), end_(end), axes_(axes) {
    if (t) setOwner(t->gameObject());
}

Vec3 TransformTween::read() const {
    Transform* t = target_.get();
    switch (prop_) {
        case Prop::Position: return t->position();
        case Prop::LocalPosition: return t->localPosition();
        case Prop::Euler: return t->eulerAngles();
        case Prop::LocalEuler: return t->localEulerAngles();
        case Prop::Scale: return t->localScale();
    }
    return {};
}

// Axes outside the mask (1 for x, 2 for y, 4 for z) are written back with their current value, so
// other changes to them survive.
void TransformTween::write(Vec3 v) {
    Transform* t = target_.get();
    if (!t) return;
    if (axes_ != 7) {
        Vec3 cur = read();
        if (!(axes_ & 1)) v.x = cur.x;
        if (!(axes_ & 2)) v.y = cur.y;
        if (!(axes_ & 4)) v.z = cur.z;
    }
    switch (prop_) {
        case Prop::Position: t->setPosition(v); break;
        case Prop::LocalPosition: t->setLocalPosition(v); break;
        case Prop::Euler: t->setEulerAngles(v); break;
        case Prop::LocalEuler: t->setLocalEulerAngles(v); break;
        case Prop::Scale: t->setLocalScale(v); break;
    }
}

void TransformTween::begin() {
    if (!target_) return;
    from_ = read();
    to_ = relative_ ? from_ + end_ : end_;
    if (!(axes_ & 1)) to_.x = from_.x;
    if (!(axes_ & 2)) to_.y = from_.y;
    if (!(axes_ & 4)) to_.z = from_.z;
}

void TransformTween::apply(float t, bool) {
    if (!target_) return;
    Vec3 v = lerp(from_, to_, t);
    // Each jump is the parabola 4k(1 - k), which is 0 at both ends and 1 in the middle. With 2
    // jumps and linear_ at 0.25, k is 0.5 and y stands jumpPower_ above the straight line; at 0.5
    // it touches that line. y follows linear_ and not t, and is set exactly at the end.
    if (jumps_ > 0) {
        const float f = linear_ * static_cast<float>(jumps_);
        const float k = f - std::floor(f);
        if (linear_ < 1.0f) v.y = lerp(from_.y, to_.y, linear_) + jumpPower_ * 4.0f * k * (1.0f - k);
        else v.y = to_.y;
    }
    write(v);
}

// --- sequences

void Sequence::place(double at, Tween& t) {
    // The tween moves from the manager into this sequence. One that the manager does not hold,
    // such as a tween already placed, is ignored.
    std::unique_ptr<Tween> owned = TweenManager::current().take(t);
    if (!owned) return;
    owned->nested_ = true;
    Item it;
    it.at = at;
    it.tween = std::move(owned);
    const double end = at + it.tween->fullDuration();
    // upper_bound puts an item after those with the same start, so equal times run in the order
    // they were added.
    auto pos = std::upper_bound(items_.begin(), items_.end(), at, [](double a, const Item& i) { return a < i.at; });
    items_.insert(pos, std::move(it));
    lastStart_ = at;
    end_ = std::max(end_, end);
    duration_ = static_cast<float>(end_);
}

Sequence& Sequence::append(Tween& t) {
    place(end_, t);
    return *this;
}
// In a new sequence, appending 1 second and joining 2 makes both start at 0, and the next append
// starts at 2.
Sequence& Sequence::join(Tween& t) {
    place(lastStart_, t);
    return *this;
}
Sequence& Sequence::insert(float at, Tween& t) {
    place(at, t);
    return *this;
}
Sequence& Sequence::appendInterval(float seconds) {
    end_ += std::max(0.0f, seconds);
    duration_ = static_cast<float>(end_);
    return *this;
}
Sequence& Sequence::prependInterval(float seconds) {
    for (Item& i : items_) i.at += seconds;
    end_ += seconds;
    duration_ = static_cast<float>(end_);
    return *this;
}
Sequence& Sequence::appendCallback(std::function<void()> fn) { return insertCallback(static_cast<float>(end_), std::move(fn)); }
Sequence& Sequence::insertCallback(float at, std::function<void()> fn) {
    Item it;
    it.at = at;
    it.callback = std::move(fn);
    auto pos = std::upper_bound(items_.begin(), items_.end(), static_cast<double>(at),
                                [](double a, const Item& i) { return a < i.at; });
    items_.insert(pos, std::move(it));
    end_ = std::max(end_, static_cast<double>(at));
    duration_ = static_cast<float>(end_);
    return *this;
}

// A long frame catches up in order: at 0.5, items at 0.2 and 0.4 both run. A child gets its time
// counted from its own start.
void Sequence::run(double local) {
    local_ = local;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (items_[i].at > local + kEps) break;  // sorted by start time
        if (items_[i].done) continue;
        if (items_[i].callback) {
            items_[i].done = true;
            auto fn = items_[i].callback;  // a copy: the callback may add items
            fn();
            if (killed_ || !ownerAlive()) return;
        } else if (items_[i].tween) {
            Tween* t = items_[i].tween.get();
            if (t->goTo(local - items_[i].at)) items_[i].done = true;
            if (killed_) return;
        }
    }
}

// Makes the items playable again for the next loop. With lastLoop_ back at 0, goTo() does not
// rewind the child once more when its first loop begins.
void Sequence::rewind() {
    for (Item& i : items_) {
        i.done = false;
        if (i.tween) {
            i.tween->finished_ = false;
            i.tween->killed_ = false;
            i.tween->position_ = 0;
            i.tween->lastLoop_ = 0;
            i.tween->rewind();
        }
    }
}

// --- manager

TweenManager::TweenManager() { g_manager = this; }
TweenManager::~TweenManager() {
    if (g_manager == this) g_manager = nullptr;
}
TweenManager& TweenManager::current() {
    if (g_manager) return *g_manager;
    // Only reached without an engine (plain unit tests). It must not take the place of a real one made later.
    static TweenManager* fallback = [] {
        auto* f = new TweenManager();
        g_manager = nullptr;
        return f;
    }();
    return *fallback;
}

std::unique_ptr<Tween> TweenManager::take(Tween& t) {
    for (auto it = tweens_.rbegin(); it != tweens_.rend(); ++it) {
        if (it->get() == &t) {
            // Leaving the slot in place keeps the indexes of a running update() valid.
            std::unique_ptr<Tween> out = std::move(*it);  // the slot stays, empty, until the next compaction
            return out;
        }
    }
    return nullptr;
}

void TweenManager::update(double dt) {
    updating_ = true;
    // Tweens added by callbacks wait for the next update. The vector may grow meanwhile, so it is
    // read by index, and nothing is erased until the loop ends.
    const std::size_t n = tweens_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Tween* t = tweens_[i].get();
        if (!t || t->killed_ || t->finished_) continue;
        t->goTo(t->position_ + dt);
    }
    updating_ = false;
    std::erase_if(tweens_, [](const std::unique_ptr<Tween>& t) { return !t || t->killed_ || t->finished_; });
}

void TweenManager::killAll(bool complete) {
    const std::size_t n = tweens_.size();
    for (std::size_t i = 0; i < n && i < tweens_.size(); ++i)
        if (tweens_[i]) tweens_[i]->kill(complete);
    // Inside update() the erase is left to it, since removing here would shift the slots it is
    // walking.
    if (!updating_)
        std::erase_if(tweens_, [](const std::unique_ptr<Tween>& t) { return !t || t->killed_ || t->finished_; });
}

// Leaves out tweens without an owner, those of persistent objects, and those inside a sequence,
// which no longer lie in tweens_. ownerObject_ is a plain pointer, so ownerAlive() must be asked
// before it is used.
std::size_t TweenManager::activeInScene() const {
    return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) {
        return t && t->isActive() && t->hasOwner_ && t->ownerAlive() && !t->ownerObject_->persistent();
    }));
}

std::size_t TweenManager::activeCount() const {
    return static_cast<std::size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return t && t->isActive(); }));
}

// --- factories

namespace tw {
namespace {
TransformTween& make(Transform* t, TransformTween::Prop p, Vec3 end, float d, unsigned axes = 7) {
    return TweenManager::current().add(std::make_unique<TransformTween>(t, p, end, d, axes));
}
using P = TransformTween::Prop;
}  // namespace

TransformTween& move(Transform* t, Vec3 to, float d) { return make(t, P::Position, to, d); }
// The zeros have no effect: mask 1 keeps y and z at their present values.
TransformTween& moveX(Transform* t, float x, float d) { return make(t, P::Position, {x, 0, 0}, d, 1); }
TransformTween& moveY(Transform* t, float y, float d) { return make(t, P::Position, {0, y, 0}, d, 2); }
TransformTween& moveLocal(Transform* t, Vec3 to, float d) { return make(t, P::LocalPosition, to, d); }
TransformTween& moveLocalX(Transform* t, float x, float d) { return make(t, P::LocalPosition, {x, 0, 0}, d, 1); }
TransformTween& moveLocalY(Transform* t, float y, float d) { return make(t, P::LocalPosition, {0, y, 0}, d, 2); }
TransformTween& moveBy(Transform* t, Vec3 delta, float d) {
    auto& tw = make(t, P::Position, delta, d);
    tw.setRelative(true);
    return tw;
}
TransformTween& rotate(Transform* t, Vec3 e, float d) { return make(t, P::Euler, e, d); }
TransformTween& rotateLocal(Transform* t, Vec3 e, float d) { return make(t, P::LocalEuler, e, d); }
TransformTween& scale(Transform* t, Vec3 to, float d) { return make(t, P::Scale, to, d); }
TransformTween& scale(Transform* t, float to, float d) { return make(t, P::Scale, {to, to, to}, d); }
TransformTween& jump(Transform* t, Vec3 to, float power, int jumps, float d) {
    return make(t, P::Position, to, d).jump(power, jumps);
}
TransformTween& jumpLocal(Transform* t, Vec3 to, float power, int jumps, float d) {
    return make(t, P::LocalPosition, to, d).jump(power, jumps);
}
ValueTween<float>& value(float from, float to, float d, std::function<void(float)> set, GameObject* owner) {
    auto& t = TweenManager::current().add(
        std::make_unique<ValueTween<float>>([from] { return from; }, std::move(set), to, d));
    t.setOwner(owner);
    return t;
}
Sequence& sequence(GameObject* owner) {
    auto& s = TweenManager::current().add(std::make_unique<Sequence>());
    s.setOwner(owner);
    return s;
}
Sequence& sequence(Component* owner) {
    auto& s = TweenManager::current().add(std::make_unique<Sequence>());
    s.setOwner(owner);
    return s;
}
// An empty sequence as long as the delay, whose completion makes the call. A plain kill drops the
// call, while kill(true) makes it at once if the owner lives; a delay of 0 or less ends on the
// next update.
Tween& delayedCall(float delay, std::function<void()> fn, GameObject* owner) {
    auto& s = sequence(owner);
    s.appendInterval(delay);
    s.onComplete(std::move(fn));
    return s;
}
void killAll(bool complete) { TweenManager::current().killAll(complete); }
}  // namespace tw

}  // namespace eng
