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

}  // namespace cast
