// Easing curves: the Penner set with elastic and bounce. Out-quad is the default of every tween.
#pragma once
#include <string_view>

namespace eng {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

float applyEase(Ease e, float t);  // t in [0, 1]; 0 → 0 and 1 → 1 for every curve
bool easeFromName(std::string_view name, Ease& out);

}  // namespace eng
