#include "engine/InputCheck.h"

#include "engine/NumberFormat.h"

#include <optional>

namespace tallyglass {

namespace {

// The accepted value of one field text, if any: not empty, not 0, below 1.
std::optional<double> acceptedValue(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    const double value = parseProportion(text);
    if (value == 0.0 || value >= 1.0) {
        return std::nullopt;
    }
    return value;
}

ValidationFailure refusal(ProportionField field) {
    return ValidationFailure{field};
}

} // namespace

std::variant<ProportionInputs, ValidationFailure> checkInputs(std::string_view prevalence,
                                                              std::string_view sensitivity,
                                                              std::string_view specificity) {
    ProportionInputs inputs;
    if (const auto value = acceptedValue(prevalence)) {
        inputs.prevalence = *value;
    } else {
        return refusal(ProportionField::prevalence);
    }
    if (const auto value = acceptedValue(sensitivity)) {
        inputs.sensitivity = *value;
    } else {
        return refusal(ProportionField::sensitivity);
    }
    if (const auto value = acceptedValue(specificity)) {
        inputs.specificity = *value;
    } else {
        return refusal(ProportionField::specificity);
    }
    return inputs;
}

} // namespace tallyglass
