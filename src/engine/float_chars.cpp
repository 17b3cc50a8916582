#include "engine/float_chars.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace quillfen::float_chars {
namespace {

// Scientific text "d.ddde+XX" (any decimal point, any exponent width) split
// into its digits and its exponent.
Decimal SplitScientific(std::string_view text) {
    Decimal decimal;
    const auto e = text.find_first_of("eE");
    for (char c : text.substr(0, e))
        if (c >= '0' && c <= '9') decimal.digits += c;
    if (e != std::string_view::npos) {
        const std::string power(text.substr(e + 1));
        decimal.exponent = static_cast<int>(std::strtol(power.c_str(), nullptr, 10));
    }
    return decimal;
}

}  // namespace

#if QUILLFEN_LIBRARY_FLOAT_CHARCONV
namespace library {
namespace {

bool AnyNonZeroDigit(std::string_view number) {
    for (char c : number) {
        if (c == 'e' || c == 'E') break;
        if (c >= '1' && c <= '9') return true;
    }
    return false;
}

}  // namespace

Decimal RoundToDigits(double magnitude, int significant) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                      std::chars_format::scientific, significant - 1);
    return SplitScientific(std::string_view(buffer, static_cast<size_t>(result.ptr - buffer)));
}

Reading ReadNumber(std::string_view number) {
    double value = 0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec != std::errc{} || !std::isfinite(value)) return std::nullopt;
    if (value == 0 && AnyNonZeroDigit(number)) return std::nullopt;
    return value;
}

}  // namespace library
#endif

namespace fallback {

Decimal RoundToDigits(double magnitude, int significant) {
    // printf's %e rounds exactly (round half to even on the exact binary
    // value) in both glibc and musl, as to_chars does.
    char buffer[64];
    const int length = std::snprintf(buffer, sizeof buffer, "%.*e", significant - 1, magnitude);
    return SplitScientific(std::string_view(buffer, length > 0 ? static_cast<size_t>(length) : 0));
}

Reading ReadNumber(std::string_view number) {
    // The text is rewritten without a decimal point, as whole digits and a
    // shifted exponent, so that no locale's decimal separator matters.
    std::string digits;
    size_t i = 0;
    const bool negative = !number.empty() && number[0] == '-';
    if (negative) ++i;
    long long shift = 0;
    bool point = false;
    for (; i < number.size() && number[i] != 'e' && number[i] != 'E'; ++i) {
        if (number[i] == '.') {
            point = true;
        } else {
            if (point) --shift;
            if (!digits.empty() || number[i] != '0') digits += number[i];
        }
    }
    if (digits.empty()) return negative ? -0.0 : 0.0;
    long long exponent = 0;
    if (i < number.size()) {
        ++i;
        bool negativeExponent = false;
        if (i < number.size() && (number[i] == '+' || number[i] == '-'))
            negativeExponent = number[i++] == '-';
        // Far beyond any double either way; the clamp keeps the sum in range.
        constexpr long long kClamp = 1'000'000'000;
        for (; i < number.size(); ++i)
            exponent = std::min(kClamp, exponent * 10 + (number[i] - '0'));
        if (negativeExponent) exponent = -exponent;
    }
    const std::string text =
        (negative ? "-" : "") + digits + "e" + std::to_string(exponent + shift);
    const double value = std::strtod(text.c_str(), nullptr);
    if (!std::isfinite(value) || value == 0) return std::nullopt;
    return value;
}

}  // namespace fallback

Decimal RoundToDigits(double magnitude, int significant) {
#if QUILLFEN_LIBRARY_FLOAT_CHARCONV
    return library::RoundToDigits(magnitude, significant);
#else
    return fallback::RoundToDigits(magnitude, significant);
#endif
}

Reading ReadNumber(std::string_view number) {
#if QUILLFEN_LIBRARY_FLOAT_CHARCONV
    return library::ReadNumber(number);
#else
    return fallback::ReadNumber(number);
#endif
}

bool LibraryHasFloatConversions() {
    return QUILLFEN_LIBRARY_FLOAT_CHARCONV != 0;
}

}  // namespace quillfen::float_chars
