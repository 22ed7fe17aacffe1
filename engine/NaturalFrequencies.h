#pragma once

namespace tallyglass {

// Whole-number counts among basePopulation cases, or among the population
// they were computed for. For any input the counts lie in 0..population,
// truePositives + falseNegatives == withCondition and
// trueNegatives + falsePositives == withoutCondition.
struct NaturalFrequencies {
    int withCondition = 0;
    int truePositives = 0;
    int falseNegatives = 0;
    int withoutCondition = 0;
    int trueNegatives = 0;
    int falsePositives = 0;
};

} // namespace tallyglass
