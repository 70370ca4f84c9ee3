#include "engine/core/random.h"

#include <random>

namespace eng {
namespace {
std::mt19937_64& gen() {
    static std::mt19937_64 g{0x5eedcafeULL};
    return g;
}

// The high and low 64 bits of a × b, in plain 64-bit arithmetic (no 128-bit type on every target).
void multiply(std::uint64_t a, std::uint64_t b, std::uint64_t& high, std::uint64_t& low) {
    const std::uint64_t aLo = a & 0xffffffffu, aHi = a >> 32, bLo = b & 0xffffffffu, bHi = b >> 32;
    const std::uint64_t ll = aLo * bLo, lh = aLo * bHi, hl = aHi * bLo, hh = aHi * bHi;
    const std::uint64_t mid = (ll >> 32) + (lh & 0xffffffffu) + (hl & 0xffffffffu);
    low = (mid << 32) | (ll & 0xffffffffu);
    high = hh + (lh >> 32) + (hl >> 32) + (mid >> 32);
}

// A uniform draw below n (n > 0) by multiplying and rejecting the few biased products (Lemire, "Fast random integer
// generation in an interval", 2019). The standard library's distributions may draw differently on each platform;
// this one gives a seed the same game everywhere, and the same draws as the game always made.
std::uint64_t below(std::uint64_t n) {
    std::uint64_t high, low;
    multiply(gen()(), n, high, low);
    if (low < n) {
        const std::uint64_t threshold = (0 - n) % n;
        while (low < threshold) multiply(gen()(), n, high, low);
    }
    return high;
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
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
    return static_cast<int>(static_cast<std::int64_t>(a) + static_cast<std::int64_t>(below(span)));
}

}  // namespace eng
