/*
 * Finds the overlays and the reward dispatcher through their interfaces by searching the current
 * world on each call; either result may be null.
 */
#include "game/core/level_interfaces.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"

DayOverlays* findDayOverlays(const char* what) {
    eng::GameObject* camera = eng::World::current().find("Main Camera");
    DayOverlays* overlays = camera ? camera->getComponent<DayOverlays>() : nullptr;
    if (!overlays) eng::log(std::string(what) + ": no day overlays in this scene");
    return overlays;
}

RewardDispatch* findRewardDispatch() {
    RewardDispatch* found = nullptr;
    eng::World::current().forEachObject([&](eng::GameObject* go) {
        // `found` keeps the first match; later matches and objects that are not persistent are
        // passed over.
        if (!found && go->persistent())
            if (auto* r = go->getComponent<RewardDispatch>()) found = r;
    });
    return found;
}
