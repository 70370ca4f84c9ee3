// Tweens and sequences: a property of one object driven from its value at start to a target over a duration,
// and timelines of tweens, intervals and callbacks. Every tween has an owner object; when the owner is destroyed
// (or its scene unloaded) the tween dies with it and none of its callbacks runs.
//
//   tw::moveBy(cat->transform(), {14.4f, 0, 0}, 0.5f).setEase(Ease::OutSine).onComplete([] { ... });
//   auto& s = tw::sequence(gameObject());
//   s.insertCallback(0.01f, [] { ... });
//   s.insertCallback(3.01f, [] { ... });
#pragma once
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/tween/ease.h"

namespace eng {

class Component;
class GameObject;
class Transform;

enum class LoopType { Restart, Yoyo };

class Tween : public Object {
public:
    ~Tween() override = default;

    Tween& setEase(Ease e) {
        ease_ = e;
        return *this;
    }
    Tween& setDelay(float seconds) {
        delay_ = seconds > 0 ? seconds : 0;
        return *this;
    }
    // loops < 0: endless.
    Tween& setLoops(int loops, LoopType type = LoopType::Restart) {
        loops_ = loops == 0 ? 1 : loops;
        loopType_ = type;
        return *this;
    }
    Tween& setRelative(bool on = true) {
        relative_ = on;
        return *this;
    }
    Tween& onComplete(std::function<void()> fn) {
        onComplete_ = std::move(fn);
        return *this;
    }
    Tween& setOwner(GameObject* owner);
    // Owned by one component: the tween dies with the component as well as with its object.
    Tween& setOwner(Component* owner);

    // Stops the tween; with complete, it jumps to its end first and its completion callback runs.
    void kill(bool complete = false);
    bool isActive() const { return !killed_ && !finished_; }
    bool isPlaying() const { return isActive() && position_ > 0; }
    float duration() const { return duration_; }
    double fullDuration() const {
        return loops_ < 0 ? std::numeric_limits<double>::infinity() : delay_ + duration_ * static_cast<double>(loops_);
    }

    // Moves to a time on the tween's own timeline (its delay included). Returns true once it has finished.
    bool goTo(double t);

protected:
    explicit Tween(float duration) : duration_(duration > 0 ? duration : 0) {}
    virtual void begin() {}                    // reads start values when the delay has passed
    virtual void apply(float easedT, bool backwards) = 0;
    virtual bool targetAlive() const { return true; }
    virtual void rewind() {}  // a restarting sequence's children start over
    // Brings the tween to `inLoop` seconds into its current loop, at progress `phase` (0..1, already mirrored for
    // a yoyo's way back).
    virtual void step(double /*inLoop*/, float phase, bool backwards) { apply(ease(phase), backwards); }
    float ease(float t) const { return applyEase(ease_, t); }

    bool relative_ = false;
    float duration_;

private:
    friend class TweenManager;
    friend class Sequence;
    bool ownerAlive() const { return !hasOwner_ || (owner_ && owner_->alive); }

