/*
 * Keeps a light mask over a drag icon, parks it away when asked, and tests whether a spot is lit.
 */
#include "game/level/flashlight.h"

#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace flashlight {

Actor icon(const Notification& note) {
    eng::Component* sender = note.sender.get();
    eng::GameObject* go = sender ? sender->gameObject() : nullptr;
    if (go) eng::log(go->name);
    return go;
}

eng::Vec2 follow(Actor icon, Actor mask, bool dark) {
    if (eng::Transform* at = icon.transform()) mask.placeAt(at->position() + kAboveTheFinger);
    // Checked first so that calls repeated through a drag do not restart the clip.
    if (!mask.playing(kLit)) mask.play(kLit);
    if (dark) icon.hide();
    eng::Transform* t = mask.transform();
    return t ? t->localPosition().xy() : eng::Vec2{kPutAway.x, kPutAway.y};
}

void putAway(Actor mask) {
    mask.placeLocal(kPutAway).play(kDark);
}

bool lights(eng::Vec2 p, eng::Vec2 spot, float radius) {
    const eng::Vec2 d = p - spot;
    // Squared lengths spare a root; the rim itself counts as lit.
    return d.x * d.x + d.y * d.y <= radius * radius;
}

}  // namespace flashlight
