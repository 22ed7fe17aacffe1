#include "engine/PrevalenceSeries.h"

#include "engine/ExactPredictiveValues.h"

#include <array>

namespace tallyglass {

namespace {

// 10^(k / 20) x 10 for k = 0..19, rounded to whole numbers: the two
// significant digits of each step within a decade.
constexpr std::array<int, seriesStepsPerDecade> stepDigits = {
    10, 11, 13, 14, 16, 18, 20, 22, 25, 28, 32, 35, 40, 45, 50, 56, 63, 71, 79, 89};

// The decades' ten-thousandths: .001 is 10 of 10,000, .01 10 of 1,000.
constexpr std::array<int, 3> decadeDivisors = {10000, 1000, 100};

PrevalencePoint pointAt(int numerator, int denominator, double sensitivity, double specificity) {
    PrevalencePoint point;
    // Both are exact, so the quotient is the double nearest the decimal, the
    // value the same text typed into a field gives.
    point.prevalence = static_cast<double>(numerator) / denominator;
    const ProportionInputs inputs{point.prevalence, sensitivity, specificity};
    point.positivePredictiveValue = exactPositivePredictiveValue(inputs);
    point.negativePredictiveValue = exactNegativePredictiveValue(inputs);
    std::string digits = std::to_string(numerator);
    // Leading zeros after the point, then the digits without trailing zeros.
    const std::string zeros(std::to_string(denominator).size() - 1 - digits.size(), '0');
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
    }
    point.prevalenceText = "." + zeros + digits;
    return point;
}

} // namespace

std::vector<PrevalencePoint> predictiveValuesAcrossPrevalence(double sensitivity,
                                                              double specificity) {
    std::vector<PrevalencePoint> points;
    points.reserve(decadeDivisors.size() * stepDigits.size() + 1);
    for (const int divisor : decadeDivisors) {
        for (const int digits : stepDigits) {
            points.push_back(pointAt(digits, divisor, sensitivity, specificity));
        }
    }
    points.push_back(pointAt(999, 1000, sensitivity, specificity));
    return points;
}

} // namespace tallyglass
