#include "web/WebAnalysis.h"

#include "engine/ExactPredictiveValues.h"
#include "engine/FrequencyCounts.h"
#include "engine/LikelihoodRatios.h"
#include "engine/NumberFormat.h"
#include "engine/PostTestTable.h"
#include "engine/PredictiveValues.h"
#include "engine/PrevalenceSeries.h"
#include "engine/SecondTest.h"
#include "engine/WebInputCheck.h"

#include <algorithm>
#include <variant>

namespace tallyglass::web {

namespace {

// Probabilities as typed: the entered ones and their products have at most
// eight decimals.
constexpr int probabilityDecimals = 8;

WebCounts countTexts(const NaturalFrequencies& counts) {
    return {formatCount(counts.withCondition),  formatCount(counts.truePositives),
            formatCount(counts.falseNegatives), formatCount(counts.withoutCondition),
            formatCount(counts.trueNegatives),  formatCount(counts.falsePositives)};
}

std::string exactText(double value) {
    return formatProportion(value, exactValueDecimals);
}

// The exact value differs visibly from the counted one.
bool differs(double exact, const std::string& countedText) {
    return formatProportion(exact) != countedText;
}

std::string oddsText(double odds) {
    return formatProportion(odds, exactValueDecimals);
}

WebPostTestRow rowTexts(const PostTestRow& row) {
    WebPostTestRow texts;
    texts.preTestProbabilityText =
        formatProportionUpTo(row.preTestProbability, probabilityDecimals);
    texts.preTestOddsText = oddsText(row.preTestOdds);
    texts.positivePostTestOddsText = oddsText(row.positivePostTestOdds);
    texts.positivePredictiveValueText = exactText(row.positivePredictiveValue);
    texts.negativePostTestOddsText = oddsText(row.negativePostTestOdds);
    texts.negativePredictiveValueText = exactText(row.negativePredictiveValue);
    texts.entered = row.entered;
    return texts;
}

WebPrevalencePoint pointTexts(const PrevalencePoint& point) {
    return {point.prevalence,
            point.positivePredictiveValue,
            point.negativePredictiveValue,
            point.prevalenceText,
            exactText(point.positivePredictiveValue),
            exactText(point.negativePredictiveValue)};
}

} // namespace

int populationOf(int chosen) {
    return std::find(populationSizes.begin(), populationSizes.end(), chosen) !=
                   populationSizes.end()
               ? chosen
               : populationSizes.front();
}

WebAnalysis analyse(std::string_view prevalence, std::string_view sensitivity,
                    std::string_view specificity, int population) {
    WebAnalysis analysis;
    const auto checked = checkWebInputs(prevalence, sensitivity, specificity);
    if (const auto* refusal = std::get_if<ValidationFailure>(&checked)) {
        analysis.field = static_cast<int>(refusal->field);
        return analysis;
    }
    const auto& inputs = std::get<ProportionInputs>(checked);
    analysis.accepted = true;
    analysis.population = populationOf(population);
    analysis.populationText = formatCount(analysis.population);
    const NaturalFrequencies counts = computeFrequencies(inputs, analysis.population);
    analysis.counts = countTexts(counts);

    PredictiveValueTexts positive = positivePredictiveValueTexts(counts);
    PredictiveValueTexts negative = negativePredictiveValueTexts(counts);
    const double exactPositive = exactPositivePredictiveValue(inputs);
    const double exactNegative = exactNegativePredictiveValue(inputs);
    analysis.exactPositiveValueText = exactText(exactPositive);
    analysis.exactNegativeValueText = exactText(exactNegative);
    analysis.exactPositiveDiffers = differs(exactPositive, positive.valueText);
    analysis.exactNegativeDiffers = differs(exactNegative, negative.valueText);
    analysis.positiveValueText = std::move(positive.valueText);
    analysis.positiveRatioCaption = std::move(positive.ratioCaption);
    analysis.negativeValueText = std::move(negative.valueText);
    analysis.negativeRatioCaption = std::move(negative.ratioCaption);

    const LikelihoodRatios ratios = likelihoodRatios(inputs.sensitivity, inputs.specificity);
    analysis.positiveLikelihoodRatioText =
        formatProportion(ratios.positive, likelihoodRatioDecimals);
    analysis.negativeLikelihoodRatioText =
        formatProportion(ratios.negative, likelihoodRatioDecimals);
    for (const PostTestRow& row : postTestTable(inputs)) {
        analysis.postTestTable.push_back(rowTexts(row));
    }
    for (const PrevalencePoint& point :
         predictiveValuesAcrossPrevalence(inputs.sensitivity, inputs.specificity)) {
        analysis.prevalenceSeries.push_back(pointTexts(point));
    }
    return analysis;
}

WebSecondTest retest(std::string_view prevalence, std::string_view sensitivity,
                     std::string_view specificity, int population,
                     std::string_view secondSensitivity, std::string_view secondSpecificity) {
    WebSecondTest result;
    const auto first = checkWebInputs(prevalence, sensitivity, specificity);
    if (const auto* refusal = std::get_if<ValidationFailure>(&first)) {
        result.field = static_cast<int>(refusal->field);
        return result;
    }
    const auto second = checkSecondTestInputs(secondSensitivity, secondSpecificity);
    if (const auto* refusal = std::get_if<ValidationFailure>(&second)) {
        result.field = static_cast<int>(refusal->field);
        return result;
    }
    const auto& inputs = std::get<ProportionInputs>(first);
    const SecondTestResult retested =
        applySecondTest(inputs, computeFrequencies(inputs, populationOf(population)),
                        std::get<SecondTestInputs>(second));
    result.accepted = true;
    result.retested = countTexts(retested.retested);
    result.positiveValueText = retested.positiveTexts.valueText;
    result.positiveRatioCaption = retested.positiveTexts.ratioCaption;
    result.exactPositiveValueText = exactText(retested.exactPositivePredictiveValue);
    result.exactPositiveDiffers =
        differs(retested.exactPositivePredictiveValue, result.positiveValueText);
    result.seriesSensitivityText =
        formatProportionUpTo(retested.seriesSensitivity, probabilityDecimals);
    result.seriesSpecificityText =
        formatProportionUpTo(retested.seriesSpecificity, probabilityDecimals);
    return result;
}

} // namespace tallyglass::web
