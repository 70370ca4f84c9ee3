/*
 * Timed moves that the caller's script plays; two of them also start a tween at once. Script times
 * count from the script's making, so call these in the handler that made it, or tweens and steps
 * drift apart.
 */
#include "game/level/cast_moves.h"

#include "game/core/sound_manager.h"

namespace cast {

void girlTeasesWithTheFeatherStick(DayController::Script& s, Actor girl) {
    // The 3 s walk begun at 0.01 s ends at 3.01 s, as the next step starts.
    s.at(0.01f, [girl] { girl.play("girlDuanZheMaoLiang").moveTo(0, -1.8f, 3); }).at(3.01f, [girl] {
        girl.play("girlDouMaoBang").moveTo(0.15f, -1.8f, 0.25f).faceRight();
    });
}

void girlKneelsBeside(DayController::Script& s, Actor girl, eng::Vec2 to, Side side) {
    s.at(0.01f, [girl, to, side] {
        girl.play("girlDun").moveTo(to.x, to.y, 0.25f);
        if (side == Side::left)
            girl.faceLeft();
        else
            girl.faceRight();
    });
}

void hammerBlow(DayController::Script& s, Actor hammer, eng::Vec3 at) {
    hammer.placeAt(at).turnTo({0, 0, 45}, 0.5f);
    // The 0.5 s raise has ended here; the 0.15 s swing ends at 0.65 s, when the hammer goes.
    s.at(0.5f, [hammer] { hammer.turnTo({0, 0, -15}, 0.15f); });
    s.at(0.65f, [hammer] {
        if (SoundManager::instance) SoundManager::instance->effect_LieFeng();
        hammer.destroy();
    });
}

void keyOpensTheLocker(DayController::Script& s, Actor locker, Actor box) {
    locker.fadeTo(0, 0.3f, eng::Ease::InOutSine);
    s.at(0.3f, [locker, box] {
        locker.destroy();
        box.play("maoxiangziOpen");
    });
    s.at(0.9f, [] {
        if (SoundManager::instance) SoundManager::instance->effect_CatHappy();
    });
}

}  // namespace cast
