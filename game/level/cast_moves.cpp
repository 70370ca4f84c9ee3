#include "game/level/cast_moves.h"

namespace cast {

void girlTeasesWithTheFeatherStick(DayController::Script& s, Actor girl) {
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

}  // namespace cast
