/*
 * Maps a day number to one entry of the sprite list and sets it on the image of the same object;
 * when either is missing, the picture stays as it was.
 */
#include "game/menus/tip_image_controller.h"

#include "engine/core/log.h"
#include "engine/reflect/registry.h"
#include "engine/scene/game_object.h"
#include "engine/ui/graphics.h"

void TipImageController::changeTheImage(int c_intNum) {
    auto* image = gameObject()->getComponent<eng::Image>();
    if (!image) {
        eng::log("TipImageController: no image on " + gameObject()->name);
        return;
    }
    // Days count from 1: day 1 takes entry 0, and day 0 stops here instead of becoming index -1.
    if (c_intNum < 1 || c_intNum > static_cast<int>(mListSprite.size())) {
        eng::log("TipImageController: no picture for day " + std::to_string(c_intNum));
        return;
    }
    image->setSprite(mListSprite[static_cast<std::size_t>(c_intNum - 1)]);
}

ENG_REGISTER(TipImageController, Component, t) {
    t.field("mListSprite", &TipImageController::mListSprite);
}
