#include "engine/core/random.h"

#include <random>

namespace eng {
namespace {
std::mt19937_64& gen() {
    static std::mt19937_64 g{0x5eedcafeULL};
    return g;
}
}  // namespace

void Random::seed(std::uint64_t s) { gen().seed(s); }

float Random::range(float a, float b) {
    if (!(b > a)) return a;
    // 24 random bits give every float step in [0, 1) without ever reaching 1.
    const float u = static_cast<float>(gen()() >> 40) * (1.0f / 16777216.0f);
    float v = a + (b - a) * u;
    return v < b ? v : a;
}

int Random::range(int a, int b) {
    if (b <= a) return a;
    std::uniform_int_distribution<int> d(a, b - 1);
    return d(gen());
}

}  // namespace eng
