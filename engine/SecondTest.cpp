#include "engine/SecondTest.h"

#include "engine/ExactPredictiveValues.h"
#include "engine/FrequencyCounts.h"

namespace tallyglass {

SecondTestResult applySecondTest(const ProportionInputs& first,
                                 const NaturalFrequencies& firstCounts,
                                 const SecondTestInputs& second) {
    SecondTestResult result;
    result.retested = testOutcomes(firstCounts.truePositives, firstCounts.falsePositives,
                                   second.sensitivity, second.specificity);
    result.positiveTexts = positivePredictiveValueTexts(result.retested);
    result.seriesSensitivity = first.sensitivity * second.sensitivity;
    result.seriesSpecificity = 1.0 - (1.0 - first.specificity) * (1.0 - second.specificity);
    result.exactPositivePredictiveValue = exactPositivePredictiveValue(
        {first.prevalence, result.seriesSensitivity, result.seriesSpecificity});
    return result;
}

} // namespace tallyglass
