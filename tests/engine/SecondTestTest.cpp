#include "engine/SecondTest.h"
#include "engine/FrequencyCounts.h"
#include "engine/NumberFormat.h"
#include "engine/WebInputCheck.h"

#include <gtest/gtest.h>

#include <string>

namespace tallyglass {
namespace {

struct SecondTestRow {
    const char* source;
    int population;
    const char* prevalence;
    const char* sensitivity;
    const char* specificity;
    const char* secondSensitivity;
    const char* secondSpecificity;
    // The re-tested: n (first TP), TP, FN, without (first FP), TN, FP.
    NaturalFrequencies retested;
    const char* value;
    const char* ratio;
    const char* exactValue;
    double seriesSensitivity;
    double seriesSpecificity;
};

void PrintTo(const SecondTestRow& row, std::ostream* os) {
    *os << row.source;
}

class SecondTestRowTest : public ::testing::TestWithParam<SecondTestRow> {};

TEST_P(SecondTestRowTest, RetestsThePositivesOfTheFirst) {
    const SecondTestRow& row = GetParam();
    const auto first = checkWebInputs(row.prevalence, row.sensitivity, row.specificity);
    const auto second = checkSecondTestInputs(row.secondSensitivity, row.secondSpecificity);
    ASSERT_TRUE(std::holds_alternative<ProportionInputs>(first));
    ASSERT_TRUE(std::holds_alternative<SecondTestInputs>(second));
    const ProportionInputs& inputs = std::get<ProportionInputs>(first);
    const SecondTestResult result = applySecondTest(
        inputs, computeFrequencies(inputs, row.population), std::get<SecondTestInputs>(second));
    EXPECT_EQ(result.retested.withCondition, row.retested.withCondition);
    EXPECT_EQ(result.retested.truePositives, row.retested.truePositives);
    EXPECT_EQ(result.retested.falseNegatives, row.retested.falseNegatives);
    EXPECT_EQ(result.retested.withoutCondition, row.retested.withoutCondition);
    EXPECT_EQ(result.retested.trueNegatives, row.retested.trueNegatives);
    EXPECT_EQ(result.retested.falsePositives, row.retested.falsePositives);
    EXPECT_EQ(result.positiveTexts.valueText, row.value);
    EXPECT_EQ(result.positiveTexts.ratioCaption, row.ratio);
    EXPECT_EQ(formatProportion(result.exactPositivePredictiveValue, 4), row.exactValue);
    EXPECT_NEAR(result.seriesSensitivity, row.seriesSensitivity, 1e-15);
    EXPECT_NEAR(result.seriesSpecificity, row.seriesSpecificity, 1e-15);
}

// Worked out in exact fractions; series sensitivity se1 x se2, specificity
// 1 - (1 - sp1)(1 - sp2).
INSTANTIATE_TEST_SUITE_P(
    Published, SecondTestRowTest,
    ::testing::Values(
        // Sudlow et al. 2020: .008 after one positive (40 of 5,037), about
        // .865 after two; 4,997 x .999 = 4,992.003.
        SecondTestRow{"Sudlow repeat",
                      100000,
                      ".0005",
                      ".80",
                      ".95",
                      ".80",
                      ".999",
                      {40, 32, 8, 4997, 4992, 5},
                      ".865",
                      "32 \xC3\xB7 (32 + 5)",
                      ".8649",
                      0.64,
                      0.99995},
        // Epitools' series example: .72 and .9995; among 1,000 at .04,
        // 36 x .8 = 28.8 and all 10 false positives turn negative.
        SecondTestRow{"Epitools series",
                      1000,
                      ".04",
                      ".9",
                      ".99",
                      ".8",
                      ".95",
                      {36, 29, 7, 10, 10, 0},
                      "1.000",
                      "29 \xC3\xB7 (29 + 0)",
                      ".9836",
                      0.72,
                      0.9995},
        // The worked example tested twice: 10 x .67 = 6.7 and 89 x .91 = 80.99.
        SecondTestRow{"worked example twice",
                      1000,
                      ".015",
                      ".67",
                      ".91",
                      ".67",
                      ".91",
                      {10, 7, 3, 89, 81, 8},
                      ".467",
                      "7 \xC3\xB7 (7 + 8)",
                      ".4577",
                      0.4489,
                      0.9919},
        // One true positive, which the second test misses, and no false
        // positive: no positive is left, 0 / 0.
        SecondTestRow{"no positive left",
                      1000,
                      ".001",
                      ".999",
                      ".9999",
                      ".4",
                      ".5",
                      {1, 0, 1, 0, 0, 0},
                      "n/a",
                      "0 \xC3\xB7 (0 + 0)",
                      ".8889",
                      0.3996,
                      0.99995}));

} // namespace
} // namespace tallyglass
