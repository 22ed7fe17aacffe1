#pragma once

#include "engine/FrequencyDisplay.h"
#include "engine/NaturalFrequencies.h"
#include "engine/SymbolTable.h"

namespace tallyglass {

// Cases with the condition first (true positives, then false negatives), then
// false positives, then true negatives. The group's last entry has no blank.
SymbolTable buildSymbolTable(const NaturalFrequencies& counts);

// truePositives / (truePositives + falsePositives); NaN when both are 0.
double positivePredictiveValue(const NaturalFrequencies& counts);

// The symbol text (the table's entries in 20 rows of 50, the group in
// parentheses), its bold range, the predictive value and the ratio caption.
FrequencyDisplay buildFrequencyDisplay(const NaturalFrequencies& counts);

} // namespace tallyglass
