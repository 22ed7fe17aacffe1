#pragma once

namespace tallyglass {

// The three inputs, in the order they are checked.
enum class ProportionField { prevalence, sensitivity, specificity };

} // namespace tallyglass
