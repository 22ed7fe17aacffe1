#pragma once

#include <array>
#include <string_view>

namespace tallyglass {

// Number of hypothetical cases every display is drawn for.
inline constexpr int basePopulation = 1000;

// Symbols in one row of the display.
inline constexpr int symbolsPerRow = 50;

// Ends every row of the symbol text and every input message.
inline constexpr std::string_view lineBreak = "\r\n";

// Each case's entry in a row of the display: the symbol of its kind, UTF-8
// (U+00F8 spelled as bytes, so the source encoding does not matter), and the
// blank before the next symbol, which the group's last entry goes without.
inline constexpr std::string_view symbolSeparator = " ";
inline constexpr std::string_view truePositiveEntry = "+ ";
inline constexpr std::string_view falseNegativeEntry = "- ";
inline constexpr std::string_view falsePositiveEntry = "\xC3\xB8 ";
inline constexpr std::string_view trueNegativeEntry = "o ";

constexpr std::string_view withoutSeparator(std::string_view entry) {
    return entry.substr(0, entry.size() - symbolSeparator.size());
}

// The four symbols, in the order the display lists the kinds of case.
inline constexpr std::array<std::string_view, 4> caseSymbols = {
    withoutSeparator(truePositiveEntry), withoutSeparator(falseNegativeEntry),
    withoutSeparator(falsePositiveEntry), withoutSeparator(trueNegativeEntry)};

// Around the cases with the condition.
inline constexpr std::string_view groupOpening = "(";
inline constexpr std::string_view groupClosing = ")";

} // namespace tallyglass
