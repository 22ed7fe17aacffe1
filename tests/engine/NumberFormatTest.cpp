#include "engine/NumberFormat.h"
#include "engine/DisplayBuilder.h"

#include "DisplayChecks.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

namespace tallyglass {
namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

// ".ddd" for k = 0..999.
std::string threeDecimals(int k) {
    std::string text = ".000";
    text[1] = static_cast<char>('0' + k / 100);
    text[2] = static_cast<char>('0' + k / 10 % 10);
    text[3] = static_cast<char>('0' + k % 10);
    return text;
}

struct ParseCase {
    std::string text;
    double expected;
};

void PrintTo(const ParseCase& c, std::ostream* os) {
    if (c.text.size() > 12) {
        *os << c.text.size() << " bytes starting \"" << c.text.substr(0, 4) << '"';
    } else {
        *os << ::testing::PrintToString(c.text);
    }
}

class ParseProportionTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseProportionTest, ReadsTheLeadingDecimalNumber) {
    const double value = parseProportion(GetParam().text);
    EXPECT_EQ(value, GetParam().expected);
    EXPECT_FALSE(std::signbit(value));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ParseProportionTest,
    ::testing::Values(
        // Forms a user types.
        ParseCase{".5", 0.5}, ParseCase{"0.5", 0.5}, ParseCase{".015", 0.015},
        ParseCase{".67", 0.67}, ParseCase{".9", 0.9}, ParseCase{"1.", 1.0}, ParseCase{"1", 1.0},
        ParseCase{"00.50", 0.5}, ParseCase{".999", 0.999}, ParseCase{"12.5", 12.5},
        // No digit, or not starting with a digit or a point.
        ParseCase{"", 0.0}, ParseCase{".", 0.0}, ParseCase{".000", 0.0}, ParseCase{"0", 0.0},
        ParseCase{"-0.5", 0.0}, ParseCase{"+.5", 0.0}, ParseCase{" .5", 0.0}, ParseCase{"abc", 0.0},
        ParseCase{"..5", 0.0}, ParseCase{".e5", 0.0}, ParseCase{"inf", 0.0}, ParseCase{"nan", 0.0},
        ParseCase{"\xC3\xB8.5", 0.0},
        // Whatever follows the number is ignored: no exponent, no grouping,
        // no second point, no comma decimal.
        ParseCase{"1e3", 1.0}, ParseCase{".5e-1", 0.5}, ParseCase{"0x1p3", 0.0},
        ParseCase{"1,5", 1.0}, ParseCase{"1 000", 1.0}, ParseCase{"12.5.3", 12.5},
        ParseCase{".25abc", 0.25}, ParseCase{".5%", 0.5}, ParseCase{".5\xFF\xFE", 0.5},
        ParseCase{std::string(".5\0.9", 5), 0.5},
        // Long texts are read exactly (or to 0 / infinity beyond the range).
        ParseCase{"." + std::string(10000, '3'), 1.0 / 3.0},
        ParseCase{std::string(100000, '0') + "1.5", 1.5},
        ParseCase{"." + std::string(400, '0') + "1", 0.0},
        ParseCase{"1" + std::string(400, '0'), infinity}));

TEST(ParseProportion, ReadsEveryThreeDecimalTextAsTheNearestDouble) {
    for (int k = 0; k < 1000; ++k) {
        // Division of two exact integers is correctly rounded.
        const double nearest = k / 1000.0;
        const std::string text = threeDecimals(k);
        ASSERT_EQ(parseProportion(text), nearest) << text;
        ASSERT_EQ(parseProportion("0" + text), nearest) << text;
        ASSERT_EQ(parseProportion(text + "%"), nearest) << text;
    }
}

TEST(ParseProportion, NeverFailsOnArbitraryBytes) {
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> length(0, 40);
    for (int i = 0; i < 20000; ++i) {
        std::string text(static_cast<std::size_t>(length(random)), '\0');
        for (char& c : text) {
            c = static_cast<char>(byte(random));
        }
        const double value = parseProportion(text);
        ASSERT_TRUE(value >= 0.0) << ::testing::PrintToString(text);
    }
}

