#include "web/WebCalculation.h"

#include "engine/Constants.h"
#include "engine/DisplayBuilder.h"
#include "engine/FrequencyCounts.h"
#include "engine/InputCheck.h"
#include "engine/NumberFormat.h"

#include <utility>
#include <variant>

namespace tallyglass::web {

namespace {

std::string spokenCounts(const NaturalFrequencies& counts) {
    std::string spoken;
    for (const int count :
         {counts.withCondition, basePopulation, counts.truePositives, counts.falseNegatives,
          counts.withoutCondition, counts.falsePositives}) {
        spoken += spoken.empty() ? "" : " ";
        spoken += formatCount(count);
    }
    return spoken;
}

} // namespace

std::string caseSymbols() {
    std::string symbols;
    for (const std::string_view symbol : tallyglass::caseSymbols) {
        symbols += symbols.empty() ? "" : " ";
        symbols += symbol;
    }
    return symbols;
}

WebCalculation calculate(std::string_view prevalence, std::string_view sensitivity,
                         std::string_view specificity) {
    WebCalculation result;
    const auto checked = checkInputs(prevalence, sensitivity, specificity);
    if (const auto* refusal = std::get_if<ValidationFailure>(&checked)) {
        result.field = static_cast<int>(refusal->field);
        return result;
    }
    const NaturalFrequencies counts = computeFrequencies(std::get<ProportionInputs>(checked));
    FrequencyDisplay display = buildFrequencyDisplay(counts);
    result.accepted = true;
    result.symbolText = std::move(display.symbolText);
    result.emphasisStart = display.emphasisStart;
    result.emphasisLength = display.emphasisLength;
    result.groupStart = display.groupStart;
    result.groupLength = display.groupLength;
    result.spokenCounts = spokenCounts(counts);
    result.predictiveValueText = std::move(display.predictiveValueText);
    result.ratioCaption = std::move(display.ratioCaption);
    return result;
}

} // namespace tallyglass::web
