#pragma once

#include <string_view>

namespace tallyglass {

// Number of hypothetical cases every display is drawn for.
inline constexpr int basePopulation = 1000;

// Symbols in one row of the display.
inline constexpr int symbolsPerRow = 50;

// Ends every row of the symbol text and every input message.
inline constexpr std::string_view lineBreak = "\r\n";

} // namespace tallyglass
