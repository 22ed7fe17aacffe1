#pragma once

#include "engine/ProportionField.h"

#include <string>

namespace tallyglass {

// The first refused input text and the message shown for it (ends with lineBreak).
struct ValidationFailure {
    ProportionField field = ProportionField::prevalence;
    std::string message;
};

} // namespace tallyglass
