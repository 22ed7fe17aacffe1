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

// Grouped with commas whatever the locale, so screen readers say "1,000"
// as they do for the desktop program.
std::string grouped(int count) {
    std::string digits = formatCount(count);
    const std::size_t firstDigit = count < 0 ? 1 : 0;
    for (std::size_t at = digits.size(); at > firstDigit + 3;) {
        at -= 3;
        digits.insert(at, 1, ',');
    }
    return digits;
}

// The sentence the desktop calculator gives screen readers with its result.
std::string describeFrequencies(const NaturalFrequencies& counts) {
    return grouped(counts.withCondition) + " of " + grouped(basePopulation) +
           " cases have the condition: " + grouped(counts.truePositives) + " test positive, " +
           grouped(counts.falseNegatives) + " test negative; of " +
           grouped(counts.withoutCondition) + " without it, " + grouped(counts.falsePositives) +
           " test positive";
}

} // namespace

WebCalculation calculate(std::string_view prevalence, std::string_view sensitivity,
                         std::string_view specificity) {
    WebCalculation result;
    const auto checked = checkInputs(prevalence, sensitivity, specificity);
    if (const auto* refusal = std::get_if<ValidationFailure>(&checked)) {
        result.field = static_cast<int>(refusal->field);
        result.message = refusal->message;
        return result;
    }
    const NaturalFrequencies counts = computeFrequencies(std::get<ProportionInputs>(checked));
    FrequencyDisplay display = buildFrequencyDisplay(counts);
    result.accepted = true;
    result.symbolText = std::move(display.symbolText);
    result.emphasisStart = display.emphasisStart;
    result.emphasisLength = display.emphasisLength;
    result.announcement = "Positive predictive value " + display.predictiveValueText + ", " +
                          display.ratioCaption + ". " + describeFrequencies(counts) + ".";
    result.predictiveValueText = std::move(display.predictiveValueText);
    result.ratioCaption = std::move(display.ratioCaption);
    return result;
}

} // namespace tallyglass::web
