// The library's floating-point conversions and the fallback used where the
// library lacks them must agree exactly: the same digits for every rounded
// number and the same double for every text read.
#include "engine/float_chars.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "engine/number_text.h"

namespace quillfen::float_chars {
namespace {

#if QUILLFEN_LIBRARY_FLOAT_CHARCONV

// Fewer under the sanitizers, where every conversion is many times slower.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kValues = 50'000;
#else
constexpr int kValues = 400'000;
#endif

std::string Show(const Decimal& decimal) {
    return decimal.digits + "e" + std::to_string(decimal.exponent);
}

// Positive finite doubles of every kind: any bit pattern (subnormals
// included), whole numbers, short decimal fractions, and values that lie on
// or beside a rounding boundary of 15 digits.
double SeededValue(std::mt19937_64& random, int kind) {
    switch (kind % 4) {
        case 0: {
            const auto bits = random() & 0x7FFF'FFFF'FFFF'FFFFull;
            const double value = std::bit_cast<double>(bits);
            return std::isfinite(value) && value > 0 ? value : 1.0;
        }
        case 1: return static_cast<double>(random() % 2'000'001) + 1;
        case 2: {
            std::uniform_int_distribution<int> exponent(-30, 30);
            return static_cast<double>(random() % 100'000 + 1) * std::pow(10.0, exponent(random));
        }
        default: {
            // d.dddddddddddddd5 x 10^e: halfway in decimal, near halfway in binary.
            std::string text = std::to_string(random() % 9 + 1) + ".";
            for (int i = 0; i < 14; ++i) text += static_cast<char>('0' + random() % 10);
            text += "5e" + std::to_string(static_cast<int>(random() % 600) - 300);
            const double value = *library::ReadNumber(text);
            const int step = static_cast<int>(random() % 3) - 1;
            return step == 0 ? value : std::nextafter(value, step * 1e308);
        }
    }
}

// Texts in the form ReadNumber takes: long and short digit strings, a point
// anywhere, exponents near the ends of the range, and the shown texts of
// seeded values.
std::string SeededText(std::mt19937_64& random, int kind) {
    if (kind % 3 == 0) {
        const std::string shown = NumberToPlainText(SeededValue(random, kind / 3));
        std::string text;
        for (char c : shown) text += c == 'E' ? 'e' : c;
        return text.front() == '.' ? "0" + text : text;
    }
    std::string text = random() % 2 ? "-" : "";
    const int length = static_cast<int>(random() % 30) + 1;
    const int point = static_cast<int>(random() % static_cast<unsigned>(length + 1));
    for (int i = 0; i < length; ++i) {
        if (i == point && i > 0) text += '.';
        text += static_cast<char>('0' + random() % 10);
    }
    if (random() % 4 != 0) {
        const int exponent = static_cast<int>(random() % 700) - 350;
        text += (random() % 2 ? "e" : "E") + std::to_string(exponent);
    }
    return text;
}

TEST(FloatCharsFallback, RoundsEverySeededValueToTheSameDigits) {
    std::mt19937_64 random(20261217);
    for (int i = 0; i < kValues; ++i) {
        const double value = SeededValue(random, i);
        for (int significant : {15, 17}) {
            const Decimal expected = library::RoundToDigits(value, significant);
            const Decimal found = fallback::RoundToDigits(value, significant);
            ASSERT_EQ(Show(found), Show(expected)) << "value " << value << " at " << significant;
        }
    }
}

TEST(FloatCharsFallback, ReadsEverySeededTextToTheSameDouble) {
    std::mt19937_64 random(1217);
    for (int i = 0; i < kValues; ++i) {
        const std::string text = SeededText(random, i);
        const Reading expected = library::ReadNumber(text);
        const Reading found = fallback::ReadNumber(text);
        ASSERT_EQ(found.has_value(), expected.has_value()) << text;
        if (expected) {
            ASSERT_EQ(std::bit_cast<std::uint64_t>(*found), std::bit_cast<std::uint64_t>(*expected))
                << text;
        }
    }
}

struct EdgeText {
    const char* text;
    bool readable;
};

TEST(FloatCharsFallback, AgreesAtTheEndsOfTheRange) {
    const EdgeText cases[] = {
        {"0", true},
        {"-0", true},
        {"0.000e999999999999", true},
        {"1.7976931348623157e308", true},
        {"1.7976931348623158e308", true},
        {"1.797693134862316e308", false},
        {"2.2250738585072014e-308", true},
        {"4.9406564584124654e-324", true},
        {"2.4703282292062328e-324", true},
        {"2.4703282292062327e-324", false},
        {"1e-400", false},
        {"1e400", false},
        {"123456789012345678901234567890e-30", true},
        {"0.00000000000000000000000000000000000001e38", true},
        {"1e99999999999999999999", false},
        {"1e-99999999999999999999", false},
    };
    for (const EdgeText& edge : cases) {
        const Reading expected = library::ReadNumber(edge.text);
        const Reading found = fallback::ReadNumber(edge.text);
        EXPECT_EQ(expected.has_value(), edge.readable) << edge.text;
        ASSERT_EQ(found.has_value(), expected.has_value()) << edge.text;
        if (expected) {
            EXPECT_EQ(std::bit_cast<std::uint64_t>(*found), std::bit_cast<std::uint64_t>(*expected))
                << edge.text;
        }
    }
    for (double value : {std::numeric_limits<double>::max(), std::numeric_limits<double>::min(),
                         std::numeric_limits<double>::denorm_min(), 9.9999999999999995e14, 1e15,
                         0.5, 0.00015, 999999999999999.5}) {
        EXPECT_EQ(Show(fallback::RoundToDigits(value, 15)), Show(library::RoundToDigits(value, 15)))
            << value;
    }
}

#else

TEST(FloatCharsFallback, IsThePathOfThisLibrary) {
    EXPECT_FALSE(LibraryHasFloatConversions());
    EXPECT_EQ(RoundToDigits(2.5, 15).digits, "250000000000000");
    EXPECT_EQ(*ReadNumber("-1.25e2"), -125.0);
}

#endif

}  // namespace
}  // namespace quillfen::float_chars
