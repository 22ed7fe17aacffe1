#include "engine/DisplayBuilder.h"
#include "engine/FrequencyCounts.h"
#include "engine/InputCheck.h"
#include "engine/NumberFormat.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <locale>
#include <string>
#include <vector>

namespace tallyglass {
namespace {

// What the engine reads from and turns into text.
struct EngineResults {
    std::vector<double> parsed;
    std::vector<std::string> texts;
    bool operator==(const EngineResults&) const = default;
};

EngineResults engineResults() {
    EngineResults results;
    for (const char* text : {".5", "0.25", ".015", "1,5", ".67", "12.5", "1.", "0,5"}) {
        results.parsed.push_back(parseProportion(text));
    }
    for (const double value : {1.0 / 16, 10.0 / 99, 0.5, 1.0, 2.5, 0.0}) {
        results.texts.push_back(formatProportion(value));
    }
    for (const double count : {0.0, 89.0, 1000.0, 123456.0}) {
        results.texts.push_back(formatCount(count));
    }
    const auto checked = checkInputs(".015", ".67", ".91");
    if (!std::holds_alternative<ProportionInputs>(checked)) {
        results.texts.push_back("refused " + std::to_string(static_cast<int>(
                                                 std::get<ValidationFailure>(checked).field)));
        return results;
    }
    const FrequencyDisplay display =
        buildFrequencyDisplay(computeFrequencies(std::get<ProportionInputs>(checked)));
    results.texts.push_back(display.symbolText);
    results.texts.push_back(display.predictiveValueText);
    results.texts.push_back(display.ratioCaption);
    return results;
}

// Puts the C and C++ global locales back however the test ends.
class GlobalLocaleGuard {
public:
    GlobalLocaleGuard()
        : m_c(std::setlocale(LC_ALL, nullptr))
        , m_cpp(std::locale()) {}
    ~GlobalLocaleGuard() {
        std::locale::global(m_cpp);
        std::setlocale(LC_ALL, m_c.c_str());
    }

private:
    std::string m_c;
    std::locale m_cpp;
};

TEST(Locale, DecimalCommaChangesNothing) {
    const EngineResults inC = engineResults();
    ASSERT_EQ(inC.parsed[0], 0.5);
    ASSERT_EQ(inC.texts[0], ".063");

    GlobalLocaleGuard guard;
    const char* chosen = nullptr;
    // POSIX names first, then the Windows C runtime's.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "nl_NL.UTF-8", "de-DE",
                             "German_Germany.1252"}) {
        if (std::setlocale(LC_ALL, name) &&
            std::strcmp(std::localeconv()->decimal_point, ",") == 0) {
            chosen = name;
            break;
        }
    }
    if (!chosen) {
        GTEST_SKIP() << "no decimal-comma locale such as de_DE.UTF-8 is installed";
    }
    try {
        std::locale::global(std::locale(chosen));
    } catch (const std::runtime_error&) {
        // The C locale alone is still worth checking.
    }
    EXPECT_TRUE(engineResults() == inC) << "results differ under " << chosen;
}

} // namespace
} // namespace tallyglass
