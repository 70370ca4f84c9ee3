/*
 * Looks up the sprite animator on each call and answers false for a null object or a missing
 * animator, so callers need not test first.
 */
#include "game/objects/actor_clips.h"

#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"

bool playClip(eng::GameObject* go, const std::string& clip) {
    if (!go) return false;
    auto* anim = go->getComponent<eng::SpriteAnimator>();
    if (!anim) {
        eng::log("missing clip: \"" + clip + "\" on " + go->name + " (no sprite animator)");
        return false;
    }
    return anim->play(clip);
}

// Asks quietly: unlike playClip(), it writes no log line of its own when the animator is missing.
bool isPlayingClip(const eng::GameObject* go, const std::string& clip) {
    const auto* anim = go ? go->getComponent<eng::SpriteAnimator>() : nullptr;
    return anim && anim->isPlaying(clip);
}
