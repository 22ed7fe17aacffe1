#include "engine/DisplayBuilder.h"

#include "engine/Constants.h"
#include "engine/NumberFormat.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

namespace tallyglass {

namespace {

// U+00F8 spelled as bytes so the source encoding does not matter.
constexpr std::string_view truePositiveEntry = "+ ";
constexpr std::string_view falseNegativeEntry = "- ";
constexpr std::string_view falsePositiveEntry = "\xC3\xB8 ";
constexpr std::string_view trueNegativeEntry = "o ";

constexpr std::string_view withoutBlank(std::string_view entry) {
    return entry.substr(0, entry.size() - 1);
}

// A full row of one entry, so a run of entries is a single copy.
template <std::size_t EntrySize>
constexpr std::array<char, EntrySize * symbolsPerRow> rowOf(std::string_view entry) {
    std::array<char, EntrySize * symbolsPerRow> row{};
    for (std::size_t i = 0; i < row.size(); ++i) {
        row[i] = entry[i % EntrySize];
    }
    return row;
}

constexpr auto truePositiveRow = rowOf<2>(truePositiveEntry);
constexpr auto falseNegativeRow = rowOf<2>(falseNegativeEntry);
constexpr auto falsePositiveRow = rowOf<3>(falsePositiveEntry);
constexpr auto trueNegativeRow = rowOf<2>(trueNegativeEntry);

// Counts as the display uses them. Counts passed in through the API are
// trusted only as far as they fit: each is pulled into what the cases left by
// the previous ones allow, so the four groups always fill exactly 1..1000.
struct Layout {
    int truePositives = 0;
    int falseNegatives = 0;
    int falsePositives = 0;
    int withCondition = 0;
    int trueNegatives = 0;
};

Layout layoutOf(const NaturalFrequencies& counts) {
    Layout layout;
    layout.truePositives = std::clamp(counts.truePositives, 0, basePopulation);
    layout.falseNegatives =
        std::clamp(counts.falseNegatives, 0, basePopulation - layout.truePositives);
    layout.withCondition = layout.truePositives + layout.falseNegatives;
    layout.falsePositives =
        std::clamp(counts.falsePositives, 0, basePopulation - layout.withCondition);
    layout.trueNegatives = basePopulation - layout.withCondition - layout.falsePositives;
    return layout;
}

// Copies runs of entries into a buffer large enough for the whole text and
// breaks the line after every symbolsPerRow entries. The break is written
// only when the next entry comes, so a ")" after a row's last entry still
// lands before the line break.
class SymbolTextWriter {
public:
    explicit SymbolTextWriter(char* out)
        : m_out(out) {}

    void text(std::string_view piece) {
        std::memcpy(m_out, piece.data(), piece.size());
        m_out += piece.size();
    }

    template <std::size_t Size> void entries(const std::array<char, Size>& row, int count) {
        constexpr std::size_t entrySize = Size / symbolsPerRow;
        while (count > 0) {
            breakFullRow();
            if (m_column == 0 && count >= symbolsPerRow) {
                // A copy of constant size, which the compiler writes inline.
                std::memcpy(m_out, row.data(), Size);
                m_out += Size;
                m_column = symbolsPerRow;
                count -= symbolsPerRow;
                continue;
            }
            const int taken = std::min(count, symbolsPerRow - m_column);
            text(std::string_view(row.data(), entrySize * static_cast<std::size_t>(taken)));
            m_column += taken;
            count -= taken;
        }
    }

    void entry(std::string_view single) {
        breakFullRow();
        text(single);
        ++m_column;
    }

    char* finish() {
        breakFullRow();
        return m_out;
    }

private:
    void breakFullRow() {
        if (m_column == symbolsPerRow) {
            std::memcpy(m_out, lineBreak.data(), lineBreak.size());
            m_out += lineBreak.size();
            m_column = 0;
        }
    }

