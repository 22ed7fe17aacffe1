#include "engine/FrequencyCounts.h"

#include "engine/Constants.h"
#include "engine/NumberFormat.h"

#include <algorithm>
#include <cmath>

namespace tallyglass {

namespace {

// Accepted inputs pass unchanged; anything else the API lets through is
// pulled into 0..1 (NaN counts as 0) so every product stays within 0..cases.
double clampProportion(double value) {
    if (!(value > 0.0)) {
        return 0.0;
    }
    return value < 1.0 ? value : 1.0;
}

// Rounded share of cases; the clamp makes the result lie within 0..cases.
int shareOf(int cases, double proportion) {
    return static_cast<int>(roundToWhole(cases * clampProportion(proportion)));
}

} // namespace

NaturalFrequencies computeFrequencies(const ProportionInputs& inputs) {
    return computeFrequencies(inputs, basePopulation);
}

NaturalFrequencies computeFrequencies(const ProportionInputs& inputs, int population) {
    const int cases = std::clamp(population, 0, populationSizes.back());
    const int withCondition = shareOf(cases, inputs.prevalence);
    return testOutcomes(withCondition, cases - withCondition, inputs.sensitivity,
                        inputs.specificity);
}

NaturalFrequencies testOutcomes(int withCondition, int withoutCondition, double sensitivity,
                                double specificity) {
    NaturalFrequencies counts;
    counts.withCondition = std::max(withCondition, 0);
    counts.truePositives = shareOf(counts.withCondition, sensitivity);
    counts.withoutCondition = std::max(withoutCondition, 0);
    counts.trueNegatives = shareOf(counts.withoutCondition, specificity);
    counts.falseNegatives = counts.withCondition - counts.truePositives;
    counts.falsePositives = counts.withoutCondition - counts.trueNegatives;
    return counts;
}

} // namespace tallyglass
