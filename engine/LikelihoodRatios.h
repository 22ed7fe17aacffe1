#pragma once

namespace tallyglass {

// How much a positive or a negative result shifts the odds of the condition.
struct LikelihoodRatios {
    // sensitivity / (1 - specificity)
    double positive = 0.0;
    // (1 - sensitivity) / specificity
    double negative = 0.0;
};

// Decimals the ratios are written with, as they are usually reported
// ("10.00", ".11").
inline constexpr int likelihoodRatioDecimals = 2;

// For a sensitivity and a specificity above 0 and below 1.
LikelihoodRatios likelihoodRatios(double sensitivity, double specificity);

// probability / (1 - probability), for a probability below 1.
double oddsOf(double probability);

// odds / (1 + odds): the probability of the odds.
double probabilityOf(double odds);

} // namespace tallyglass
