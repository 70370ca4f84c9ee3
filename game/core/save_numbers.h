// Numbers as the save holds them: decimal text, and the ranges the game's counts must stay in.
#pragma once
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace save_numbers {

constexpr int kStaminaMin = 0, kStaminaMax = 200;
constexpr int kTipsMin = -1, kTipsMax = 3;                  // -1: the day was skipped
constexpr std::int64_t kPlayTimeMax = 100LL * 366 * 86400;  // seconds; anything beyond is a damaged value

// Decimal text as the save writes it; surrounding blanks and a leading "+" are accepted, nothing else.
inline std::optional<std::int64_t> parseDecimal(const std::string& s) {
    std::size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return std::nullopt;
    const std::size_t e = s.find_last_not_of(" \t\r\n") + 1;
    if (s[b] == '+') ++b;
    std::int64_t v = 0;
    auto [end, ec] = std::from_chars(s.data() + b, s.data() + e, v);
    if (ec != std::errc() || end != s.data() + e) return std::nullopt;
    return v;
}

inline int clampToInt(std::int64_t v) {
    return static_cast<int>(
        std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace save_numbers
