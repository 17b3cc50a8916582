// Any byte string into TextToNumber, with the decimal point and with the
// decimal comma: it must never crash, must give a finite value, must agree
// with a separate reading of the same text, and the value must settle after
// one trip through NumberToText.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/number_text.h"
#include "fuzz_check.h"

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A second reading of the text, by another road: drop blanks, tabs and line
// feeds, take the longest prefix that is a decimal number (its separator a
// point, or with the comma either a point or a comma), and let strtod (the
// program never changes the C locale) turn it into a double.
double ReferenceReading(std::string_view text, bool comma) {
    std::string kept;
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n') kept += c;

    std::string number;
    size_t i = 0;
    if (i < kept.size() && (kept[i] == '+' || kept[i] == '-')) number += kept[i++];
    size_t digits = 0;
    bool point = false;
    const auto separator = [comma](char c) { return c == '.' || (comma && c == ','); };
    for (; i < kept.size() && (IsDigit(kept[i]) || (separator(kept[i]) && !point)); ++i) {
        if (separator(kept[i])) {
            point = true;
            number += '.';
        } else {
            ++digits;
            number += kept[i];
        }
    }
    if (digits == 0) return 0;
    if (i < kept.size() && (kept[i] == 'e' || kept[i] == 'E')) {
        size_t j = i + 1;
        if (j < kept.size() && (kept[j] == '+' || kept[j] == '-')) ++j;
        if (j < kept.size() && IsDigit(kept[j])) {
            while (j < kept.size() && IsDigit(kept[j])) ++j;
            number += kept.substr(i, j - i);
        }
    }
    const double value = std::strtod(number.c_str(), nullptr);
    return std::isfinite(value) ? value : 0;  // beyond the range of a double
}

void Check(std::string_view text, bool comma) {
    using quillfen::fuzz::Show;
    const double value = quillfen::TextToNumber(text);
    QUILLFEN_FUZZ_CHECK(std::isfinite(value), Show(value));

    const double expected = ReferenceReading(text, comma);
    QUILLFEN_FUZZ_CHECK(value == expected, Show(value) + " expected " + Show(expected));

    // Written out and read back, the value lands on its 15-digit rounding
    // (or on 0 when that rounding is beyond a double), and from there on the
    // text and the value no longer change.
    const std::string shown = quillfen::NumberToText(value);
    const double back = quillfen::TextToNumber(shown);
    double rounded = 0;
    const bool fits = quillfen::fuzz::Round15(value, rounded);
    QUILLFEN_FUZZ_CHECK(fits == quillfen::FitsInField(value), Show(value));
    QUILLFEN_FUZZ_CHECK(back == (fits ? rounded : 0.0), shown + " read as " + Show(back));
    QUILLFEN_FUZZ_CHECK(quillfen::NumberToText(back) == (fits ? shown : " 0"), shown);
    QUILLFEN_FUZZ_CHECK(quillfen::TextToNumber(quillfen::NumberToText(back)) == back, shown);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Check(text, false);
    quillfen::UseDecimalMark(quillfen::DecimalMark::Comma);
    Check(text, true);
    quillfen::UseDecimalMark(quillfen::DecimalMark::Point);
    return 0;
}
