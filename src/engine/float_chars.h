#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <version>

// libstdc++ from 11 and MSVC announce floating-point to_chars and from_chars
// with this macro; libc++ 13 has neither.
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
#define QUILLFEN_LIBRARY_FLOAT_CHARCONV 1
#else
#define QUILLFEN_LIBRARY_FLOAT_CHARCONV 0
#endif

// The two conversions between doubles and decimal texts that the number
// fields rest on. The standard library's floating-point to_chars/from_chars
// are used where the library has them; elsewhere (libc++ before 14, as in
// the WebAssembly toolchain) a fallback built on the C library gives the very
// same results. Both are compiled where the library has both, so that a test
// can hold them side by side.
namespace quillfen::float_chars {

// A positive finite number rounded to a count of significant digits:
// digits "d1d2d3..." (exactly that many) and the decimal exponent of d1.
struct Decimal {
    std::string digits;
    int exponent = 0;
    bool operator==(const Decimal&) const = default;
};

// number is "[-]DIGITS[.DIGITS][e[+|-]DIGITS]" (at least one digit before
// the exponent). Nothing when the value is beyond the range of a double or
// so small that it reads as 0 although its digits are not all 0.
using Reading = std::optional<double>;

Decimal RoundToDigits(double magnitude, int significant);
Reading ReadNumber(std::string_view number);

namespace fallback {
Decimal RoundToDigits(double magnitude, int significant);
Reading ReadNumber(std::string_view number);
}  // namespace fallback

#if QUILLFEN_LIBRARY_FLOAT_CHARCONV
namespace library {
Decimal RoundToDigits(double magnitude, int significant);
Reading ReadNumber(std::string_view number);
}  // namespace library
#endif

// Whether the standard library converts floating-point numbers itself.
bool LibraryHasFloatConversions();

}  // namespace quillfen::float_chars
