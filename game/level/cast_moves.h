// Steps of the cast that several days' scripts share, placed on a day's script at their times.
#pragma once
#include "engine/core/math.h"
#include "game/level/day_controller.h"

namespace cast {

enum class Side { left, right };

// At 0.01 s the girl plays "girlDuanZheMaoLiang" and walks to (0, -1.8) in 3 s; at 3.01 s she plays
// "girlDouMaoBang", steps to (0.15, -1.8) in 0.25 s and faces right, the feather stick held up to the cat.
void girlTeasesWithTheFeatherStick(DayController::Script& s, Actor girl);

// At 0.01 s the girl plays "girlDun" (she kneels), steps to `to` in 0.25 s and faces `side`.
void girlKneelsBeside(DayController::Script& s, Actor girl, eng::Vec2 to, Side side);

// The dropped hammer swings at what it was dropped on: put at `at`, raised to 45° in 0.5 s and brought down to -15°
// in 0.15 s; at 0.65 s the blow cracks (its sound) and the hammer is gone.
void hammerBlow(DayController::Script& s, Actor hammer, eng::Vec3 at);

// The key turns in the padlock on the cat's box: the lock fades out over 0.3 s and is gone, the box opens on the
// cat ("maoxiangziOpen"), and at 0.9 s the cat is happy.
void keyOpensTheLocker(DayController::Script& s, Actor locker, Actor box);

}  // namespace cast
