#pragma once

#include <string>
#include <string_view>

namespace tallyglass::web {

// Everything the web page shows for one press of Calculate, as plain values
// the page writes out unchanged. field numbers the refused input as
// ProportionField does (0 prevalence, 1 sensitivity, 2 specificity).
struct WebCalculation {
    bool accepted = false;
    int field = 0;
    std::string message;
    std::string symbolText;
    int emphasisStart = 0;
    int emphasisLength = 0;
    std::string predictiveValueText;
    std::string ratioCaption;
    // What a screen reader hears once the result is shown.
    std::string announcement;
};

// The engine's check, counts and display for the three field texts.
WebCalculation calculate(std::string_view prevalence, std::string_view sensitivity,
                         std::string_view specificity);

} // namespace tallyglass::web
