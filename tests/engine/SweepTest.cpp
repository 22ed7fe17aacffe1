#include "engine/DisplayBuilder.h"
#include "engine/FrequencyCounts.h"
#include "engine/InputCheck.h"
#include "engine/NumberFormat.h"

#include "DisplayChecks.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <vector>

namespace tallyglass {
namespace {

// Every admissible three-decimal text, ".001" to ".999", as checkInputs reads it.
std::vector<double> everyAdmissibleProportion() {
    std::vector<double> proportions;
    for (int k = 1; k < 1000; ++k) {
        const std::string text = "." + std::to_string(1000 + k).substr(1);
        const auto checked = checkInputs(text, text, text);
        if (!std::holds_alternative<ProportionInputs>(checked)) {
            ADD_FAILURE() << text << " refused";
            continue;
        }
        proportions.push_back(std::get<ProportionInputs>(checked).prevalence);
    }
    return proportions;
}

// All 999^3 text triples are too many to draw, but the counts separate: n
// depends on the prevalence alone, TP on (n, sensitivity) and FP on
// (n, specificity). So the counts are checked for every prevalence with every
// sensitivity and specificity (999 x 999 calls, the same proportion in both
// fields). A display is fixed by three boundaries: where TP ends, where the
// group ends (n) and where the false positives end (n + FP). For each n, every
// reachable TP and every reachable FP gets drawn at least once by pairing the
// two lists cyclically, max(#TP, #FP) displays per n, about 750,000 in all,
// instead of every (n, TP, FP) combination (over 10^8). The prevalences are
// split into quarters so that ctest can run them side by side.
class SweepTest : public ::testing::TestWithParam<int> {};

TEST_P(SweepTest, EveryAdmissibleInputGivesAWellFormedDisplay) {
    const std::vector<double> proportions = everyAdmissibleProportion();
    ASSERT_EQ(proportions.size(), 999u);
    const std::size_t first = proportions.size() * static_cast<std::size_t>(GetParam()) / 4;
    const std::size_t last = proportions.size() * static_cast<std::size_t>(GetParam() + 1) / 4;
    long long displays = 0;
    for (std::size_t p = first; p < last; ++p) {
        std::array<bool, 1001> truePositiveSeen{};
        std::array<bool, 1001> falsePositiveSeen{};
        std::vector<int> truePositives;
        std::vector<int> falsePositives;
        int withCondition = -1;
        for (const double proportion : proportions) {
            const NaturalFrequencies counts =
                computeFrequencies({proportions[p], proportion, proportion});
            ASSERT_TRUE(test::countsAreConsistent(counts))
                << "prevalence " << proportions[p] << ", other " << proportion;
            // .kkk of 1,000 cases is k cases.
            ASSERT_EQ(counts.withCondition, static_cast<int>(p) + 1);
            withCondition = counts.withCondition;
            if (!truePositiveSeen[static_cast<std::size_t>(counts.truePositives)]) {
                truePositiveSeen[static_cast<std::size_t>(counts.truePositives)] = true;
                truePositives.push_back(counts.truePositives);
            }
            if (!falsePositiveSeen[static_cast<std::size_t>(counts.falsePositives)]) {
                falsePositiveSeen[static_cast<std::size_t>(counts.falsePositives)] = true;
                falsePositives.push_back(counts.falsePositives);
            }
        }
        const std::size_t drawn = std::max(truePositives.size(), falsePositives.size());
        for (std::size_t i = 0; i < drawn; ++i) {
            const int tp = truePositives[i % truePositives.size()];
            const int fp = falsePositives[i % falsePositives.size()];
            const NaturalFrequencies counts{withCondition,
                                            tp,
                                            withCondition - tp,
                                            1000 - withCondition,
                                            1000 - withCondition - fp,
                                            fp};
            ASSERT_TRUE(test::displayShows(buildFrequencyDisplay(counts), counts))
                << "n " << withCondition << ", TP " << tp << ", FP " << fp;
            ++displays;
        }
    }
    // Each quarter draws well over 100,000 displays; far fewer means the
    // sweep itself lost cases.
    EXPECT_GT(displays, 100000);
}

INSTANTIATE_TEST_SUITE_P(PrevalenceQuarters, SweepTest, ::testing::Range(0, 4));

std::string printable(const std::string& text) {
    std::string shown;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && byte != '\\') {
            shown += c;
        } else {
            static constexpr char hex[] = "0123456789ABCDEF";
            shown += "\\x";
            shown += hex[byte >> 4];
            shown += hex[byte & 15];
        }
    }
    return shown.size() > 80
               ? shown.substr(0, 80) + "... (" + std::to_string(text.size()) + " bytes)"
               : shown;
}

// Field texts of several kinds, so that accepted inputs turn up as often as
// refused ones: any bytes, number-like characters, a three-decimal text with
// something after it, and long runs of digits.
std::string randomFieldText(std::mt19937& random) {
    auto pick = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    std::string text;
    switch (pick(0, 3)) {
    case 0:
        for (int i = pick(0, 12); i > 0; --i) {
            text += static_cast<char>(pick(0, 255));
        }
        break;
    case 1:
        for (int i = pick(0, 8); i > 0; --i) {
            text += "0123456789.-+e, "[pick(0, 15)];
        }
        break;
    case 2:
        text = "." + std::to_string(pick(1000, 1999)).substr(1);
        for (int i = pick(0, 3); i > 0; --i) {
            text += static_cast<char>(pick(0, 255));
        }
        break;
    default:
        text = pick(0, 1) ? "." : "0.";
        for (int i = pick(1, 3000); i > 0; --i) {
            text += static_cast<char>('0' + pick(0, 9));
        }
        break;
    }
    return text;
}

bool refusedAlone(const std::string& text) {
    const double value = parseProportion(text);
    return text.empty() || value == 0.0 || value >= 1.0;
}

TEST(Sweep, RandomTextsGoThroughTheWholePathSafely) {
    constexpr unsigned seed = 1234567;
    std::mt19937 random(seed);
    int accepted = 0;
    for (int iteration = 0; iteration < 10000; ++iteration) {
        const std::array<std::string, 3> texts = {randomFieldText(random), randomFieldText(random),
                                                  randomFieldText(random)};
        SCOPED_TRACE("seed " + std::to_string(seed) + ", iteration " + std::to_string(iteration) +
                     ": \"" + printable(texts[0]) + "\", \"" + printable(texts[1]) + "\", \"" +
                     printable(texts[2]) + "\"");

        const auto checked = checkInputs(texts[0], texts[1], texts[2]);
        std::size_t firstRefused = 0;
        while (firstRefused < 3 && !refusedAlone(texts[firstRefused])) {
            ++firstRefused;
        }
        if (firstRefused < 3) {
            ASSERT_TRUE(std::holds_alternative<ValidationFailure>(checked));
            EXPECT_EQ(static_cast<std::size_t>(std::get<ValidationFailure>(checked).field),
                      firstRefused);
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<ProportionInputs>(checked));
        const ProportionInputs& inputs = std::get<ProportionInputs>(checked);
        for (const double value : {inputs.prevalence, inputs.sensitivity, inputs.specificity}) {
            ASSERT_TRUE(value > 0.0 && value < 1.0) << value;
        }
        const NaturalFrequencies counts = computeFrequencies(inputs);
        ASSERT_TRUE(test::countsAreConsistent(counts));
        ASSERT_TRUE(test::displayShows(buildFrequencyDisplay(counts), counts));
        ++accepted;
    }
    // The mix is meant to exercise the accepted path too.
    EXPECT_GT(accepted, 1000);
}

} // namespace
} // namespace tallyglass
