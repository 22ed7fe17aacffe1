#include "engine/WebInputCheck.h"
#include "engine/InputCheck.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tallyglass {
namespace {

struct WebCheckCase {
    const char* prevalence;
    const char* sensitivity;
    const char* specificity;
    // The refused field, or none.
    std::optional<ProportionField> refused;
    // Whether the desktop's check gives the same answer.
    bool asOnTheDesktop;
};

void PrintTo(const WebCheckCase& c, std::ostream* os) {
    *os << '"' << c.prevalence << "\" / \"" << c.sensitivity << "\" / \"" << c.specificity << '"';
}

class CheckWebInputsTest : public ::testing::TestWithParam<WebCheckCase> {};

std::optional<ProportionField>
refusedField(const std::variant<ProportionInputs, ValidationFailure>& checked) {
    if (const auto* failure = std::get_if<ValidationFailure>(&checked)) {
        return failure->field;
    }
    return std::nullopt;
}

TEST_P(CheckWebInputsTest, TakesUpToFourDecimals) {
    const WebCheckCase& c = GetParam();
    const auto web = checkWebInputs(c.prevalence, c.sensitivity, c.specificity);
    EXPECT_EQ(refusedField(web), c.refused);
    const auto desktop = checkInputs(c.prevalence, c.sensitivity, c.specificity);
    EXPECT_EQ(refusedField(desktop) == c.refused, c.asOnTheDesktop);
}

using F = ProportionField;

INSTANTIATE_TEST_SUITE_P(
    Texts, CheckWebInputsTest,
    ::testing::Values(WebCheckCase{".015", ".67", ".91", std::nullopt, true},
                      WebCheckCase{".001", ".67", ".9995", std::nullopt, true},
                      WebCheckCase{".0005", ".8", ".95", std::nullopt, true},
                      WebCheckCase{"0.0005", ".9999", "0.0001", std::nullopt, true},
                      // The value rules come first where they refuse first.
                      WebCheckCase{"", ".67", ".91", F::prevalence, true},
                      WebCheckCase{".5", "1", ".91", F::sensitivity, true},
                      WebCheckCase{".5", ".5", ".0000", F::specificity, true},
                      WebCheckCase{"", ".12345", ".91", F::prevalence, true},
                      // A fifth decimal, a sign, a blank or a second point: the
                      // desktop's fields cannot hold them, the web's refuse them.
                      WebCheckCase{".00005", ".8", ".95", F::prevalence, false},
                      WebCheckCase{".5", ".99995", ".95", F::sensitivity, false},
                      WebCheckCase{".5", ".5", ".5e-1", F::specificity, false},
                      WebCheckCase{".5", ".5", ".5 ", F::specificity, false},
                      WebCheckCase{".5", "+.5", ".5", F::sensitivity, true},
                      WebCheckCase{".5", ".5.", ".5", F::sensitivity, false},
                      // The first field refused by either rule is named.
                      WebCheckCase{".12345", "", ".5", F::prevalence, false},
                      WebCheckCase{".5", ".12345", "", F::sensitivity, false}));

TEST(CheckSecondTestInputs, RefusesTheSecondTestsSensitivityOrSpecificity) {
    const auto accepted = checkSecondTestInputs(".80", ".999");
    ASSERT_TRUE(std::holds_alternative<SecondTestInputs>(accepted));
    EXPECT_EQ(std::get<SecondTestInputs>(accepted).sensitivity, 0.8);
    EXPECT_EQ(std::get<SecondTestInputs>(accepted).specificity, 0.999);
    for (const auto& [sensitivity, specificity, field] :
         {std::tuple{"", ".9", F::sensitivity}, std::tuple{"1", "", F::sensitivity},
          std::tuple{".9", "", F::specificity}, std::tuple{".9", ".00001", F::specificity},
          std::tuple{".9", "1.0", F::specificity}}) {
        const auto checked = checkSecondTestInputs(sensitivity, specificity);
        ASSERT_TRUE(std::holds_alternative<ValidationFailure>(checked))
            << sensitivity << " / " << specificity;
        EXPECT_EQ(std::get<ValidationFailure>(checked).field, field)
            << sensitivity << " / " << specificity;
    }
}

} // namespace
} // namespace tallyglass
