#include "engine/ExactPredictiveValues.h"

#include "engine/NumberFormat.h"

namespace tallyglass {

double exactPositivePredictiveValue(const ProportionInputs& inputs) {
    const double truePositive = inputs.prevalence * inputs.sensitivity;
    const double falsePositive = (1.0 - inputs.prevalence) * (1.0 - inputs.specificity);
    return truePositive / (truePositive + falsePositive);
}

double exactNegativePredictiveValue(const ProportionInputs& inputs) {
    const double trueNegative = (1.0 - inputs.prevalence) * inputs.specificity;
    const double falseNegative = inputs.prevalence * (1.0 - inputs.sensitivity);
    return trueNegative / (trueNegative + falseNegative);
}

std::string exactValueText(double value) {
    return formatProportion(value, exactValueDecimals);
}

bool exactValueDiffers(double value, const std::string& countedText) {
    return formatProportion(value) != countedText;
}

} // namespace tallyglass
