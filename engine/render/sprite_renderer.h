// SpriteRenderer draws one picture of a sprite set (or a lone picture) with a colour (tint and alpha), a sorting
// order and flips. SpriteAnimator plays the set's named clips on it. A renderer on a UI rectangle (an object under a
// canvas) is part of that canvas: it draws in the canvas's order, its picture fitted into the rectangle.
#pragma once
#include <string>
#include <vector>

#include "engine/render/sprite_asset.h"
#include <nlohmann/json_fwd.hpp>

#include "engine/scene/component.h"

namespace eng {

class BindContext;

class SpriteRenderer : public Component {
    ENG_COMPONENT(SpriteRenderer)
public:
    SpriteRenderer() { traits_ |= kSprite; }
    std::string set;     // sprite set name ("cat"); empty for a lone picture
    std::string sprite;  // a picture: a file of the set ("cat_idle.svg") or a path under assets/ ("sprites/ui/x.svg")
    Color color;
    int sortingOrder = 0;
    bool flipX = false, flipY = false;

    // What the animator's clip motion adds at draw time (the transform itself is left alone).
    Vec3 motionOffset;
    Vec2 motionScale{1, 1};
    float motionAngle = 0;
    float motionAlpha = 1;
    bool motionMirror = false;
    // A tap that landed on the sprite: a short squash at draw time, as a button gives under a finger (the clip,
    // the transform and the colliders are left alone).
    void press();
    static constexpr double kPressTime = 0.22;  // seconds
    // The scale the sprite is drawn at: the clip's motion, and the squash of a press.
    Vec2 drawScale() const;

    void awake() override;
    void onDestroy() override;
    const Picture* currentPicture() const { return picture_; }
    void setPicture(const Picture* p) { picture_ = p; }
    void setSprite(const std::string& s);  // by the same rule as the field
    const SpriteSet* spriteSet() const;
    float ppu() const;
    Vec2 pivot() const;
    // The picture's size in world units (before the transform's scale).
    Vec2 worldSize() const;
    static const std::vector<SpriteRenderer*>& all();
    // On a UI rectangle: drawn with its canvas, not with the world's sprites.
    bool onCanvas() const;

private:
    const Picture* picture_ = nullptr;
    double pressedAt_ = -1;
};

class SpriteAnimator : public Component {
    ENG_COMPONENT(SpriteAnimator)
public:
    std::string clip;  // the clip to start with (the set's default when empty)
    float speed = 1;
    // Another animator whose clips this one plays too, in step with it: a second look of one character (the same
    // clips drawn in another colour) that a scene shows in place of the first.
    Ref<SpriteAnimator> follow;

    void awake() override;
    void onDestroy() override;
    // Plays a clip from its first frame. A name the set lacks writes one "missing clip" log line and changes
    // nothing.
    bool play(const std::string& name);
    // The named clip is the current one (it stays current after its last frame until another is played).
    bool isPlaying(const std::string& name) const { return current_ && current_->name == name; }
    const std::string& currentClip() const;
    bool finished() const;  // a holding clip showed its last frame
    void animate(double now);
    static const std::vector<SpriteAnimator*>& all();

private:
    SpriteRenderer* renderer();
    void keepUpWith(const SpriteAnimator& leader);
    const Clip* current_ = nullptr;
    double started_ = 0;
    std::size_t frame_ = 0;
    const Clip* followed_ = nullptr;  // the leader's clip last taken up, and when the leader started it
    double followedStart_ = -1;
};

// One key-frame animation: at each key time a local position offset (from where the object stood when the animation
// began), a scale factor, an angle added and a sprite alpha; values between keys are interpolated linearly. The
// last key holds, unless the animation loops.
struct KeyframeClip {
    std::string name;
    std::vector<float> times;      // key times, seconds
    std::vector<Vec3> positions;   // one per key (each list is optional)
    std::vector<Vec3> scales;
    std::vector<float> angles;
    std::vector<float> alphas;
    bool loop = true;
};
void bindValue(KeyframeClip& v, const nlohmann::json& j, BindContext& ctx);

// Key-frame animations of the object's transform and sprite alpha, played on request: a default one (the twinkling
// stars) and named ones ("zhuziup", "qiqiupiao": a balloon drifting in).
class KeyframeAnimation : public Component {
    ENG_COMPONENT(KeyframeAnimation)
public:
    // The default animation.
    std::vector<float> times;
    std::vector<Vec3> positions;
    std::vector<Vec3> scales;
    std::vector<float> angles;
    std::vector<float> alphas;
    bool loop = true;
    bool playAutomatically = false;
    std::vector<KeyframeClip> clips;  // the named ones

    void start() override;
    void play();  // the default animation
    // A named animation; a name the component lacks is a "missing animation" log line and changes nothing.
    bool play(const std::string& name);
    void stop();
    bool isPlaying() const { return playing_; }
    bool isPlaying(const std::string& name) const { return playing_ && current_.name == name; }
    void update() override;

private:
    void begin(const KeyframeClip& clip);
    bool playing_ = false;
    double began_ = 0;
    KeyframeClip current_;
    Vec3 basePosition_;
    Vec3 baseScale_{1, 1, 1};
    float baseAngle_ = 0;
};

}  // namespace eng