struct RoundCase {
    const char* label;
    double product;
    double expected;
};

void PrintTo(const RoundCase& c, std::ostream* os) {
    *os << c.label;
}

class RoundToWholeTest : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundToWholeTest, RoundsHalfAwayFromZeroOnTheDecimalValue) {
    EXPECT_EQ(roundToWhole(GetParam().product), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Products, RoundToWholeTest,
    ::testing::Values(RoundCase{"10 x .85", 10 * 0.85, 9},
                      RoundCase{"25 x .58 (double below 14.5)", 25 * 0.58, 15},
                      RoundCase{"10.05", 10.05, 10}, RoundCase{"896.35", 896.35, 896},
                      RoundCase{"900.9", 900.9, 901}, RoundCase{"0.5", 0.5, 1},
                      RoundCase{"499.5", 499.5, 500}, RoundCase{"2.5", 2.5, 3},
                      RoundCase{"0.4999", 0.4999, 0}, RoundCase{"0", 0.0, 0},
                      RoundCase{"1000", 1000.0, 1000},
                      // The tie is judged at 15 significant digits, not beyond.
                      RoundCase{"14.4999999999999 (15 digits)", 14.4999999999999, 14},
                      RoundCase{"14.49999999999999 (16 digits)", 14.49999999999999, 15},
                      RoundCase{"largest double below .5", 0.49999999999999994, 1},
                      RoundCase{"-25 x .58", -25 * 0.58, -15}, RoundCase{"-2.4", -2.4, -2},
                      // Robustness: nothing to round.
                      RoundCase{"NaN", nan, 0}, RoundCase{"infinity", infinity, infinity},
                      RoundCase{"1e300", 1e300, 1e300},
                      RoundCase{"2^52 + 1", 4503599627370497.0, 4503599627370497.0},
                      RoundCase{"2^51 + 0.5", 2251799813685248.5, 2251799813685249.0}));

// What the tie rule means, spelled out with text: the value printed to 15
// significant digits; if that reads k.5 it is a tie and goes up.
double roundViaFifteenDigitText(double product) {
    const double magnitude = std::fabs(product);
    char text[64];
#if defined(__cpp_lib_to_chars)
    const auto end =
        std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific, 14).ptr;
#else
    // A standard library without floating-point to_chars (libc++ before 17,
    // emscripten's): printf in the C locale, which the suite runs in, writes
    // the same text.
    const char* const end = text + std::snprintf(text, sizeof text, "%.14e", magnitude);
#endif
    // d.dddddddddddddde+XX
    const std::string digits = std::string(1, text[0]) + std::string(text + 2, text + 16);
    const char* sign = text + 17;
    int exponent = 0;
    std::from_chars(sign + 1, end, exponent);
    if (*sign == '-') {
        exponent = -exponent;
    }
    bool tie = false;
    if (exponent >= -1 && exponent < 14) {
        const std::string fraction = digits.substr(static_cast<std::size_t>(exponent + 1));
        tie = fraction == "5" + std::string(fraction.size() - 1, '0');
    }
    const double rounded = tie ? std::floor(magnitude) + 1 : std::round(magnitude);
    return std::copysign(rounded, product);
}

TEST(RoundToWhole, AgreesWithTheFifteenDigitTextNearEveryKindOfTie) {
    std::mt19937_64 random(77);
    std::uniform_real_distribution<double> spread(0.5, 1.5);
    for (double scale = 1; scale < 1e14; scale *= 10) {
        std::uniform_int_distribution<long long> whole(0, static_cast<long long>(scale) * 10 - 1);
        for (int i = 0; i < 2000; ++i) {
            const double half = static_cast<double>(whole(random)) + 0.5;
            // Half a unit of the 15th significant digit of `half`.
            const double halfUnit = 5 * std::pow(10.0, std::floor(std::log10(half)) - 15);
            const double below = half - halfUnit * spread(random);
            const double above = half + halfUnit * spread(random);
            double nearBound = half - halfUnit;
            for (int step = 0; step < 3; ++step) {
                nearBound = std::nextafter(nearBound, 0.0);
            }
            for (int step = 0; step < 6; ++step) {
                nearBound = std::nextafter(nearBound, half);
                ASSERT_EQ(roundToWhole(nearBound), roundViaFifteenDigitText(nearBound))
                    << std::hexfloat << nearBound;
            }
            for (const double value : {below, above, half, std::nextafter(half, 0.0)}) {
                ASSERT_EQ(roundToWhole(value), roundViaFifteenDigitText(value))
                    << std::hexfloat << value;
                ASSERT_EQ(roundToWhole(-value), roundViaFifteenDigitText(-value))
                    << std::hexfloat << -value;
            }
        }
    }
}

