#include "engine/DisplayBuilder.h"
#include "engine/FrequencyCounts.h"
#include "engine/InputCheck.h"

#include "DisplayChecks.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tallyglass {
namespace {

using test::repeated;

const std::string plus = "+ ";
const std::string minus = "- ";
const std::string slashed = std::string(test::slashedO) + " ";
const std::string ring = "o ";

NaturalFrequencies countsFor(const char* prevalence, const char* sensitivity,
                             const char* specificity) {
    const auto checked = checkInputs(prevalence, sensitivity, specificity);
    if (!std::holds_alternative<ProportionInputs>(checked)) {
        ADD_FAILURE() << "refused field "
                      << static_cast<int>(std::get<ValidationFailure>(checked).field);
        return {};
    }
    return computeFrequencies(std::get<ProportionInputs>(checked));
}

std::vector<std::string> rowsOf(std::initializer_list<std::string> first, int restCount,
                                const std::string& rest) {
    std::vector<std::string> rows(first);
    rows.insert(rows.end(), static_cast<std::size_t>(restCount), rest);
    return rows;
}

TEST(BuildFrequencyDisplay, FirstExampleRowByRow) {
    const NaturalFrequencies counts = countsFor(".015", ".67", ".91");
    const FrequencyDisplay display = buildFrequencyDisplay(counts);

    const std::vector<std::string> expected =
        rowsOf({"(" + repeated(plus, 10) + repeated(minus, 4) + "-)" + repeated(slashed, 35),
                repeated(slashed, 50), repeated(slashed, 4) + repeated(ring, 46)},
               17, repeated(ring, 50));
    EXPECT_EQ(test::splitRows(display.symbolText), expected);
    EXPECT_EQ(display.symbolText.substr(display.symbolText.size() - 2), "\r\n");
    EXPECT_EQ(display.emphasisStart, 1);
    EXPECT_EQ(display.emphasisLength, 28);
    EXPECT_EQ(display.predictiveValueText, ".101");
    EXPECT_EQ(display.ratioCaption, "10 \xC3\xB7 (10 + 89)");
}

TEST(BuildFrequencyDisplay, SecondExampleRowByRow) {
    const NaturalFrequencies counts = countsFor(".01", ".90", ".91");
    const FrequencyDisplay display = buildFrequencyDisplay(counts);

    const std::vector<std::string> expected =
        rowsOf({"(" + repeated(plus, 9) + "-)" + repeated(slashed, 40),
                repeated(slashed, 49) + repeated(ring, 1)},
               18, repeated(ring, 50));
    EXPECT_EQ(test::splitRows(display.symbolText), expected);
    EXPECT_EQ(display.emphasisStart, 1);
    EXPECT_EQ(display.emphasisLength, 18);
    EXPECT_EQ(display.predictiveValueText, ".092");
    EXPECT_EQ(display.ratioCaption, "9 \xC3\xB7 (9 + 89)");
}

// Where the group ends decides the layout; each case names the rows that
// show it (1-based) and what the bold range covers.
struct GroupEdgeCase {
    const char* label;
    ProportionInputs inputs;
    std::map<int, std::string> rows;
    std::optional<std::string> emphasised;
    const char* predictiveValue = nullptr;
};

void PrintTo(const GroupEdgeCase& c, std::ostream* os) {
    *os << c.label;
}

class GroupEdgeTest : public ::testing::TestWithParam<GroupEdgeCase> {};

TEST_P(GroupEdgeTest, LaysTheGroupOut) {
    const GroupEdgeCase& c = GetParam();
    const NaturalFrequencies counts = computeFrequencies(c.inputs);
    const FrequencyDisplay display = buildFrequencyDisplay(counts);
    ASSERT_TRUE(test::displayShows(display, counts));

    const std::vector<std::string> rows = test::splitRows(display.symbolText);
    ASSERT_EQ(rows.size(), 20u);
    for (const auto& [row, text] : c.rows) {
        EXPECT_EQ(rows[static_cast<std::size_t>(row - 1)], text) << "row " << row;
    }
    // The group holds no "ø", so characters and bytes agree up to ")".
    if (c.emphasised) {
        EXPECT_EQ(display.symbolText.substr(static_cast<std::size_t>(display.emphasisStart),
                                            static_cast<std::size_t>(display.emphasisLength)),
                  *c.emphasised);
    }
    if (c.predictiveValue) {
        EXPECT_EQ(display.predictiveValueText, c.predictiveValue);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, GroupEdgeTest,
    ::testing::Values(
        GroupEdgeCase{"n 1, no true positive",
                      {.001, .4, .9},
                      {{1, "(-)" + repeated(slashed, 49)}},
                      "",
                      ".000"},
        GroupEdgeCase{"n 10, no false negative",
                      {.01, .96, .91},
                      {{1, "(" + repeated(plus, 9) + "+)" + repeated(slashed, 40)}},
                      repeated(plus, 9),
                      ".101"},
        GroupEdgeCase{
            "n 50, group fills row 1",
            {.05, .9, .9},
            {{1, "(" + repeated(plus, 45) + repeated(minus, 4) + "-)"}, {2, repeated(slashed, 50)}},
            repeated(plus, 45) + repeated(minus, 4)},
        GroupEdgeCase{
            "n 51, closing entry opens row 2",
            {.051, .9, .9},
            {{1, "(" + repeated(plus, 46) + repeated(minus, 4)}, {2, "-)" + repeated(slashed, 49)}},
            repeated(plus, 46) + repeated(minus, 4)},
        GroupEdgeCase{
            "n 100, the break inside the group counts",
            {.1, .9, .9},
            {{1, "(" + repeated(plus, 50)}, {2, repeated(plus, 40) + repeated(minus, 9) + "-)"}},
            repeated(plus, 50) + "\r\n" + repeated(plus, 40) + repeated(minus, 8)},
        GroupEdgeCase{"n 300, no true positive over several rows",
                      {.3, .001, .5},
                      {{1, "(" + repeated(minus, 50)}, {6, repeated(minus, 49) + "-)"}},
                      repeated(minus, 50) + "\r\n" + repeated(minus, 50) + "\r\n" +
                          repeated(minus, 50) + "\r\n" + repeated(minus, 50) + "\r\n" +
                          repeated(minus, 50) + "\r\n" + repeated(minus, 44),
                      ".000"},
        GroupEdgeCase{"n 900, no false positive",
                      {.9, .5, .996},
                      {{18, repeated(minus, 49) + "-)"}, {19, repeated(ring, 50)}},
                      std::nullopt,
                      "1.000"},
        GroupEdgeCase{"n 999, one case left",
                      {.999, .5, .5},
                      {{10, repeated(plus, 50)}, {20, repeated(minus, 48) + "-)" + ring}},
                      std::nullopt,
                      "1.000"},
        GroupEdgeCase{"n 1000 through the API",
                      {1.0, .5, .5},
                      {{20, repeated(minus, 49) + "-)"}},
                      std::nullopt,
                      "1.000"}));

// The group's range holds exactly what the parentheses enclose, row breaks
// (one character each, as a text box counts CR LF) included.
TEST(BuildFrequencyDisplay, GroupRangeIsWhatTheParenthesesHold) {
    // {prevalence, cases with the condition, characters between "(" and ")"}
    struct Case {
        double prevalence;
        int withCondition;
        int length;
    };
    for (const Case& c :
         {Case{.0001, 0, 0}, Case{.001, 1, 1}, Case{.015, 15, 29}, Case{.05, 50, 99},
          Case{.051, 51, 102}, Case{.1, 100, 200}, Case{.999, 999, 2016}, Case{1.0, 1000, 2018}}) {
        const NaturalFrequencies counts = computeFrequencies({c.prevalence, .67, .91});
        ASSERT_EQ(counts.withCondition, c.withCondition);
        const FrequencyDisplay display = buildFrequencyDisplay(counts);
        std::string shown = display.symbolText;
        for (std::size_t at = shown.find("\r\n"); at != std::string::npos;
             at = shown.find("\r\n", at + 1)) {
            shown.replace(at, 2, "\n");
        }
        const std::size_t opening = shown.find('(');
        const std::size_t closing = shown.find(')');
        EXPECT_EQ(display.groupStart, 1) << c.withCondition;
        EXPECT_EQ(display.groupLength, c.length) << c.withCondition;
        EXPECT_EQ(static_cast<std::size_t>(display.groupStart), opening + 1) << c.withCondition;
        EXPECT_EQ(static_cast<std::size_t>(display.groupLength), closing - opening - 1)
            << c.withCondition;
    }
}

TEST(BuildFrequencyDisplay, NoConditionCaseGivesAnEmptyGroupAtTheStart) {
    // Prevalence below .0005, only possible through the API.
    const NaturalFrequencies counts = computeFrequencies({0.0001, 0.5, 0.5});
    ASSERT_EQ(counts.withCondition, 0);
    const FrequencyDisplay display = buildFrequencyDisplay(counts);

    EXPECT_EQ(test::countCharacters(display.symbolText), 2041);
    EXPECT_EQ(display.symbolText.substr(0, 2), "()");
    EXPECT_EQ(display.emphasisLength, 0);
    const std::vector<std::string> rows = test::splitRows(display.symbolText);
    ASSERT_EQ(rows.size(), 20u);
    EXPECT_EQ(rows[0], "()" + repeated(slashed, 49) + std::string(test::slashedO));
    EXPECT_EQ(rows[10], repeated(ring, 50));
    EXPECT_TRUE(test::displayShows(display, counts));
    EXPECT_EQ(display.ratioCaption, "0 \xC3\xB7 (0 + 500)");
}

TEST(BuildFrequencyDisplay, ZeroOverZeroShowsNotAvailable) {
    const NaturalFrequencies noPositives{
        .withCondition = 5, .falseNegatives = 5, .withoutCondition = 995, .trueNegatives = 995};
    const NaturalFrequencies noCases = computeFrequencies({0.0001, 0.5, 1.0});
    for (const NaturalFrequencies& counts : {noPositives, noCases}) {
        const FrequencyDisplay display = buildFrequencyDisplay(counts);
        EXPECT_EQ(display.predictiveValueText, "n/a");
        EXPECT_EQ(display.ratioCaption, "0 \xC3\xB7 (0 + 0)");
        EXPECT_TRUE(test::displayShows(display, counts));
    }
}

class HostileCountsTest : public ::testing::TestWithParam<NaturalFrequencies> {};

TEST_P(HostileCountsTest, StillGiveAWellFormedDisplay) {
    const SymbolTable table = buildSymbolTable(GetParam());
    for (int number = 1; number <= 1000; ++number) {
        const std::string_view entry = table.entry(number);
        ASSERT_TRUE(entry == "+ " || entry == "- " || entry == slashed || entry == "o " ||
                    entry == "+" || entry == "-" || entry == test::slashedO || entry == "o")
            << number;
    }
    test::ShownCounts shown;
    EXPECT_TRUE(test::displayIsWellFormed(buildFrequencyDisplay(GetParam()), shown));
}

INSTANTIATE_TEST_SUITE_P(
    ThroughTheApi, HostileCountsTest,
    ::testing::Values(
        NaturalFrequencies{-5, -5, -5, -5, -5, -5},
        NaturalFrequencies{INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX},
        NaturalFrequencies{INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN},
        NaturalFrequencies{10, 2000, 5, 0, 0, 7}, NaturalFrequencies{10, 5, 2000, 0, 0, 7},
        NaturalFrequencies{10, 5, 5, 0, 0, 2000}, NaturalFrequencies{10, -3, 13, 990, 0, 990},
        NaturalFrequencies{0, 0, 0, 0, 0, 0}, NaturalFrequencies{1000, 1000, 0, 0, 0, 0}));

// The symbol text is the table's entries put together: "(" before the first,
// ")" after the closing one, a line break after every 50th.
std::string textFromTable(const SymbolTable& table, int withCondition) {
    std::string text;
    int inRow = 0;
    for (int number = 1; number <= 1000; ++number) {
        ++inRow;
        if (number == 1) {
            text += withCondition == 0 ? "()" : "(";
        }
        text += table.entry(number);
        if (number == withCondition) {
            text += ")";
        }
        if (inRow == 50) {
            text += "\r\n";
            inRow = 0;
        }
    }
    return text;
}

TEST(BuildSymbolTable, AgreesWithTheSymbolText) {
    for (int n = 0; n <= 1000; n += 7) {
        for (const int positives : {0, n / 3, n}) {
            const int falsePositives = (1000 - n) * 2 / 5;
            const NaturalFrequencies counts{
                n, positives, n - positives, 1000 - n, 1000 - n - falsePositives, falsePositives};
            const std::string fromTable = textFromTable(buildSymbolTable(counts), n);
            ASSERT_EQ(buildFrequencyDisplay(counts).symbolText, fromTable)
                << "n " << n << ", TP " << positives;
        }
    }
}

TEST(BuildSymbolTable, OnlyTheClosingEntryLacksItsBlank) {
    const SymbolTable table = buildSymbolTable(countsFor(".015", ".67", ".91"));
    EXPECT_EQ(table.entry(1), "+ ");
    EXPECT_EQ(table.entry(10), "+ ");
    EXPECT_EQ(table.entry(11), "- ");
    EXPECT_EQ(table.entry(14), "- ");
    EXPECT_EQ(table.entry(15), "-");
    EXPECT_EQ(table.entry(16), slashed);
    EXPECT_EQ(table.entry(104), slashed);
    EXPECT_EQ(table.entry(105), "o ");
    EXPECT_EQ(table.entry(1000), "o ");
}

} // namespace
} // namespace tallyglass
