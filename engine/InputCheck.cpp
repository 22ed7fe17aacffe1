#include "engine/InputCheck.h"

#include "engine/Constants.h"
#include "engine/NumberFormat.h"

#include <optional>
#include <string>
#include <utility>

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
    std::string_view request;
    switch (field) {
    case ProportionField::prevalence:
        request = "Enter prevalence rate of >.000 and less than 1.";
        break;
    case ProportionField::sensitivity:
        request = "Enter sensitivity of >.000 and less than 1.";
        break;
    case ProportionField::specificity:
        // "specifity" is the wording users of the program know.
        request = "Enter specifity of >.000 and less than 1.";
        break;
    }
    std::string message;
    message.reserve(request.size() + lineBreak.size());
    message.append(request).append(lineBreak);
    return ValidationFailure{field, std::move(message)};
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
