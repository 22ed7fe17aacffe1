#pragma once

#include "engine/ProportionInputs.h"
#include "engine/ValidationFailure.h"

#include <string_view>
#include <variant>

namespace tallyglass {

// Accepts the three field texts, or names the first refused one (checked in the
// order prevalence, sensitivity, specificity).
std::variant<ProportionInputs, ValidationFailure> checkInputs(std::string_view prevalence,
                                                              std::string_view sensitivity,
                                                              std::string_view specificity);

} // namespace tallyglass
