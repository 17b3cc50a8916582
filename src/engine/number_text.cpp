/*
 * Turns doubles into the texts that fields show and keep, and turns such texts back into doubles.
 * Writing goes through Unsigned, which always uses a point, and then Marked, which swaps in the
 * mark in use; reading drops blanks, turns the separator into a point and leaves the conversion to
 * ReadNumber. Both directions and the comparison of texts share one decimal mark, so a change of
 * mark alters how texts already in fields are read.
 */
#include "engine/number_text.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/float_chars.h"

namespace quillfen {
namespace {

constexpr int kSignificantDigits = 15;
// Decimal exponents outside this range are written in exponent form, which
// keeps every text short (at most 22 characters).
constexpr int kSmallestFixedExponent = -4;
constexpr int kLargestFixedExponent = kSignificantDigits - 1;

std::string Unsigned(double magnitude) {
    // 15 significant digits, rounded, in any locale.
    const float_chars::Decimal rounded = float_chars::RoundToDigits(magnitude, kSignificantDigits);
    std::string digits = rounded.digits;
    // The exponent is taken after rounding, so a carry counts: 999999999999999.9 rounds to 1 with
    // exponent 15 and comes out as "1E+15".
    const int exponent = rounded.exponent;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    if (exponent < kSmallestFixedExponent || exponent > kLargestFixedExponent) {
        std::string text = digits.substr(0, 1);
        if (digits.size() > 1) text += "." + digits.substr(1);
        std::string power = std::to_string(std::abs(exponent));
        if (power.size() < 2) power.insert(0, "0");
        return text + (exponent < 0 ? "E-" : "E+") + power;
    }
    // 0.05 has digits "5" and exponent -2: one zero goes in between, giving ".05".
    if (exponent < 0) return "." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    const auto whole = static_cast<size_t>(exponent) + 1;
    // 1200 has digits "12" and exponent 3, so four places stand before the point and two zeros are
    // put back.
    if (digits.size() <= whole) return digits + std::string(whole - digits.size(), '0');
    return digits.substr(0, whole) + "." + digits.substr(whole);
}

DecimalMark& MarkInUse() {
    static DecimalMark mark = DecimalMark::Point;
    return mark;
}

bool IsSeparator(char c) {
    return c == '.' || (c == ',' && MarkInUse() == DecimalMark::Comma);
}

// The point of Unsigned's text as the student's language writes it.
std::string Marked(std::string text) {
    if (MarkInUse() == DecimalMark::Point) return text;
    if (!text.empty() && text.front() == '.') text.insert(0, "0");
    for (char& c : text)
        if (c == '.') c = ',';
    return text;
}

bool Ignored(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

void UseDecimalMark(DecimalMark mark) {
    MarkInUse() = mark;
}

DecimalMark DecimalMarkInUse() {
    return MarkInUse();
}

std::string NumberToText(double value) {
    if (!std::isfinite(value) || value == 0) return " 0";
    return (value < 0 ? "-" : " ") + Marked(Unsigned(std::fabs(value)));
}

// Compares characters, not values: "2.50" and "2.5" differ.
bool SameNumberText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i] && !(IsSeparator(a[i]) && IsSeparator(b[i]))) return false;
    return true;
}

bool FitsInField(double value) {
    // From here up the 15-digit text rounds to 1.79769313486232E+308, which
    // is beyond the largest double.
    constexpr double kFirstTooLarge = 1.7976931348623151e308;
    return std::isfinite(value) && std::fabs(value) < kFirstTooLarge;
}

std::string NumberToPlainText(double value) {
    std::string text = NumberToText(value);
    if (!text.empty() && text.front() == ' ') text.erase(0, 1);
    return text;
}

double TextToNumber(std::string_view text) {
    std::string clean;
    clean.reserve(text.size());
    for (char c : text)
        if (!Ignored(c)) clean += c;

    // Collect the longest prefix that forms a number, in the form ReadNumber takes.
    std::string number;
    size_t i = 0;
    if (i < clean.size() && (clean[i] == '+' || clean[i] == '-')) {
        // A plus is dropped because the form ReadNumber takes allows only a minus in front.
        if (clean[i] == '-') number += '-';
        ++i;
    }
    bool anyDigit = false;
    bool point = false;
    for (; i < clean.size(); ++i) {
        const char c = clean[i];
        if (IsDigit(c)) {
            anyDigit = true;
            number += c;
        } else if (IsSeparator(c) && !point) {
            // A second separator ends the number: "1.2.3" reads as 1.2.
            point = true;
            number += '.';
        } else {
            break;
        }
    }
    // Texts such as "-" or "." end here, which keeps ReadNumber's rule of at least one digit.
    if (!anyDigit) return 0;
    if (i < clean.size() && (clean[i] == 'e' || clean[i] == 'E')) {
        size_t j = i + 1;
        // The exponent is built apart and joined only when a digit follows: "2e+" reads as 2.
        std::string exponent = "e";
        if (j < clean.size() && (clean[j] == '+' || clean[j] == '-')) exponent += clean[j++];
        const size_t firstDigit = j;
        while (j < clean.size() && IsDigit(clean[j])) exponent += clean[j++];
        if (j > firstDigit) number += exponent;
    }

    const float_chars::Reading value = float_chars::ReadNumber(number);
    if (!value) return 0;
    return *value + 0.0;  // no negative zero
}

}  // namespace quillfen
