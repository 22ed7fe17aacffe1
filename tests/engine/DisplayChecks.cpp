#include "DisplayChecks.h"

#include <array>

namespace tallyglass::test {

std::string repeated(std::string_view piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) {
        text.append(piece);
    }
    return text;
}

std::vector<std::string> splitRows(std::string_view text) {
    std::vector<std::string> rows;
    while (!text.empty()) {
        const auto end = text.find("\r\n");
        if (end == std::string_view::npos) {
            rows.emplace_back(text);
            break;
        }
        rows.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 2);
    }
    return rows;
}

int countCharacters(std::string_view text) {
    int characters = 0;
    for (const char c : text) {
        characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }
    return characters;
}

std::string exactProportionText(int truePositives, int falsePositives) {
    const long long all = truePositives + falsePositives;
    if (all == 0) {
        return "n/a";
    }
    // round(1000 * tp / all) with halves going up, in integers.
    const long long thousandths = (2000LL * truePositives + all) / (2 * all);
    if (thousandths == 1000) {
        return "1.000";
    }
    std::string text = ".000";
    text[1] = static_cast<char>('0' + thousandths / 100);
    text[2] = static_cast<char>('0' + thousandths / 10 % 10);
    text[3] = static_cast<char>('0' + thousandths % 10);
    return text;
}

::testing::AssertionResult countsAreConsistent(const NaturalFrequencies& c) {
    const std::array<int, 6> all = {c.withCondition,    c.truePositives, c.falseNegatives,
                                    c.withoutCondition, c.trueNegatives, c.falsePositives};
    for (const int count : all) {
        if (count < 0 || count > 1000) {
            return ::testing::AssertionFailure() << "count " << count << " outside 0..1000";
        }
    }
    if (c.withCondition + c.withoutCondition != 1000 ||
        c.truePositives + c.falseNegatives != c.withCondition ||
        c.trueNegatives + c.falsePositives != c.withoutCondition) {
        return ::testing::AssertionFailure()
               << "groups do not add up: n " << c.withCondition << ", TP " << c.truePositives
               << ", FN " << c.falseNegatives << ", without " << c.withoutCondition << ", TN "
               << c.trueNegatives << ", FP " << c.falsePositives;
    }
    return ::testing::AssertionSuccess();
}

namespace {

// Reads a symbol text entry by entry; fails at the first byte out of place.
// Kept to plain locals: the sweep reads some 750,000 texts.
::testing::AssertionResult readSymbolText(std::string_view text, ShownCounts& shown,
                                          int& closingParenthesis) {
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    const char* p = begin;
    int characters = 0;
    auto take = [&](char c) {
        if (p != end && *p == c) {
            ++p;
            ++characters;
            return true;
        }
        return false;
    };
    // 0 "+", 1 "-", 2 "ø", 3 "o", or -1.
    auto takeSymbol = [&]() {
        if (p == end) {
            return -1;
        }
        switch (*p) {
        case '+':
            ++p;
            ++characters;
            return 0;
        case '-':
            ++p;
            ++characters;
            return 1;
        case 'o':
            ++p;
            ++characters;
            return 3;
        default:
            if (end - p >= 2 && std::string_view(p, 2) == slashedO) {
                p += 2;
                ++characters;
                return 2;
            }
            return -1;
        }
    };
    auto failure = [&]() {
        return ::testing::AssertionFailure() << "at byte " << (p - begin) << ": ";
    };

    if (!take('(')) {
        return failure() << "the text does not open with \"(\"";
    }
    bool groupOpen = true;
    bool emptyGroup = false;
    if (take(')')) {
        groupOpen = false;
        emptyGroup = true;
        closingParenthesis = 1;
    }
    std::array<int, 4> perKind{};
    static const std::array<std::string, 4> wholeEntry = {"+ ", "- ", std::string(slashedO) + " ",
                                                          "o "};
    int previousKind = 0;
    int number = 0;
    for (int row = 1; row <= 20; ++row) {
        int column = 0;
        while (column < 50) {
            ++column;
            ++number;
            const int kind = takeSymbol();
            if (kind < 0) {
                return failure() << "no symbol for entry " << number;
            }
            if (kind < previousKind) {
                return failure() << "entries out of order at entry " << number;
            }
            previousKind = kind;
            if ((kind <= 1) != groupOpen) {
                return failure() << "entry " << number << (groupOpen ? " inside" : " outside")
                                 << " the group has the wrong symbol";
            }
            ++perKind[static_cast<std::size_t>(kind)];
            if (groupOpen && take(')')) {
                groupOpen = false;
                closingParenthesis = characters - 1;
            } else if (!(emptyGroup && number == 50) && !take(' ')) {
                return failure() << "no blank after entry " << number;
            }
            // Shortcut through a run of the same whole entry; it stops at the
            // closing entry, which has no blank, and where the kind changes.
            const std::string& whole = wholeEntry[static_cast<std::size_t>(kind)];
            while (column < 50 && (kind <= 1) == groupOpen && !(emptyGroup && number + 1 == 50) &&
                   static_cast<std::size_t>(end - p) >= whole.size() && p[0] == whole[0] &&
                   p[1] == whole[1] && (whole.size() == 2 || p[2] == whole[2])) {
                p += whole.size();
                characters += 2;
                ++column;
                ++number;
                ++perKind[static_cast<std::size_t>(kind)];
            }
        }
        if (!take('\r') || !take('\n')) {
            return failure() << "row " << row << " does not end after 50 entries";
        }
    }
    if (groupOpen) {
        return failure() << "the group is never closed";
    }
    if (p != end) {
        return failure() << "text goes on after 20 rows";
    }
    if (characters != 2041) {
        return failure() << "text has " << characters << " characters, not 2041";
    }
    shown = {perKind[0], perKind[1], perKind[2], perKind[3]};
    return ::testing::AssertionSuccess();
}

} // namespace

