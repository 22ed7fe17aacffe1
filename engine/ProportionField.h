#pragma once

namespace tallyglass {

// The three inputs, in the order they are checked, then the web edition's two
// fields of a second test.
enum class ProportionField {
    prevalence,
    sensitivity,
    specificity,
    secondSensitivity,
    secondSpecificity
};

} // namespace tallyglass
