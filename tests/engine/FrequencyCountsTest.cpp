#include "engine/FrequencyCounts.h"
#include "engine/DisplayBuilder.h"
#include "engine/InputCheck.h"

#include "DisplayChecks.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace tallyglass {
namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

struct CountsCase {
    const char* prevalence;
    const char* sensitivity;
    const char* specificity;
    NaturalFrequencies expected;
};

void PrintTo(const CountsCase& c, std::ostream* os) {
    *os << c.prevalence << " / " << c.sensitivity << " / " << c.specificity;
}

class ComputeFrequenciesTest : public ::testing::TestWithParam<CountsCase> {};

TEST_P(ComputeFrequenciesTest, GivesTheCountsAmongAThousand) {
    const CountsCase& c = GetParam();
    const auto checked = checkInputs(c.prevalence, c.sensitivity, c.specificity);
    ASSERT_TRUE(std::holds_alternative<ProportionInputs>(checked));
    const NaturalFrequencies counts = computeFrequencies(std::get<ProportionInputs>(checked));
    const NaturalFrequencies& e = c.expected;
    EXPECT_EQ(counts.withCondition, e.withCondition);
    EXPECT_EQ(counts.truePositives, e.truePositives);
    EXPECT_EQ(counts.falseNegatives, e.falseNegatives);
    EXPECT_EQ(counts.withoutCondition, e.withoutCondition);
    EXPECT_EQ(counts.trueNegatives, e.trueNegatives);
    EXPECT_EQ(counts.falsePositives, e.falsePositives);
}

// Fields: n, TP, FN, without, TN, FP.
INSTANTIATE_TEST_SUITE_P(Examples, ComputeFrequenciesTest,
                         ::testing::Values(
                             // 10.05 -> 10 and 896.35 -> 896.
                             CountsCase{".015", ".67", ".91", {15, 10, 5, 985, 896, 89}},
                             // 900.9 -> 901.
                             CountsCase{".01", ".90", ".91", {10, 9, 1, 990, 901, 89}},
                             CountsCase{".001", ".4", ".9", {1, 0, 1, 999, 899, 100}},
                             CountsCase{".9", ".5", ".996", {900, 450, 450, 100, 100, 0}},
                             CountsCase{".999", ".5", ".5", {999, 500, 499, 1, 1, 0}},
                             // Ties decided upwards: 8.5, 0.5, 499.5, and 14.5 from 25 x .58.
                             CountsCase{".01", ".85", ".5", {10, 9, 1, 990, 495, 495}},
                             CountsCase{".5", ".001", ".999", {500, 1, 499, 500, 500, 0}},
                             CountsCase{".025", ".58", ".5", {25, 15, 10, 975, 488, 487}},
                             // The rounded n is what the sensitivity applies to: .0125 gives 13.
                             CountsCase{".0125", ".5", ".5", {13, 7, 6, 987, 494, 493}}));

class HostileProportionsTest : public ::testing::TestWithParam<ProportionInputs> {};

TEST_P(HostileProportionsTest, KeepEveryCountInRangeAndTheGroupsWhole) {
    const NaturalFrequencies counts = computeFrequencies(GetParam());
    ASSERT_TRUE(test::countsAreConsistent(counts));
    EXPECT_TRUE(test::displayShows(buildFrequencyDisplay(counts), counts));
}

INSTANTIATE_TEST_SUITE_P(
    OutsideZeroToOne, HostileProportionsTest,
    ::testing::Values(ProportionInputs{-0.5, -0.5, -0.5}, ProportionInputs{1.5, 1.5, 1.5},
                      ProportionInputs{nan, nan, nan}, ProportionInputs{infinity, -infinity, nan},
                      ProportionInputs{-infinity, infinity, infinity},
                      ProportionInputs{1e308, -1e308, 1e-320}, ProportionInputs{0, 0, 0},
                      ProportionInputs{1, 1, 1}, ProportionInputs{0.0004999, 2, -2},
                      ProportionInputs{0.9999999999999999, 0.9999999999999999, 5e-324}));

TEST(ComputeFrequencies, ClampsProportionsOutsideZeroToOne) {
    const NaturalFrequencies above = computeFrequencies({1.5, 7, 7});
    EXPECT_EQ(above.withCondition, 1000);
    EXPECT_EQ(above.truePositives, 1000);

    const NaturalFrequencies below = computeFrequencies({-0.5, -1, -1});
    EXPECT_EQ(below.withCondition, 0);
    EXPECT_EQ(below.trueNegatives, 0);
    EXPECT_EQ(below.falsePositives, 1000);

    const NaturalFrequencies notANumber = computeFrequencies({0.5, nan, nan});
    EXPECT_EQ(notANumber.truePositives, 0);
    EXPECT_EQ(notANumber.trueNegatives, 0);
}

// TP depends on (prevalence, sensitivity) only and TN on (prevalence,
// specificity) only, so the smallest TP + FP over all admissible texts is the
// smallest TP plus the smallest FP, each found by one sweep per prevalence.
// Why it is never 0: TP = 0 needs n x .001 < .5, so n < 500; FP = 0 needs
// (1000 - n) x .001 <= .5, so n >= 500; at n = 500, TP is at least 1 (0.5 up).
TEST(ComputeFrequencies, AdmissibleTextsNeverLeaveThePredictiveValueUndefined) {
    std::vector<double> proportions;
    for (int k = 1; k < 1000; ++k) {
        const std::string text = "." + std::to_string(1000 + k).substr(1);
        const auto checked = checkInputs(text, text, text);
        ASSERT_TRUE(std::holds_alternative<ProportionInputs>(checked)) << text;
        proportions.push_back(std::get<ProportionInputs>(checked).prevalence);
    }
    for (const double prevalence : proportions) {
        int fewestTruePositives = 1000;
        int fewestFalsePositives = 1000;
        for (const double proportion : proportions) {
            const NaturalFrequencies counts =
                computeFrequencies({prevalence, proportion, proportion});
            fewestTruePositives = std::min(fewestTruePositives, counts.truePositives);
            fewestFalsePositives = std::min(fewestFalsePositives, counts.falsePositives);
        }
        ASSERT_GT(fewestTruePositives + fewestFalsePositives, 0) << "prevalence " << prevalence;
    }
}

} // namespace
} // namespace tallyglass
