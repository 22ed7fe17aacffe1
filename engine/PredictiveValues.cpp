#include "engine/PredictiveValues.h"

#include "engine/DisplayBuilder.h"
#include "engine/NumberFormat.h"
#include "engine/RatioCaption.h"

namespace tallyglass {

double negativePredictiveValue(const NaturalFrequencies& counts) {
    // 0 / 0 gives NaN on purpose, as for the positive value: "n/a".
    const double trueNegatives = counts.trueNegatives;
    return trueNegatives / (trueNegatives + counts.falseNegatives);
}

PredictiveValueTexts positivePredictiveValueTexts(const NaturalFrequencies& counts) {
    return {formatProportion(positivePredictiveValue(counts)),
            ratioCaption(counts.truePositives, counts.falsePositives)};
}

PredictiveValueTexts negativePredictiveValueTexts(const NaturalFrequencies& counts) {
    return {formatProportion(negativePredictiveValue(counts)),
            ratioCaption(counts.trueNegatives, counts.falseNegatives)};
}

} // namespace tallyglass
