#include "engine/PredictiveValues.h"
#include "engine/DisplayBuilder.h"
#include "engine/FrequencyCounts.h"
#include "engine/RatioCaption.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tallyglass {
namespace {

// The calculator's own value and caption, and the texts of both values, come
// from the same counts the same way, for every prevalence of the fields.
TEST(PositivePredictiveValueTexts, AreTheDisplaysTexts) {
    int failures = 0;
    for (int prevalence = 1; prevalence < 1000; ++prevalence) {
        for (int proportion = 1; proportion < 1000; proportion += 7) {
            const NaturalFrequencies counts = computeFrequencies(
                {prevalence / 1000.0, proportion / 1000.0, (1000 - proportion) / 1000.0});
            const FrequencyDisplay display = buildFrequencyDisplay(counts);
            const PredictiveValueTexts texts = positivePredictiveValueTexts(counts);
            if ((texts.valueText != display.predictiveValueText ||
                 texts.ratioCaption != display.ratioCaption) &&
                ++failures <= 10) {
                ADD_FAILURE() << prevalence << " / " << proportion << ": " << texts.valueText << " "
                              << texts.ratioCaption << " against " << display.predictiveValueText
                              << " " << display.ratioCaption;
            }
        }
    }
    EXPECT_EQ(failures, 0);
}

struct NegativeCase {
    int trueNegatives;
    int falseNegatives;
    const char* value;
    const char* caption;
};

class NegativePredictiveValueTest : public ::testing::TestWithParam<NegativeCase> {};

TEST_P(NegativePredictiveValueTest, IsTrueNegativesAmongAllNegatives) {
    const NegativeCase& c = GetParam();
    // The positive side is set to counts that would give other texts.
    const NaturalFrequencies counts{.truePositives = 3,
                                    .falseNegatives = c.falseNegatives,
                                    .trueNegatives = c.trueNegatives,
                                    .falsePositives = 4};
    const PredictiveValueTexts texts = negativePredictiveValueTexts(counts);
    EXPECT_EQ(texts.valueText, c.value);
    EXPECT_EQ(texts.ratioCaption, c.caption);
}

INSTANTIATE_TEST_SUITE_P(Counts, NegativePredictiveValueTest,
                         ::testing::Values(NegativeCase{896, 5, ".994", "896 \xC3\xB7 (896 + 5)"},
                                           NegativeCase{901, 1, ".999", "901 \xC3\xB7 (901 + 1)"},
                                           // 1,999 / 2,000 = .9995 exactly: half up.
                                           NegativeCase{1999, 1, "1.000",
                                                        "1999 \xC3\xB7 (1999 + 1)"},
                                           NegativeCase{0, 7, ".000", "0 \xC3\xB7 (0 + 7)"},
                                           NegativeCase{7, 0, "1.000", "7 \xC3\xB7 (7 + 0)"},
                                           NegativeCase{0, 0, "n/a", "0 \xC3\xB7 (0 + 0)"},
                                           NegativeCase{1, 15, ".063", "1 \xC3\xB7 (1 + 15)"}));

TEST(NegativePredictiveValue, IsNotANumberForNoNegativeResult) {
    EXPECT_TRUE(std::isnan(negativePredictiveValue({})));
    EXPECT_EQ(negativePredictiveValue({.falseNegatives = 1, .trueNegatives = 3}), 0.75);
}

TEST(RatioCaption, WritesBothCountsWithoutGrouping) {
    EXPECT_EQ(ratioCaption(99850, 33), "99850 \xC3\xB7 (99850 + 33)");
    EXPECT_EQ(ratioCaption(0, 100000), "0 \xC3\xB7 (0 + 100000)");
}

} // namespace
} // namespace tallyglass
