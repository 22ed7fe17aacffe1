#include "engine/WebInputCheck.h"

#include "engine/InputCheck.h"

#include <algorithm>
#include <array>

namespace tallyglass {

namespace {

constexpr bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

bool webFieldAdmits(std::string_view text) {
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view decimals =
        point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    return std::all_of(whole.begin(), whole.end(), isDigit) &&
           std::all_of(decimals.begin(), decimals.end(), isDigit) &&
           decimals.size() <= static_cast<std::size_t>(webFieldDecimals);
}

std::variant<ProportionInputs, ValidationFailure> checkWebInputs(std::string_view prevalence,
                                                                 std::string_view sensitivity,
                                                                 std::string_view specificity) {
    const std::array<std::string_view, 3> texts = {prevalence, sensitivity, specificity};
    const auto checked = checkInputs(prevalence, sensitivity, specificity);
    const auto failure = std::get_if<ValidationFailure>(&checked);
    // The first field whose text breaks either rule.
    const auto firstRefused = failure ? static_cast<std::size_t>(failure->field) : texts.size();
    for (std::size_t field = 0; field < firstRefused; ++field) {
        if (!webFieldAdmits(texts[field])) {
            return ValidationFailure{static_cast<ProportionField>(field)};
        }
    }
    return checked;
}

std::variant<SecondTestInputs, ValidationFailure>
checkSecondTestInputs(std::string_view sensitivity, std::string_view specificity) {
    // The check of the first test's fields, with the second test's texts in
    // the places of sensitivity and specificity behind an admitted prevalence.
    const auto checked = checkWebInputs(".5", sensitivity, specificity);
    if (const auto* failure = std::get_if<ValidationFailure>(&checked)) {
        return *failure;
    }
    const auto& inputs = std::get<ProportionInputs>(checked);
    return SecondTestInputs{inputs.sensitivity, inputs.specificity};
}

} // namespace tallyglass
