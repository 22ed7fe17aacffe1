#pragma once

#include <string>
#include <vector>

namespace tallyglass {

// One point of the predictive values across prevalence.
struct PrevalencePoint {
    double prevalence = 0.0;
    // The prevalence as the fields take it (".0011"): every point is a value
    // a user can type, so the page can name it exactly.
    std::string prevalenceText;
    double positivePredictiveValue = 0.0;
    double negativePredictiveValue = 0.0;
};

// Steps per tenfold rise of the prevalence.
inline constexpr int seriesStepsPerDecade = 20;

// The exact predictive values of a test over prevalence from .001 to .999, for
// a logarithmic prevalence axis: 20 evenly spaced steps of log10 per decade,
// each rounded to two significant digits (.001, .0011, .0013, ... .89),
// then .999, so 61 points in rising order.
std::vector<PrevalencePoint> predictiveValuesAcrossPrevalence(double sensitivity,
                                                              double specificity);

} // namespace tallyglass
