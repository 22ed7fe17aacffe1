#include "engine/InputCheck.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tallyglass {
namespace {

struct CheckCase {
    const char* prevalence;
    const char* sensitivity;
    const char* specificity;
    std::optional<ProportionField> refused; // nullopt: all three accepted
};

void PrintTo(const CheckCase& c, std::ostream* os) {
    *os << '"' << c.prevalence << "\", \"" << c.sensitivity << "\", \"" << c.specificity << '"';
}

class CheckInputsTest : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CheckInputsTest, RefusesTheFirstUnacceptableText) {
    const CheckCase& c = GetParam();
    const auto result = checkInputs(c.prevalence, c.sensitivity, c.specificity);
    if (!c.refused) {
        EXPECT_TRUE(std::holds_alternative<ProportionInputs>(result));
        return;
    }
    ASSERT_TRUE(std::holds_alternative<ValidationFailure>(result));
    const auto& failure = std::get<ValidationFailure>(result);
    EXPECT_EQ(failure.field, *c.refused);
}

constexpr auto prevalence = ProportionField::prevalence;
constexpr auto sensitivity = ProportionField::sensitivity;
constexpr auto specificity = ProportionField::specificity;

INSTANTIATE_TEST_SUITE_P(Order, CheckInputsTest,
                         ::testing::Values(CheckCase{"", "", "", prevalence},
                                           CheckCase{".05", "", "", sensitivity},
                                           CheckCase{".05", ".9", "", specificity},
                                           // Later texts are not looked at once one is refused.
                                           CheckCase{"1", ".9", ".9", prevalence},
                                           CheckCase{".05", ".", "junk", sensitivity},
                                           CheckCase{".05", ".9", ".9", std::nullopt}));

// Each kind of refusal, tried in every field.
INSTANTIATE_TEST_SUITE_P(
    Refused, CheckInputsTest,
    ::testing::Values(
        CheckCase{".", ".5", ".5", prevalence}, CheckCase{".5", ".", ".5", sensitivity},
        CheckCase{".5", ".5", ".", specificity}, CheckCase{".000", ".5", ".5", prevalence},
        CheckCase{".5", ".000", ".5", sensitivity}, CheckCase{".5", ".5", ".000", specificity},
        CheckCase{"1", ".5", ".5", prevalence}, CheckCase{".5", "1", ".5", sensitivity},
        CheckCase{".5", ".5", "1", specificity}, CheckCase{"1.", ".5", ".5", prevalence},
        CheckCase{".5", "1.", ".5", sensitivity}, CheckCase{".5", ".5", "1.", specificity},
        CheckCase{"1.5", ".5", ".5", prevalence}, CheckCase{"-.5", ".5", ".5", prevalence},
        CheckCase{".5", " .5", ".5", sensitivity}, CheckCase{".5", ".5", "abc", specificity},
        CheckCase{"0", ".5", ".5", prevalence}, CheckCase{".5", ".5", "1e-3", specificity}));

INSTANTIATE_TEST_SUITE_P(Accepted, CheckInputsTest,
                         ::testing::Values(CheckCase{".999", ".999", ".999", std::nullopt},
                                           CheckCase{".001", ".001", ".001", std::nullopt},
                                           CheckCase{"0.5", ".5abc", ".50 ", std::nullopt},
                                           CheckCase{".0001", ".9999999", "0.99", std::nullopt}));

TEST(CheckInputs, PassesTheParsedValuesOn) {
    const auto result = checkInputs(".015", ".67", ".91xyz");
    ASSERT_TRUE(std::holds_alternative<ProportionInputs>(result));
    const auto& inputs = std::get<ProportionInputs>(result);
    EXPECT_EQ(inputs.prevalence, 0.015);
    EXPECT_EQ(inputs.sensitivity, 0.67);
    EXPECT_EQ(inputs.specificity, 0.91);
}

} // namespace
} // namespace tallyglass
