/*
 * Builds and splits item names: a prefix that stays, then a tail that makes each copy's name new.
 */
#include "game/level/item_names.h"

#include <cmath>
#include <cstdio>
#include <string_view>

#include "engine/core/random.h"
#include "engine/core/time.h"

std::string itemPrefix(const std::string& name) {
    // With no "_" find gives npos, and substr then returns the whole name.
    return name.substr(0, name.find('_'));
}

namespace {
// Plain decimal text, never an exponent: the name stays readable and its prefix rule holds.
std::string decimal(float v) {
    char text[48];
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(v));
    // Below 0.0001 "%.7g" turns to an exponent: 0.00006103515625 gives "6.103516e-05", so it is
    // printed again as "0.000061035156".
    if (std::string_view(text).find('e') == std::string_view::npos) return text;
    std::snprintf(text, sizeof text, "%.12f", static_cast<double>(v));
    std::string s = text;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}
}  // namespace

std::string freshItemName(const std::string& prefix) {
    const long long seconds = std::llround(eng::Time::utcSeconds());
    const float random = eng::Random::range(0.0f, 100.0f);
    return prefix + "_" + std::to_string(seconds) + decimal(random);
}
