#pragma once

#include "engine/NaturalFrequencies.h"
#include "engine/ProportionInputs.h"

namespace tallyglass {

// The counts among basePopulation cases. Values outside 0..1 (only reachable
// through the API) are clamped so that every count stays within 0..1000.
NaturalFrequencies computeFrequencies(const ProportionInputs& inputs);

} // namespace tallyglass
