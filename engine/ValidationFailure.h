#pragma once

#include "engine/ProportionField.h"

namespace tallyglass {

// The first refused input text. The engine knows no language: the window
// says what the refusal means, in the user's.
struct ValidationFailure {
    ProportionField field = ProportionField::prevalence;
};

} // namespace tallyglass
