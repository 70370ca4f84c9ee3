// Decimal numbers read from text alike on every standard library and in every locale.
#pragma once
#include <string_view>

namespace eng {

// Digits with at most one point among them and at least one digit ("3", "-" excluded, "2.25", ".5", "7."), and,
// when `exponent` is set, an exponent after them ("1e3", "2.5E-2"). No sign, blanks, hex, inf or nan. False for
// anything else, and for a value beyond double's range; `out` is then left alone.
bool readDecimal(std::string_view text, double& out, bool exponent = false);

}  // namespace eng
