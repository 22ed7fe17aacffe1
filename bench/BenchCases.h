#pragma once

#include <array>
#include <string>

// The inputs Calculate and the engine are measured with: the first worked
// example's sensitivity and specificity, and prevalences that put 1, 15,
// 500 and 999 of the 1,000 cases into the group with the condition, from a
// group of one symbol to one that covers the whole display.
namespace benchcases {

struct Case {
    int withCondition;
    const char* prevalence;
};

inline constexpr const char* sensitivity = ".67";
inline constexpr const char* specificity = ".91";
inline constexpr std::array<Case, 4> cases{{{1, ".001"}, {15, ".015"}, {500, ".5"}, {999, ".999"}}};

// "group/n=15/what", the name a measurement is registered and reported under.
inline std::string name(const char* group, const Case& c, const char* what) {
    return std::string(group) + "/n=" + std::to_string(c.withCondition) + "/" + what;
}

} // namespace benchcases
