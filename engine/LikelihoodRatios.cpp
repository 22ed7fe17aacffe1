#include "engine/LikelihoodRatios.h"

namespace tallyglass {

LikelihoodRatios likelihoodRatios(double sensitivity, double specificity) {
    return {sensitivity / (1.0 - specificity), (1.0 - sensitivity) / specificity};
}

double oddsOf(double probability) {
    return probability / (1.0 - probability);
}

double probabilityOf(double odds) {
    return odds / (1.0 + odds);
}

} // namespace tallyglass
