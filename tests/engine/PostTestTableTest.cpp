#include "engine/PostTestTable.h"
#include "engine/ExactPredictiveValues.h"
#include "engine/LikelihoodRatios.h"
#include "engine/NumberFormat.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tallyglass {
namespace {

constexpr double closeTo = 1e-12;

// Sensitivity .90 and specificity .91 across prevalence; the values by hand
// in exact fractions, e.g. .0009 / (.0009 + .999 x .09) = .009911.
struct PrevalenceRow {
    double prevalence;
    const char* positive;
    const char* negative;
    // Exact fractions: odds p / (1 - p), times LR+ = 10 and LR- = 10 / 91.
    double preTestOdds;
    double positiveOdds;
    double negativeOdds;
};

void PrintTo(const PrevalenceRow& row, std::ostream* os) {
    *os << row.prevalence;
}

class ExactValuesAcrossPrevalenceTest : public ::testing::TestWithParam<PrevalenceRow> {};

TEST_P(ExactValuesAcrossPrevalenceTest, GiveTheBayesValues) {
    const PrevalenceRow& row = GetParam();
    const ProportionInputs inputs{row.prevalence, 0.90, 0.91};
    EXPECT_EQ(formatProportion(exactPositivePredictiveValue(inputs), exactValueDecimals),
              row.positive);
    EXPECT_EQ(formatProportion(exactNegativePredictiveValue(inputs), exactValueDecimals),
              row.negative);
    const std::vector<PostTestRow> table = postTestTable(inputs);
    ASSERT_EQ(table.size(), tablePreTestProbabilities.size());
    int entered = 0;
    for (const PostTestRow& tableRow : table) {
        if (!tableRow.entered) {
            continue;
        }
        ++entered;
        EXPECT_EQ(tableRow.preTestProbability, row.prevalence);
        EXPECT_EQ(formatProportion(tableRow.positivePredictiveValue, exactValueDecimals),
                  row.positive);
        EXPECT_EQ(formatProportion(tableRow.negativePredictiveValue, exactValueDecimals),
                  row.negative);
        EXPECT_NEAR(tableRow.preTestOdds, row.preTestOdds, closeTo);
        EXPECT_NEAR(tableRow.positivePostTestOdds, row.positiveOdds, closeTo);
        EXPECT_NEAR(tableRow.negativePostTestOdds, row.negativeOdds, closeTo);
        // The odds say the same as Bayes' rule.
        EXPECT_NEAR(probabilityOf(tableRow.positivePostTestOdds), tableRow.positivePredictiveValue,
                    closeTo);
        EXPECT_NEAR(1.0 - probabilityOf(tableRow.negativePostTestOdds),
                    tableRow.negativePredictiveValue, closeTo);
    }
    EXPECT_EQ(entered, 1);
}

INSTANTIATE_TEST_SUITE_P(
    SensitivityNinetySpecificityNinetyOne, ExactValuesAcrossPrevalenceTest,
    ::testing::Values(PrevalenceRow{0.001, ".0099", ".9999", 1.0 / 999, 10.0 / 999, 10.0 / 90909},
                      PrevalenceRow{0.01, ".0917", ".9989", 1.0 / 99, 10.0 / 99, 10.0 / 9009},
                      PrevalenceRow{0.1, ".5263", ".9879", 1.0 / 9, 10.0 / 9, 10.0 / 819},
                      PrevalenceRow{0.5, ".9091", ".9010", 1.0, 10.0, 10.0 / 91}));

TEST(LikelihoodRatios, AreSensitivityOverFalsePositiveRateAndMissOverSpecificity) {
    const LikelihoodRatios ratios = likelihoodRatios(0.90, 0.91);
    EXPECT_NEAR(ratios.positive, 10.0, closeTo);
    EXPECT_NEAR(ratios.negative, 10.0 / 91, closeTo);
    // BMJ lateral flow: .67 / .0005 = 1,340; .33 / .9995.
    const LikelihoodRatios lateralFlow = likelihoodRatios(0.67, 0.9995);
    EXPECT_NEAR(lateralFlow.positive, 1340.0, 1e-8);
    EXPECT_NEAR(lateralFlow.negative, 0.33 / 0.9995, closeTo);
}

TEST(PostTestTable, RunsThroughTheSevenProbabilitiesAndAddsAnEnteredOneInItsPlace) {
    const std::vector<PostTestRow> listed = postTestTable({0.2, 0.9, 0.91});
    std::vector<double> probabilities;
    for (const PostTestRow& row : listed) {
        probabilities.push_back(row.preTestProbability);
        EXPECT_EQ(row.entered, row.preTestProbability == 0.2);
    }
    EXPECT_EQ(probabilities, (std::vector<double>{0.001, 0.01, 0.05, 0.1, 0.2, 0.5, 0.9}));

    const std::vector<PostTestRow> added = postTestTable({0.015, 0.67, 0.91});
    probabilities.clear();
    for (const PostTestRow& row : added) {
        probabilities.push_back(row.preTestProbability);
        EXPECT_EQ(row.entered, row.preTestProbability == 0.015);
    }
    EXPECT_EQ(probabilities, (std::vector<double>{0.001, 0.01, 0.015, 0.05, 0.1, 0.2, 0.5, 0.9}));
    // The worked example's exact value: .01005 / (.01005 + .985 x .09) = .1018.
    EXPECT_EQ(formatProportion(added[2].positivePredictiveValue, exactValueDecimals), ".1018");

    const std::vector<PostTestRow> last = postTestTable({0.95, 0.67, 0.91});
    ASSERT_EQ(last.size(), 8u);
    EXPECT_TRUE(last.back().entered);
    EXPECT_EQ(last.back().preTestProbability, 0.95);
}

} // namespace
} // namespace tallyglass
