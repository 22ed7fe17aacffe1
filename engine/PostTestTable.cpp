#include "engine/PostTestTable.h"

#include "engine/ExactPredictiveValues.h"
#include "engine/LikelihoodRatios.h"

#include <algorithm>

namespace tallyglass {

namespace {

PostTestRow rowFor(double preTestProbability, const ProportionInputs& inputs,
                   const LikelihoodRatios& ratios) {
    const ProportionInputs atProbability{preTestProbability, inputs.sensitivity,
                                         inputs.specificity};
    PostTestRow row;
    row.preTestProbability = preTestProbability;
    row.preTestOdds = oddsOf(preTestProbability);
    row.positivePostTestOdds = row.preTestOdds * ratios.positive;
    row.positivePredictiveValue = exactPositivePredictiveValue(atProbability);
    row.negativePostTestOdds = row.preTestOdds * ratios.negative;
    row.negativePredictiveValue = exactNegativePredictiveValue(atProbability);
    row.entered = preTestProbability == inputs.prevalence;
    return row;
}

} // namespace

std::vector<PostTestRow> postTestTable(const ProportionInputs& inputs) {
    const LikelihoodRatios ratios = likelihoodRatios(inputs.sensitivity, inputs.specificity);
    std::vector<double> probabilities(tablePreTestProbabilities.begin(),
                                      tablePreTestProbabilities.end());
    const auto place =
        std::lower_bound(probabilities.begin(), probabilities.end(), inputs.prevalence);
    if (place == probabilities.end() || *place != inputs.prevalence) {
        probabilities.insert(place, inputs.prevalence);
    }
    std::vector<PostTestRow> rows;
    rows.reserve(probabilities.size());
    for (const double probability : probabilities) {
        rows.push_back(rowFor(probability, inputs, ratios));
    }
    return rows;
}

} // namespace tallyglass
