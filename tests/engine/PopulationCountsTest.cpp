#include "engine/ExactPredictiveValues.h"
#include "engine/FrequencyCounts.h"
#include "engine/NumberFormat.h"
#include "engine/PredictiveValues.h"
#include "engine/WebInputCheck.h"

#include "DisplayChecks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

namespace tallyglass {
namespace {

ProportionInputs accepted(const char* prevalence, const char* sensitivity,
                          const char* specificity) {
    const auto checked = checkWebInputs(prevalence, sensitivity, specificity);
    EXPECT_TRUE(std::holds_alternative<ProportionInputs>(checked))
        << prevalence << " / " << sensitivity << " / " << specificity << " refused";
    return std::holds_alternative<ProportionInputs>(checked) ? std::get<ProportionInputs>(checked)
                                                             : ProportionInputs{};
}

// Expected values worked out by hand in exact fractions, rounded half up.
struct ReferenceRow {
    const char* source;
    int population;
    const char* prevalence;
    const char* sensitivity;
    const char* specificity;
    // n, TP, FN, without, TN, FP
    NaturalFrequencies counts;
    const char* positiveValue;
    const char* positiveRatio;
    const char* negativeValue;
    const char* negativeRatio;
    const char* exactPositive;
    const char* exactNegative;
};

void PrintTo(const ReferenceRow& row, std::ostream* os) {
    *os << row.source;
}

class ReferenceRowTest : public ::testing::TestWithParam<ReferenceRow> {};

TEST_P(ReferenceRowTest, GivesTheCountsBothPredictiveValuesAndTheExactOnes) {
    const ReferenceRow& row = GetParam();
    const ProportionInputs inputs = accepted(row.prevalence, row.sensitivity, row.specificity);
    const NaturalFrequencies counts = computeFrequencies(inputs, row.population);
    EXPECT_EQ(counts.withCondition, row.counts.withCondition);
    EXPECT_EQ(counts.truePositives, row.counts.truePositives);
    EXPECT_EQ(counts.falseNegatives, row.counts.falseNegatives);
    EXPECT_EQ(counts.withoutCondition, row.counts.withoutCondition);
    EXPECT_EQ(counts.trueNegatives, row.counts.trueNegatives);
    EXPECT_EQ(counts.falsePositives, row.counts.falsePositives);
    const PredictiveValueTexts positive = positivePredictiveValueTexts(counts);
    EXPECT_EQ(positive.valueText, row.positiveValue);
    EXPECT_EQ(positive.ratioCaption, row.positiveRatio);
    const PredictiveValueTexts negative = negativePredictiveValueTexts(counts);
    EXPECT_EQ(negative.valueText, row.negativeValue);
    EXPECT_EQ(negative.ratioCaption, row.negativeRatio);
    EXPECT_EQ(formatProportion(exactPositivePredictiveValue(inputs), exactValueDecimals),
              row.exactPositive);
    EXPECT_EQ(formatProportion(exactNegativePredictiveValue(inputs), exactValueDecimals),
              row.exactNegative);
}

INSTANTIATE_TEST_SUITE_P(
    Published, ReferenceRowTest,
    ::testing::Values(
        // riskyr's example.
        ReferenceRow{"riskyr",
                     1000,
                     ".04",
                     ".80",
                     ".95",
                     {40, 32, 8, 960, 912, 48},
                     ".400",
                     "32 \xC3\xB7 (32 + 48)",
                     ".991",
                     "912 \xC3\xB7 (912 + 8)",
                     ".4000",
                     ".9913"},
        // The BMJ's lateral flow calculator (2021): 99,900 x .9995 = 99,850.05.
        ReferenceRow{"BMJ lateral flow",
                     100000,
                     ".001",
                     ".67",
                     ".9995",
                     {100, 67, 33, 99900, 99850, 50},
                     ".573",
                     "67 \xC3\xB7 (67 + 50)",
                     "1.000",
                     "99850 \xC3\xB7 (99850 + 33)",
                     ".5729",
                     ".9997"},
        // Sudlow et al. 2020, first test: 99,950 x .95 = 94,952.5 rounds up.
        ReferenceRow{"Sudlow first test",
                     100000,
                     ".0005",
                     ".80",
                     ".95",
                     {50, 40, 10, 99950, 94953, 4997},
                     ".008",
                     "40 \xC3\xB7 (40 + 4997)",
                     "1.000",
                     "94953 \xC3\xB7 (94953 + 10)",
                     ".0079",
                     ".9999"},
        // The designed worked example, then the same at the larger populations,
        // where 150 x .67 = 100.5 and 9,850 x .91 = 8,963.5 are ties.
        ReferenceRow{"worked example",
                     1000,
                     ".015",
                     ".67",
                     ".91",
                     {15, 10, 5, 985, 896, 89},
                     ".101",
                     "10 \xC3\xB7 (10 + 89)",
                     ".994",
                     "896 \xC3\xB7 (896 + 5)",
                     ".1018",
                     ".9945"},
        ReferenceRow{"worked example, 10,000",
                     10000,
                     ".015",
                     ".67",
                     ".91",
                     {150, 101, 49, 9850, 8964, 886},
                     ".102",
                     "101 \xC3\xB7 (101 + 886)",
                     ".995",
                     "8964 \xC3\xB7 (8964 + 49)",
                     ".1018",
                     ".9945"},
        ReferenceRow{"worked example, 100,000",
                     100000,
                     ".015",
                     ".67",
                     ".91",
                     {1500, 1005, 495, 98500, 89635, 8865},
                     ".102",
                     "1005 \xC3\xB7 (1005 + 8865)",
                     ".995",
                     "89635 \xC3\xB7 (89635 + 495)",
                     ".1018",
                     ".9945"},
        // n = 1, its one case a tie that rounds to a true positive.
        ReferenceRow{"n = 1",
                     10000,
                     ".0001",
                     ".5",
                     ".5",
                     {1, 1, 0, 9999, 5000, 4999},
                     ".000",
                     "1 \xC3\xB7 (1 + 4999)",
                     "1.000",
                     "5000 \xC3\xB7 (5000 + 0)",
                     ".0001",
                     ".9999"},
        // No positive result at all, reachable with a fourth decimal: the
        // positive value is 0 / 0, though the exact one is .8.
        ReferenceRow{"PPV 0 / 0",
                     1000,
                     ".001",
                     ".4",
                     ".9999",
                     {1, 0, 1, 999, 999, 0},
                     "n/a",
                     "0 \xC3\xB7 (0 + 0)",
                     ".999",
                     "999 \xC3\xB7 (999 + 1)",
                     ".8002",
                     ".9994"},
        // No negative result at all: the negative value is 0 / 0.
        ReferenceRow{"NPV 0 / 0",
                     1000,
                     ".999",
                     ".9995",
                     ".4",
                     {999, 999, 0, 1, 0, 1},
                     ".999",
                     "999 \xC3\xB7 (999 + 1)",
                     "n/a",
                     "0 \xC3\xB7 (0 + 0)",
                     ".9994",
                     ".4447"},
        // Empty false-negative and false-positive cells.
        ReferenceRow{"empty cells",
                     1000,
                     ".001",
                     ".999",
                     ".9999",
                     {1, 1, 0, 999, 999, 0},
                     "1.000",
                     "1 \xC3\xB7 (1 + 0)",
                     "1.000",
                     "999 \xC3\xB7 (999 + 0)",
                     ".9091",
                     "1.0000"},
        // Empty true-positive cell.
        ReferenceRow{"no true positive",
                     100000,
                     ".0005",
                     ".0001",
                     ".9999",
                     {50, 0, 50, 99950, 99940, 10},
                     ".000",
                     "0 \xC3\xB7 (0 + 10)",
                     ".999",
                     "99940 \xC3\xB7 (99940 + 50)",
                     ".0005",
                     ".9995"}));

// Nearest whole number of cases x tenThousandths / 10,000, halves up.
std::int64_t roundedShare(std::int64_t cases, std::int64_t tenThousandths) {
    return (cases * tenThousandths + 5000) / 10000;
}

std::string fieldText(int tenThousandths) {
    return "." + std::to_string(10000 + tenThousandths).substr(1);
}

// With four decimals every product is a whole number of ten-thousandths, so
// the counts follow in integers alone, at every population.
TEST(ComputeFrequencies, MatchesIntegerArithmeticForFourDecimalsAtEveryPopulation) {
    std::mt19937 random(20261214);
    std::uniform_int_distribution<int> tenThousandths(1, 9999);
    int failures = 0;
    for (const int population : populationSizes) {
        for (int i = 0; i < 100000; ++i) {
            const int p = tenThousandths(random);
            const int se = tenThousandths(random);
            const int sp = tenThousandths(random);
            const ProportionInputs inputs =
                accepted(fieldText(p).c_str(), fieldText(se).c_str(), fieldText(sp).c_str());
            const NaturalFrequencies counts = computeFrequencies(inputs, population);
            const std::int64_t n = roundedShare(population, p);
            const std::int64_t tp = roundedShare(n, se);
            const std::int64_t tn = roundedShare(population - n, sp);
            if ((counts.withCondition != n || counts.truePositives != tp ||
                 counts.trueNegatives != tn || counts.withoutCondition != population - n ||
                 counts.falseNegatives != n - tp || counts.falsePositives != population - n - tn) &&
                ++failures <= 10) {
                ADD_FAILURE() << population << ": " << fieldText(p) << " / " << fieldText(se)
                              << " / " << fieldText(sp);
            }
            // Both values as the integers round them.
            if (negativePredictiveValueTexts(counts).valueText !=
                    test::exactProportionText(counts.trueNegatives, counts.falseNegatives) ||
                positivePredictiveValueTexts(counts).valueText !=
                    test::exactProportionText(counts.truePositives, counts.falsePositives)) {
                ADD_FAILURE() << "predictive value of " << population << ": " << fieldText(p)
                              << " / " << fieldText(se) << " / " << fieldText(sp);
                ++failures;
            }
        }
    }
    EXPECT_EQ(failures, 0);
}

// The exact value is worth showing where its three decimals read differently.
TEST(ExactValueDiffers, WhereTheThreeDecimalTextsDiffer) {
    // The worked example: .1018 beside 10 / 99.
    EXPECT_TRUE(exactValueDiffers(0.10182370820668693, ".101"));
    // riskyr: exactly .4 both ways; BMJ: .5729 and 67 / 117 both read .573.
    EXPECT_FALSE(exactValueDiffers(0.4, ".400"));
    EXPECT_FALSE(exactValueDiffers(0.572894399315947, ".573"));
    // No positive result: n/a beside .8002.
    EXPECT_TRUE(exactValueDiffers(0.8001600320064013, "n/a"));
    EXPECT_EQ(exactValueText(0.572894399315947), ".5729");
}

TEST(ComputeFrequencies, KeepsAPopulationOutsideTheLargestWithinIt) {
    const ProportionInputs inputs{0.5, 0.5, 0.5};
    const NaturalFrequencies above = computeFrequencies(inputs, 2000000000);
    EXPECT_EQ(above.withCondition + above.withoutCondition, 100000);
    const NaturalFrequencies below = computeFrequencies(inputs, -7);
    EXPECT_EQ(below.withCondition, 0);
    EXPECT_EQ(below.withoutCondition, 0);
    EXPECT_EQ(below.truePositives + below.trueNegatives, 0);
}

} // namespace
} // namespace tallyglass
