// A handle on a scene object that a day's timed script works with, and the verbs of its steps: play a clip, move,
// jump, turn, grow, fade, face a side, switch its collider, set its drawing order or alpha, play its sound, show or
// hide it. Every verb does nothing once the object is gone, so that a step of a day's script is one line without a
// check. Day controllers bind their cast as actors (a scene file names the object by its path, as for any
// reference); verbs chain:
//
//   girl.play("girlDouMaoBang").moveTo(0.15f, -1.8f, 0.25f).faceRight();
#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/core/math.h"
#include "engine/scene/game_object.h"
#include "engine/tween/ease.h"

namespace eng {
class BindContext;
}

class Actor {
  public:
    // A move without a named easing uses the tweening library's default.
    static constexpr eng::Ease kDefaultEase = eng::Ease::OutQuad;

    Actor() = default;
    Actor(eng::GameObject* go) : go_(go) {}
    Actor(const eng::Ref<eng::GameObject>& go) : go_(go) {}

    eng::GameObject* get() const { return go_.get(); }
    eng::GameObject* operator->() const { return go_.get(); }
    explicit operator bool() const { return static_cast<bool>(go_); }
    eng::Transform* transform() const { return go_ ? go_->transform() : nullptr; }
    std::string name() const { return go_ ? go_->name : std::string(); }
    // The object's component of type T, or null.
    template <class T>
    T* as() const {
        return go_ ? go_->getComponent<T>() : nullptr;
    }
    Actor child(int index) const;
    Actor child(const std::string& path) const;

    // Clips: a name the object's set lacks is a "missing clip" log line.
    const Actor& play(const std::string& clip) const;
    bool playing(const std::string& clip) const;

    // Tweens over `seconds`, owned by the object.
    const Actor& moveTo(float x, float y, float seconds,
                        eng::Ease ease = kDefaultEase) const;  // local position (x, y, 0)
    const Actor& moveTo(eng::Vec3 local, float seconds, eng::Ease ease = kDefaultEase) const;
    const Actor& moveToWorld(eng::Vec3 to, float seconds, eng::Ease ease = kDefaultEase) const;
    const Actor& moveBy(eng::Vec3 delta, float seconds, eng::Ease ease = kDefaultEase) const;  // in the world
    const Actor& moveLocalY(float y, float seconds, eng::Ease ease = kDefaultEase) const;
    const Actor& jumpTo(eng::Vec3 world, float height, int jumps, float seconds) const;
    const Actor& turnTo(eng::Vec3 euler, float seconds, eng::Ease ease = kDefaultEase) const;  // angles, degrees
    const Actor& scaleTo(eng::Vec3 scale, float seconds, eng::Ease ease = kDefaultEase) const;
    const Actor& fadeTo(float alpha, float seconds, eng::Ease ease = kDefaultEase) const;  // its sprite's alpha
    // Run there and back again `times` times in alternating directions (an odd count ends at the target); a
    // negative count never ends.
    const Actor& turnBackAndForth(eng::Vec3 euler, float seconds, int times, eng::Ease ease) const;
    const Actor& moveBackAndForth(eng::Vec3 local, float seconds, int times, eng::Ease ease) const;
    const Actor& fadeBackAndForth(float alpha, float seconds, int times, eng::Ease ease) const;
    const Actor& scaleBackAndForth(eng::Vec3 scale, float seconds, int times, eng::Ease ease) const;

    // At once.
    const Actor& placeAt(eng::Vec3 world) const;
    const Actor& placeLocal(eng::Vec3 local) const;
    const Actor& nudge(float dx, float dy) const;  // its world position shifted
    const Actor& turnBy(float degrees) const;      // about the view axis
    const Actor& setScale(eng::Vec3 scale) const;
    // Facing a side flips the sign of the local x scale and keeps the size the scene gave the object.
    const Actor& faceLeft() const;
    const Actor& faceRight() const;
    const Actor& collider(bool on) const;  // its box collider: tappable and touchable, or neither

    const Actor& sortingOrder(int order) const;  // its sprite's place in the drawing order
    const Actor& setAlpha(float alpha) const;    // its sprite's alpha
    const Actor& playSound() const;              // its own audio source, from the start
    const Actor& show() const;
    const Actor& hide() const;
    // Made a child of `parent` (or of the scene's root when it is gone), keeping where it is in the world.
    const Actor& reparent(const Actor& parent) const;
    const Actor& destroy(float after = 0) const;

  private:
    friend void bindValue(Actor& v, const nlohmann::json& j, eng::BindContext& ctx);
    eng::Ref<eng::GameObject> go_;
};

// A scene file binds an actor like any reference to an object: by its path.
void bindValue(Actor& v, const nlohmann::json& j, eng::BindContext& ctx);