TEST(RoundToWhole, MatchesIntegerRoundingForEveryThreeDecimalShareOfEveryCount) {
    int failures = 0;
    for (int k = 0; k < 1000; ++k) {
        const double proportion = parseProportion(threeDecimals(k));
        for (int count = 0; count <= 1000; ++count) {
            // count * k / 1000, halves up, in integers.
            const int expected = (count * k * 2 + 1000) / 2000;
            const double rounded = roundToWhole(count * proportion);
            if (rounded != expected && ++failures <= 10) {
                ADD_FAILURE() << count << " x " << threeDecimals(k) << " gave " << rounded
                              << ", expected " << expected;
            }
        }
    }
    EXPECT_EQ(failures, 0);
}

struct ProportionCase {
    const char* label;
    double value;
    std::string expected;
};

void PrintTo(const ProportionCase& c, std::ostream* os) {
    *os << c.label;
}

class FormatProportionTest : public ::testing::TestWithParam<ProportionCase> {};

TEST_P(FormatProportionTest, ShowsThreeDecimals) {
    EXPECT_EQ(formatProportion(GetParam().value), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Values, FormatProportionTest,
    ::testing::Values(
        ProportionCase{"1/16", 1.0 / 16, ".063"}, ProportionCase{"10/99", 10.0 / 99, ".101"},
        ProportionCase{"9/98", 9.0 / 98, ".092"}, ProportionCase{"1", 1.0, "1.000"},
        ProportionCase{"0", 0.0, ".000"}, ProportionCase{"-0", -0.0, ".000"},
        ProportionCase{"0.0005", 0.0005, ".001"}, ProportionCase{"0.0004999", 0.0004999, ".000"},
        ProportionCase{"0.9995", 0.9995, "1.000"}, ProportionCase{"NaN", nan, "n/a"},
        ProportionCase{"-NaN", -nan, "n/a"}, ProportionCase{"infinity", infinity, "n/a"},
        // Not reachable from counts; shown plainly.
        ProportionCase{"2.5", 2.5, "2.500"}, ProportionCase{"123.4567", 123.4567, "123.457"},
        ProportionCase{"-0.25", -0.25, "-.250"}, ProportionCase{"-1.0625", -1.0625, "-1.063"},
        ProportionCase{"1e20", 1e20, "100000000000000000000.000"}));

TEST(FormatProportion, ShowsEveryDigitOfAHugeValue) {
    const std::string text = formatProportion(-1e300);
    ASSERT_EQ(text.size(), 1 + 301 + 4);
    EXPECT_EQ(text.substr(0, 2), "-1");
    EXPECT_EQ(text.substr(text.size() - 4), ".000");
    EXPECT_EQ(text.find_first_not_of("0123456789", 1), text.size() - 4);
}

TEST(FormatProportion, RoundsEveryRatioOfCountsOnItsExactValue) {
    int failures = 0;
    for (int all = 1; all <= 1000; ++all) {
        for (int positives = 0; positives <= all; ++positives) {
            const NaturalFrequencies counts{.truePositives = positives,
                                            .falsePositives = all - positives};
            const std::string text = formatProportion(positivePredictiveValue(counts));
            const std::string expected = test::exactProportionText(positives, all - positives);
            if (text != expected && ++failures <= 10) {
                ADD_FAILURE() << positives << " / " << all << " gave " << text << ", expected "
                              << expected;
            }
        }
    }
    EXPECT_EQ(failures, 0);
}

struct DecimalsCase {
    const char* label;
    double value;
    int decimals;
    std::string expected;
};

void PrintTo(const DecimalsCase& c, std::ostream* os) {
    *os << c.label << " to " << c.decimals;
}

class FormatProportionDecimalsTest : public ::testing::TestWithParam<DecimalsCase> {};

TEST_P(FormatProportionDecimalsTest, ShowsTheDecimalsAsked) {
    EXPECT_EQ(formatProportion(GetParam().value, GetParam().decimals), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Values, FormatProportionDecimalsTest,
    ::testing::Values(
        DecimalsCase{"67/117", 67.0 / 117, 4, ".5726"}, DecimalsCase{"1/16", 1.0 / 16, 4, ".0625"},
        DecimalsCase{"1/32", 1.0 / 32, 4, ".0313"}, DecimalsCase{"1/16", 1.0 / 16, 3, ".063"},
        DecimalsCase{"0.00005", 0.00005, 4, ".0001"}, DecimalsCase{"0.99995", 0.99995, 4, "1.0000"},
        DecimalsCase{"0.9999499", 0.9999499, 4, ".9999"}, DecimalsCase{"1", 1.0, 4, "1.0000"},
        DecimalsCase{"0", 0.0, 4, ".0000"}, DecimalsCase{"NaN", nan, 4, "n/a"},
        DecimalsCase{"10/91", 10.0 / 91, 2, ".11"}, DecimalsCase{"1340", 1340.0, 2, "1340.00"},
        DecimalsCase{"2.5", 2.5, 0, "3"}, DecimalsCase{"0.4", 0.4, 0, "0"},
        DecimalsCase{"-0.25", -0.25, 1, "-.3"},
        DecimalsCase{"1e17", 1e17, 4, "100000000000000000.0000"},
        DecimalsCase{".9999 x .9999", 0.9999 * 0.9999, 8, ".99980001"},
        DecimalsCase{"1e-9", 1e-9, 8, ".00000000"}));

struct ShortestCase {
    double value;
    const char* expected;
};

void PrintTo(const ShortestCase& c, std::ostream* os) {
    *os << c.expected;
}

class FormatProportionUpToTest : public ::testing::TestWithParam<ShortestCase> {};

TEST_P(FormatProportionUpToTest, DropsTrailingZeros) {
    EXPECT_EQ(formatProportionUpTo(GetParam().value, 8), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Values, FormatProportionUpToTest,
                         ::testing::Values(ShortestCase{0.5, ".5"}, ShortestCase{0.0005, ".0005"},
                                           // .8 x .8 is 0.6400000000000001 as a double.
                                           ShortestCase{0.8 * 0.8, ".64"},
                                           ShortestCase{1.0 - (1.0 - 0.95) * (1.0 - 0.999),
                                                        ".99995"},
                                           ShortestCase{0.9 * 0.8, ".72"}, ShortestCase{1.0, "1"},
                                           ShortestCase{0.0, "0"}, ShortestCase{1e-9, "0"},
                                           ShortestCase{20.0, "20"}, ShortestCase{nan, "n/a"}));

struct CountCase {
    double count;
    std::string expected;
};

void PrintTo(const CountCase& c, std::ostream* os) {
    *os << c.count;
}

class FormatCountTest : public ::testing::TestWithParam<CountCase> {};

TEST_P(FormatCountTest, ShowsAWholeNumber) {
    EXPECT_EQ(formatCount(GetParam().count), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Counts, FormatCountTest,
                         ::testing::Values(CountCase{0, "0"}, CountCase{7, "7"},
                                           CountCase{10, "10"}, CountCase{89, "89"},
                                           CountCase{1000, "1000"},
                                           CountCase{123456789, "123456789"}, CountCase{2.5, "3"},
                                           CountCase{-0.0, "0"}, CountCase{-4, "-4"},
                                           CountCase{nan, "n/a"}, CountCase{infinity, "n/a"},
                                           CountCase{1e20, "100000000000000000000"}));

} // namespace
} // namespace tallyglass
