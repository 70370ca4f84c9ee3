// Seedable uniform random numbers; one source for the whole game so that a seed replays a run.
#pragma once
#include <cstdint>

namespace eng {

class Random {
public:
    static void seed(std::uint64_t s);
    static float range(float a, float b);  // uniform in [a, b)
    static int range(int a, int b);        // uniform in [a, b); a when b <= a
};

}  // namespace eng
