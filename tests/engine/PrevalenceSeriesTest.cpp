#include "engine/PrevalenceSeries.h"
#include "engine/ExactPredictiveValues.h"
#include "engine/NumberFormat.h"
#include "engine/WebInputCheck.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace tallyglass {
namespace {

TEST(PredictiveValuesAcrossPrevalence, StepEvenlyOnALogarithmicAxisFromOneThousandthToNearlyOne) {
    const std::vector<PrevalencePoint> points = predictiveValuesAcrossPrevalence(0.9, 0.91);
    ASSERT_EQ(points.size(), 61u);
    EXPECT_EQ(points.front().prevalenceText, ".001");
    EXPECT_EQ(points.back().prevalenceText, ".999");
    for (std::size_t k = 0; k + 1 < points.size(); ++k) {
        // 10^(-3 + k / 20) to two significant digits.
        const double step = std::pow(10.0, -3.0 + static_cast<double>(k) / 20);
        const double scale = std::pow(10.0, std::floor(std::log10(step)) - 1);
        EXPECT_NEAR(points[k].prevalence, std::round(step / scale) * scale, 1e-15) << k;
        EXPECT_LT(points[k].prevalence, points[k + 1].prevalence);
    }
}

TEST(PredictiveValuesAcrossPrevalence, NameEachPointByATextTheFieldsTakeForTheSameValue) {
    for (const PrevalencePoint& point : predictiveValuesAcrossPrevalence(0.9, 0.91)) {
        const auto checked = checkWebInputs(point.prevalenceText, ".9", ".91");
        ASSERT_TRUE(std::holds_alternative<ProportionInputs>(checked)) << point.prevalenceText;
        EXPECT_EQ(std::get<ProportionInputs>(checked).prevalence, point.prevalence)
            << point.prevalenceText;
        EXPECT_NE(point.prevalenceText.back(), '0') << point.prevalenceText;
    }
}

TEST(PredictiveValuesAcrossPrevalence, PassThroughTheReferenceValues) {
    // Sensitivity .90, specificity .91, as in the table of exact values.
    const std::map<std::string, std::pair<std::string, std::string>> expected = {
        {".001", {".0099", ".9999"}},
        {".01", {".0917", ".9989"}},
        {".1", {".5263", ".9879"}},
        {".5", {".9091", ".9010"}},
        // .8991 / (.8991 + .00009) and .00091 / (.00091 + .0999).
        {".999", {".9999", ".0090"}}};
    std::size_t found = 0;
    for (const PrevalencePoint& point : predictiveValuesAcrossPrevalence(0.9, 0.91)) {
        const auto entry = expected.find(point.prevalenceText);
        if (entry == expected.end()) {
            continue;
        }
        ++found;
        EXPECT_EQ(formatProportion(point.positivePredictiveValue, exactValueDecimals),
                  entry->second.first)
            << entry->first;
        EXPECT_EQ(formatProportion(point.negativePredictiveValue, exactValueDecimals),
                  entry->second.second)
            << entry->first;
    }
    EXPECT_EQ(found, expected.size());
}

} // namespace
} // namespace tallyglass
