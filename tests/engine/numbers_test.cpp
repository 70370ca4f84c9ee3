// Numbers that must come out alike on every platform: seeded random draws (a seed replays a game anywhere, the
// browser build included) and decimal text read by the command line and the play scripts.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/core/decimal.h"
#include "engine/core/random.h"

namespace eng {
namespace {

std::vector<int> draws(std::uint64_t seed, int a, int b, int n) {
    Random::seed(seed);
    std::vector<int> out;
    for (int i = 0; i < n; ++i) out.push_back(Random::range(a, b));
    return out;
}

// The draws every seeded game has made so far (they are what GCC's standard library drew): changing them changes
// every recorded game.
TEST(Random, SeededDrawsAreTheGamesOwn) {
    EXPECT_EQ(draws(1, 0, 10, 5), (std::vector<int>{1, 1, 4, 0, 3}));
    EXPECT_EQ(draws(7, INT_MIN, INT_MAX, 3), (std::vector<int>{1092576561, 1929733971, -1643193151}));
    EXPECT_EQ(draws(42, -3, 1000003, 4), (std::vector<int>{755157, 639032, 752146, 136270}));
    EXPECT_EQ(draws(3, 5, 5, 2), (std::vector<int>{5, 5}));  // an empty range gives its start and draws nothing
}

TEST(Decimal, ReadsPlainDecimalsOnly) {
    struct Case {
        const char* text;
        bool exponent;
        bool ok;
        double value;
    };
    const Case cases[] = {
        {"3", false, true, 3},     {"2.25", false, true, 2.25},   {".5", false, true, 0.5},
        {"7.", false, true, 7},    {"0.1", false, true, 0.1},     {"100000", false, true, 100000},
        {"1e3", true, true, 1000}, {"2.5E-2", true, true, 0.025}, {"1e3", false, false, 0},
        {"", false, false, 0},     {".", false, false, 0},        {"-1", false, false, 0},
        {"+1", false, false, 0},   {"1.2.3", false, false, 0},    {" 1", false, false, 0},
        {"1 ", false, false, 0},   {"0x10", false, false, 0},     {"inf", true, false, 0},
        {"nan", true, false, 0},   {"1e", true, false, 0},        {"1e999", true, false, 0},
        {"1,5", false, false, 0},
    };
    for (const Case& c : cases) {
        double v = -42;
        EXPECT_EQ(readDecimal(c.text, v, c.exponent), c.ok) << '"' << c.text << '"';
        EXPECT_EQ(v, c.ok ? c.value : -42) << '"' << c.text << '"';
    }
}

}  // namespace
}  // namespace eng