    Ease ease_ = Ease::OutQuad;
    float delay_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    std::function<void()> onComplete_;
    std::shared_ptr<Life> owner_;
    const GameObject* ownerObject_ = nullptr;  // identity only; read while owner_ says it lives
    bool hasOwner_ = false;
    double position_ = 0;
    bool begun_ = false;
    bool finished_ = false;
    bool killed_ = false;
    bool nested_ = false;
    int lastLoop_ = 0;
};

// A tween over any value through a getter and a setter.
template <class V>
class ValueTween : public Tween {
public:
    ValueTween(std::function<V()> get, std::function<void(V)> set, V end, float duration)
        : Tween(duration), get_(std::move(get)), set_(std::move(set)), end_(end) {}

protected:
    void begin() override {
        from_ = get_();
        to_ = relative_ ? from_ + end_ : end_;
    }
    void apply(float t, bool) override { set_(lerp(from_, to_, t)); }

private:
    std::function<V()> get_;
    std::function<void(V)> set_;
    V end_, from_{}, to_{};
};

// Transform tweens (the common case) without the cost of std::function.
class TransformTween : public Tween {
public:
    enum class Prop { Position, LocalPosition, Euler, LocalEuler, Scale };
    TransformTween(Transform* t, Prop p, Vec3 end, float duration, unsigned axes = 7);
    TransformTween& jump(float power, int count) {
        jumpPower_ = power;
        jumps_ = count > 0 ? count : 1;
        return *this;
    }

protected:
    void begin() override;
    void apply(float t, bool backwards) override;
    bool targetAlive() const override { return static_cast<bool>(target_); }

private:
    Vec3 read() const;
    void write(Vec3 v);
    Ref<Transform> target_;
    Prop prop_;
    Vec3 end_, from_, to_;
    unsigned axes_;
    float jumpPower_ = 0;
    int jumps_ = 0;
    float linear_ = 0;  // un-eased progress, for the jump arcs

protected:
    void step(double, float phase, bool backwards) override {
        linear_ = phase;
        apply(ease(phase), backwards);
    }
};

// A timeline of tweens, intervals and callbacks.
class Sequence : public Tween {
public:
    Sequence() : Tween(0) {}
    Sequence& append(Tween& t);
    Sequence& join(Tween& t);  // starts with the last appended or joined one
    Sequence& insert(float at, Tween& t);
    Sequence& appendInterval(float seconds);
    Sequence& appendCallback(std::function<void()> fn);
    Sequence& insertCallback(float at, std::function<void()> fn);
    Sequence& prependInterval(float seconds);

protected:
    void apply(float, bool) override {}
    void rewind() override;
    void step(double inLoop, float, bool) override { run(inLoop); }

private:
    friend class Tween;
    struct Item {
        double at = 0;
        std::unique_ptr<Tween> tween;
        std::function<void()> callback;
        bool fired = false;
        bool done = false;
    };
    void place(double at, Tween& t);
    void run(double local);  // brings every item to the sequence's local time
    std::vector<Item> items_;
    double end_ = 0;
    double lastStart_ = 0;
    double local_ = -1;
};

class TweenManager {
public:
    TweenManager();
    ~TweenManager();
    static TweenManager& current();

    template <class T>
    T& add(std::unique_ptr<T> t) {
        T& r = *t;
        tweens_.push_back(std::move(t));
        return r;
    }
    std::unique_ptr<Tween> take(Tween& t);  // a sequence adopts a tween
    void update(double dt);
    void killAll(bool complete = false);
    std::size_t activeCount() const;
    // Running tweens owned by objects of the loaded scene (not the persistent managers).
    std::size_t activeInScene() const;

private:
    std::vector<std::unique_ptr<Tween>> tweens_;
    bool updating_ = false;
};

namespace tw {
TransformTween& move(Transform* t, Vec3 to, float duration);
TransformTween& moveX(Transform* t, float x, float duration);
TransformTween& moveY(Transform* t, float y, float duration);
TransformTween& moveLocal(Transform* t, Vec3 to, float duration);
TransformTween& moveLocalX(Transform* t, float x, float duration);
TransformTween& moveLocalY(Transform* t, float y, float duration);
TransformTween& moveBy(Transform* t, Vec3 delta, float duration);  // relative world move
TransformTween& rotate(Transform* t, Vec3 euler, float duration);
TransformTween& rotateLocal(Transform* t, Vec3 euler, float duration);
TransformTween& scale(Transform* t, Vec3 to, float duration);
TransformTween& scale(Transform* t, float to, float duration);
TransformTween& jump(Transform* t, Vec3 to, float power, int jumps, float duration);
TransformTween& jumpLocal(Transform* t, Vec3 to, float power, int jumps, float duration);
ValueTween<float>& value(float from, float to, float duration, std::function<void(float)> set, GameObject* owner);
template <class V>
ValueTween<V>& to(std::function<V()> get, std::function<void(V)> set, V end, float duration, GameObject* owner) {
    auto& t = TweenManager::current().add(
        std::make_unique<ValueTween<V>>(std::move(get), std::move(set), end, duration));
    t.setOwner(owner);
    return t;
}
Sequence& sequence(GameObject* owner);
Sequence& sequence(Component* owner);
Tween& delayedCall(float delay, std::function<void()> fn, GameObject* owner);
void killAll(bool complete = false);
}  // namespace tw

}  // namespace eng
