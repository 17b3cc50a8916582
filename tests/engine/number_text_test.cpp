/*
 * Checks how doubles are turned into text and read back, first with a decimal point and then with
 * a decimal comma. Tables of value and text pairs drive one parameterized test in each direction,
 * and further tests send the text of one function through the other to show that the two agree.
 * The decimal mark is state shared by the conversion functions rather than an argument, so a test
 * that switches to the comma must put the point back before the next test runs.
 */
#include "engine/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

namespace quillfen {
namespace {

// `text` is the whole expected output, including the sign column: a minus for negative values, a
// blank for the others.
struct ShownCase {
    double value;
    const char* text;
};

// GoogleTest finds this overload through the namespace of its argument, so it must stay beside the
// struct. Without it a failing case would be printed as raw bytes.
void PrintTo(const ShownCase& c, std::ostream* out) {
    *out << c.value;
}

class NumberToTextTest : public ::testing::TestWithParam<ShownCase> {};

TEST_P(NumberToTextTest, ShowsTheNumberInItsClassicForm) {
    EXPECT_EQ(NumberToText(GetParam().value), GetParam().text);
}

// The values sit on both sides of each change of form. Rounding to 15 significant digits turns
// 7.000000000000001 into 7, 999999999999999 is still written out while 1e15 takes an exponent, and
// .0001 stays plain while 0.00001 becomes 1E-05. Negative zero loses its sign.
INSTANTIATE_TEST_SUITE_P(
    Table, NumberToTextTest,
    ::testing::Values(
        ShownCase{7, " 7"}, ShownCase{0, " 0"}, ShownCase{-0.0, " 0"}, ShownCase{100, " 100"},
        ShownCase{-7, "-7"}, ShownCase{12, " 12"}, ShownCase{2.5, " 2.5"}, ShownCase{0.5, " .5"},
        ShownCase{-0.5, "-.5"}, ShownCase{-0.25, "-.25"}, ShownCase{1.0 / 3, " .333333333333333"},
        ShownCase{2.0 / 3, " .666666666666667"}, ShownCase{7.000000000000001, " 7"},
        ShownCase{4.0 / 3, " 1.33333333333333"}, ShownCase{2.9925187032419, " 2.9925187032419"},
        ShownCase{0.0001, " .0001"}, ShownCase{-0.000123, "-.000123"},
        ShownCase{999999999999999.0, " 999999999999999"}, ShownCase{1e15, " 1E+15"},
        ShownCase{1e16, " 1E+16"}, ShownCase{-2.5e-20, "-2.5E-20"}, ShownCase{0.00001, " 1E-05"},
        ShownCase{1.7976931348623157e308, " 1.79769313486232E+308"},
        ShownCase{5e-324, " 4.94065645841247E-324"}, ShownCase{9999999999999999.0, " 1E+16"},
        ShownCase{0.99999999999999999, " 1"}));

TEST(NumberToText, NeverShowsNonFiniteValues) {
    for (double value :
         {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
          std::numeric_limits<double>::quiet_NaN()}) {
        const std::string text = NumberToText(value);
        EXPECT_EQ(text.find("inf"), std::string::npos) << text;
        EXPECT_EQ(text.find("nan"), std::string::npos) << text;
    }
}

TEST(NumberToPlainText, DropsOnlyTheLeadingBlank) {
    EXPECT_EQ(NumberToPlainText(3), "3");
    EXPECT_EQ(NumberToPlainText(0), "0");
    EXPECT_EQ(NumberToPlainText(12), "12");
    EXPECT_EQ(NumberToPlainText(-7), "-7");
    EXPECT_EQ(NumberToPlainText(0.5), ".5");
}

// `value` is what the leading part of `text` must give; 0 also stands for text without a readable
// number.
struct ReadCase {
    const char* text;
    double value;
};

void PrintTo(const ReadCase& c, std::ostream* out) {
    *out << '\'' << c.text << '\'';
}

class TextToNumberTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(TextToNumberTest, ReadsTheLeadingNumber) {
    const double read = TextToNumber(GetParam().text);
    EXPECT_EQ(read, GetParam().value) << '\'' << GetParam().text << '\'';
    // -0.0 compares equal to 0, so the comparison above would let it pass; only the sign bit tells
    // them apart.
    EXPECT_FALSE(std::signbit(read) && read == 0) << "negative zero";
}

// Blanks, tabs and line feeds are skipped even between digits, so "1 2" gives 12, but a carriage
// return ends the number and "1\r2" gives 1. An exponent without digits is ignored, as in "1e+". A
// number too large for a double gives 0, which includes 1.79769313486232E+308, the text shown for
// the largest double.
INSTANTIATE_TEST_SUITE_P(
    Table, TextToNumberTest,
    ::testing::Values(ReadCase{"12", 12}, ReadCase{" -3", -3}, ReadCase{"+  7", 7},
                      ReadCase{"4x", 4}, ReadCase{"x4", 0}, ReadCase{"", 0}, ReadCase{"1 2", 12},
                      ReadCase{"2.5.1", 2.5}, ReadCase{"1e2", 100}, ReadCase{"1,000", 1},
                      ReadCase{"abc", 0}, ReadCase{" 1 2", 12}, ReadCase{"-.5", -0.5},
                      ReadCase{"5 ", 5}, ReadCase{"\t5\n", 5}, ReadCase{"1E+2", 100},
                      ReadCase{"2.5e-1", 0.25}, ReadCase{"1e", 1}, ReadCase{"1e+", 1},
                      ReadCase{"1e-x", 1}, ReadCase{"-", 0}, ReadCase{".", 0}, ReadCase{"+-3", 0},
                      ReadCase{"-0", 0}, ReadCase{"5.", 5}, ReadCase{"05", 5}, ReadCase{"1\r2", 1},
                      ReadCase{"1e400", 0}, ReadCase{"-1e400", 0},
                      ReadCase{"1e99999999999999999999", 0},
                      ReadCase{"1.7976931348623157e308", 1.7976931348623157e308},
                      ReadCase{" 1.79769313486232E+308", 0}));

TEST(TextToNumber, ReadsBackEveryShownNumber) {
    for (double value : {1e16, -2.5e-20, 0.1, 1.0 / 3, -123456.789, 1e-300, 6.02e23, 0.5, 42.0}) {
        const double back = TextToNumber(NumberToText(value));
        // The first trip may lose digits, as 1.0 / 3 keeps only 15 of them. After that the value
        // must be stable, so the second trip is compared exactly and the first only within a
        // relative error of 1e-14.
        EXPECT_EQ(back, TextToNumber(NumberToText(back))) << value;
        EXPECT_NEAR(back, value, std::fabs(value) * 1e-14) << value;
    }
}

TEST(FitsInField, KeepsExactlyTheValuesWhoseTextReadsBack) {
    // The smallest value here whose text no longer reads back. Its 15-digit rounding goes up to
    // 1.79769313486232E+308, above the largest double, while the next double below rounds down to
    // 1.79769313486231E+308 and still fits.
    const double limit = 1.7976931348623151e308;
    const double below = std::nextafter(limit, 0.0);
    EXPECT_TRUE(FitsInField(below));
    EXPECT_NE(TextToNumber(NumberToText(below)), 0);
    EXPECT_FALSE(FitsInField(limit));
    EXPECT_EQ(TextToNumber(NumberToText(limit)), 0);
    EXPECT_FALSE(FitsInField(-std::numeric_limits<double>::max()));
    EXPECT_FALSE(FitsInField(std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(FitsInField(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_TRUE(FitsInField(0));
    EXPECT_TRUE(FitsInField(-1e300));
}

// A language that writes a decimal comma, for the length of a test.
class DecimalComma : public ::testing::Test {
protected:
    void SetUp() override { UseDecimalMark(DecimalMark::Comma); }
    // Runs after a failed test too, so the comma cannot leak into tests that expect the point.
    void TearDown() override { UseDecimalMark(DecimalMark::Point); }
};

// Unlike the point form, which shows .5, the comma form keeps the zero before the mark: 0,5.
// Exponents and the blank for the sign stay as they are.
TEST_F(DecimalComma, ShowsTheCommaWithALeadingZero) {
    for (const ShownCase& c :
         {ShownCase{7, " 7"}, ShownCase{0, " 0"}, ShownCase{-7, "-7"}, ShownCase{2.5, " 2,5"},
          ShownCase{0.5, " 0,5"}, ShownCase{-0.5, "-0,5"}, ShownCase{-1.5, "-1,5"},
          ShownCase{1.0 / 3, " 0,333333333333333"}, ShownCase{4.0 / 3, " 1,33333333333333"},
          ShownCase{0.0001, " 0,0001"}, ShownCase{1e16, " 1E+16"}, ShownCase{-2.5e-20, "-2,5E-20"},
          ShownCase{1234567.25, " 1234567,25"}})
        EXPECT_EQ(NumberToText(c.value), c.text) << c.value;
    EXPECT_EQ(NumberToPlainText(0.5), "0,5");
}

// Either mark is taken as the separator, but only once: in "1.000,5" the point is the separator,
// the comma ends the number, and the result is 1.
TEST_F(DecimalComma, ReadsTheCommaAndThePointAsTheOneSeparator) {
    for (const ReadCase& c :
         {ReadCase{"2,5", 2.5}, ReadCase{"2.5", 2.5}, ReadCase{",5", 0.5}, ReadCase{"0,5", 0.5},
          ReadCase{"-1,5", -1.5}, ReadCase{" - 1 , 5 ", -1.5}, ReadCase{"2,5,1", 2.5},
          ReadCase{"2,5.1", 2.5}, ReadCase{"1.000,5", 1}, ReadCase{",", 0}, ReadCase{"-,", 0},
          ReadCase{"2,5E-1", 0.25}, ReadCase{"12", 12}, ReadCase{"4x", 4}})
        EXPECT_EQ(TextToNumber(c.text), c.value) << '\'' << c.text << '\'';
    for (double value : {1e16, -2.5e-20, 0.1, 1.0 / 3, -123456.789, 1e-300, 6.02e23, 0.5, 42.0}) {
        const double back = TextToNumber(NumberToText(value));
        EXPECT_EQ(back, TextToNumber(NumberToText(back))) << value;
        EXPECT_NEAR(back, value, std::fabs(value) * 1e-14) << value;
    }
}

// The comparison is of characters, not of values: ",5" and "0,5" differ under both marks although
// they read as the same number.
TEST(SameNumberText, TakesTheSeparatorsAsOneOnlyWithTheComma) {
    struct Case {
        const char* a;
        const char* b;
        // The expected answers with the point and with the comma in use, in that order.
        bool point;
        bool comma;
    };
    for (const Case& c : {Case{"2.5", "2.5", true, true}, Case{"2,5", "2.5", false, true},
                          Case{"2,5", "2,5", true, true}, Case{",5", "0,5", false, false},
                          Case{"25", "2,5", false, false}, Case{"2,5", "2;5", false, false},
                          Case{"", "", true, true}}) {
        SCOPED_TRACE(std::string(c.a) + " and " + c.b);
        EXPECT_EQ(SameNumberText(c.a, c.b), c.point);
        // The checks between the two switches are EXPECTs, which do not leave the test, so the
        // point is restored even when one fails.
        UseDecimalMark(DecimalMark::Comma);
        EXPECT_EQ(SameNumberText(c.a, c.b), c.comma);
        UseDecimalMark(DecimalMark::Point);
    }
}

// Long input must be neither cut nor refused for its length alone. 5000 zeros after the point put
// the final 1 below the smallest double, which gives 0, and 300 ones still fit a double, so the
// trailing x must change nothing.
TEST(TextToNumber, ReadsAVeryLongRunOfDigits) {
    EXPECT_EQ(TextToNumber(std::string(400, '9')), 0);  // beyond a double
    EXPECT_EQ(TextToNumber("0." + std::string(5000, '0') + "1"), 0);
    EXPECT_EQ(TextToNumber(std::string(300, '1') + "x"), TextToNumber(std::string(300, '1')));
}

}  // namespace
}  // namespace quillfen
