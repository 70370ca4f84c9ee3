#include "engine/core/decimal.h"

#include <cmath>
#include <locale>
#include <sstream>
#include <string>

namespace eng {
namespace {
bool digit(char c) {
    return c >= '0' && c <= '9';
}
}  // namespace

bool readDecimal(std::string_view text, double& out, bool exponent) {
    std::size_t i = 0, digits = 0;
    for (; i < text.size() && digit(text[i]); ++i) ++digits;
    if (i < text.size() && text[i] == '.')
        for (++i; i < text.size() && digit(text[i]); ++i) ++digits;
    if (digits == 0) return false;
    if (exponent && i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        const std::size_t first = i;
        while (i < text.size() && digit(text[i])) ++i;
        if (i == first) return false;
    }
    if (i != text.size()) return false;
    // Every standard library reads a stream in the classic locale with a correctly rounded conversion; the checks
    // above leave it only the forms all of them read alike.
    std::istringstream in{std::string(text)};
    in.imbue(std::locale::classic());
    double v = 0;
    in >> v;
    if (in.fail() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

}  // namespace eng
