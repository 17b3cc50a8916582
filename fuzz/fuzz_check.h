#pragma once

// Helpers shared by the fuzz targets: a check that stops the run so libFuzzer
// keeps the input, and the 15-digit rounding worked out apart from the engine.

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>

namespace quillfen::fuzz {

[[noreturn]] inline void Fail(const char* what, const std::string& detail) {
    std::fprintf(stderr, "fuzz check failed: %s [%s]\n", what, detail.c_str());
    std::abort();
}

#define QUILLFEN_FUZZ_CHECK(condition, detail)                          \
    do {                                                                \
        if (!(condition)) ::quillfen::fuzz::Fail(#condition, (detail)); \
    } while (false)

// The value written with 15 significant digits ("d.dddddddddddddde+XX").
inline std::string Scientific15(double value) {
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
    if (result.ec != std::errc{}) Fail("to_chars", "");
    return std::string(buffer, result.ptr);
}

// The value rounded to 15 significant digits; false when that rounding lands
// beyond the range of a double.
inline bool Round15(double value, double& rounded) {
    const std::string text = Scientific15(value);
    const auto result = std::from_chars(text.data(), text.data() + text.size(), rounded);
    return result.ec == std::errc{};
}

// The decimal exponent of the value once rounded to 15 significant digits.
inline int Exponent15(double value) {
    const std::string text = Scientific15(value);
    return std::atoi(text.c_str() + text.find('e') + 1);
}

inline std::string Show(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace quillfen::fuzz