::testing::AssertionResult displayIsWellFormed(const FrequencyDisplay& display,
                                               ShownCounts& shown) {
    int closingParenthesis = 0;
    if (auto result = readSymbolText(display.symbolText, shown, closingParenthesis); !result) {
        return result;
    }
    const int group = shown.truePositives + shown.falseNegatives;
    const int expectedLength = group > 0 ? 2 * group - 2 : 0;
    if (display.emphasisStart != 1 || display.emphasisLength != expectedLength) {
        return ::testing::AssertionFailure()
               << "bold range " << display.emphasisStart << "+" << display.emphasisLength
               << " for a group of " << group << ", expected 1+" << expectedLength;
    }
    if (display.emphasisStart + display.emphasisLength > closingParenthesis) {
        return ::testing::AssertionFailure() << "bold range runs past \")\"";
    }
    const std::string proportion = exactProportionText(shown.truePositives, shown.falsePositives);
    if (display.predictiveValueText != proportion) {
        return ::testing::AssertionFailure() << "predictive value \"" << display.predictiveValueText
                                             << "\", expected \"" << proportion << "\"";
    }
    const std::string positives = std::to_string(shown.truePositives);
    const std::string caption = positives + " " + std::string(divisionSign) + " (" + positives +
                                " + " + std::to_string(shown.falsePositives) + ")";
    if (display.ratioCaption != caption) {
        return ::testing::AssertionFailure()
               << "caption \"" << display.ratioCaption << "\", expected \"" << caption << "\"";
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult displayShows(const FrequencyDisplay& display,
                                        const NaturalFrequencies& counts) {
    ShownCounts shown;
    if (auto result = displayIsWellFormed(display, shown); !result) {
        return result;
    }
    if (shown.truePositives != counts.truePositives ||
        shown.falseNegatives != counts.falseNegatives ||
        shown.falsePositives != counts.falsePositives ||
        shown.trueNegatives != counts.trueNegatives) {
        return ::testing::AssertionFailure()
               << "symbols show TP " << shown.truePositives << ", FN " << shown.falseNegatives
               << ", FP " << shown.falsePositives << ", TN " << shown.trueNegatives
               << "; counts are " << counts.truePositives << ", " << counts.falseNegatives << ", "
               << counts.falsePositives << ", " << counts.trueNegatives;
    }
    return ::testing::AssertionSuccess();
}

} // namespace tallyglass::test
