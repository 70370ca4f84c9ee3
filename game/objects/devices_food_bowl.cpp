/*
 * Turns a plain food picture into an animated bowl on the first call and hands back the existing
 * animator on later ones.
 */
#include "game/objects/devices_food_bowl.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"

namespace bowl {

eng::SpriteAnimator* dress(eng::GameObject* food, const char* clip) {
    if (!food) return nullptr;
    // The clip is not played on this path: an object that already has an animator is returned as
    // it is.
    if (auto* a = food->getComponent<eng::SpriteAnimator>()) return a;
    auto* r = food->getComponent<eng::SpriteRenderer>();
    if (!r) r = food->addComponent<eng::SpriteRenderer>();
    r->set = "maoliang";
    r->sprite.clear();
    auto* a = food->addComponent<eng::SpriteAnimator>();
    a->play(clip);
    return a;
}

}  // namespace bowl