    char* m_out;
    int m_column = 0;
};

// Both parentheses, one byte per entry, one more for each "ø", the breaks.
constexpr std::size_t maxSymbolTextBytes =
    2 + 3 * basePopulation + (basePopulation / symbolsPerRow) * lineBreak.size();

std::string buildSymbolText(const Layout& layout) {
    // Not filled first: only the part written is copied into the string.
    std::array<char, maxSymbolTextBytes> buffer;
    SymbolTextWriter writer(buffer.data());
    writer.text("(");
    if (layout.falseNegatives == 0) {
        writer.entries(truePositiveRow, layout.truePositives - 1);
        if (layout.truePositives > 0) {
            writer.entry(withoutBlank(truePositiveEntry));
        }
    } else {
        writer.entries(truePositiveRow, layout.truePositives);
        writer.entries(falseNegativeRow, layout.falseNegatives - 1);
        writer.entry(withoutBlank(falseNegativeEntry));
    }
    writer.text(")");
    writer.entries(falsePositiveRow, layout.falsePositives);
    writer.entries(trueNegativeRow, layout.trueNegatives);
    std::string symbols(buffer.data(), writer.finish());
    if (layout.withCondition == 0) {
        // An empty group (prevalence below .0005, only reachable through the
        // API) shows as "()" before entry 1. With no closing entry to drop a
        // blank from, the last entry of row 1 drops it instead, so the text
        // keeps its 2,041 characters and row 1 its width for any group size.
        symbols.erase(symbols.find(lineBreak) - 1, 1);
    }
    return symbols;
}

std::string ratioCaptionOf(const Layout& layout) {
    const std::string positives = formatCount(layout.truePositives);
    const std::string falsePositives = formatCount(layout.falsePositives);
    std::string caption;
    caption.reserve(2 * positives.size() + falsePositives.size() + 12);
    caption.append(positives)
        .append(" \xC3\xB7 (") // U+00F7 division sign
        .append(positives)
        .append(" + ")
        .append(falsePositives)
        .append(")");
    return caption;
}

} // namespace

SymbolTable buildSymbolTable(const NaturalFrequencies& counts) {
    const Layout layout = layoutOf(counts);
    SymbolTable table;
    int number = 1;
    for (; number <= layout.truePositives; ++number) {
        table.setEntry(number, truePositiveEntry);
    }
    for (; number <= layout.withCondition; ++number) {
        table.setEntry(number, falseNegativeEntry);
    }
    for (; number <= layout.withCondition + layout.falsePositives; ++number) {
        table.setEntry(number, falsePositiveEntry);
    }
    for (; number <= basePopulation; ++number) {
        table.setEntry(number, trueNegativeEntry);
    }
    // The entry that closes the group goes without its blank; with an empty
    // group, the last entry of row 1 does (see buildSymbolText).
    const int closing = layout.withCondition > 0 ? layout.withCondition : symbolsPerRow;
    table.setEntry(closing, withoutBlank(table.entry(closing)));
    return table;
}

double positivePredictiveValue(const NaturalFrequencies& counts) {
    // 0 / 0 gives NaN on purpose: formatProportion shows it as "n/a".
    const double truePositives = counts.truePositives;
    return truePositives / (truePositives + counts.falsePositives);
}

FrequencyDisplay buildFrequencyDisplay(const NaturalFrequencies& counts) {
    const Layout layout = layoutOf(counts);
    NaturalFrequencies shown;
    shown.truePositives = layout.truePositives;
    shown.falsePositives = layout.falsePositives;

    FrequencyDisplay display;
    display.symbolText = buildSymbolText(layout);
    // Starts right after "(" and spans two characters per case but the
    // closing one; a line break inside the group takes the place of one more
    // entry. An empty group or a lone closing entry has nothing to stress.
    display.emphasisStart = 1;
    display.emphasisLength = layout.withCondition > 0 ? 2 * layout.withCondition - 2 : 0;
    display.predictiveValueText = formatProportion(positivePredictiveValue(shown));
    display.ratioCaption = ratioCaptionOf(layout);
    return display;
}

} // namespace tallyglass
