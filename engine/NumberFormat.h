#pragma once

#include <string>
#include <string_view>

namespace tallyglass {

// Reads the decimal number at the start of text ("." is always the separator,
// whatever the locale); whatever follows it is ignored. A text that does not
// begin with a digit or a point, or holds no digit, gives 0. Never negative.
double parseProportion(std::string_view text);

// Nearest whole number, ties half away from zero. A tie is judged on the
// decimal value of the product (to 15 significant digits), so 25 x .58, whose
// double lands just below 14.5, still rounds to 15.
double roundToWhole(double product);

// Mask ".000": three decimals, rounded half away from zero on the decimal
// value, no digit before the point below 1 (".101"), "1.000" for 1. A value
// that is not a number gives "n/a".
std::string formatProportion(double value);

// The same with 0 to 8 decimals: formatProportion(value, 3) is
// formatProportion(value); the exact predictive values take 4 (".5729").
std::string formatProportion(double value, int decimals);

// Rounded to at most that many decimals (0 to 8), written with no trailing
// zero: ".5", ".0005", ".99995", "1", "0". For values that are short decimals,
// such as the inputs and their products, the value as typed.
std::string formatProportionUpTo(double value, int decimals);

// Mask "###": whole number in decimal digits, no grouping; 0 gives "0". A
// negative count, which the program never has, keeps its sign; a value that
// is not a number gives "n/a".
std::string formatCount(double count);

} // namespace tallyglass
