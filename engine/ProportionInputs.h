#pragma once

namespace tallyglass {

// The three accepted proportions; each is above 0 and below 1.
struct ProportionInputs {
    double prevalence = 0.0;
    double sensitivity = 0.0;
    double specificity = 0.0;
};

} // namespace tallyglass
