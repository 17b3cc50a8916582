// The input's first eight bytes as a double: every finite value must come out
// of NumberToText in the field form, short, and read back as the value rounded
// to 15 significant digits; where the language writes a decimal comma, as the
// same text with a comma and a 0 before a bare fraction, read back the same.

#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/number_text.h"
#include "fuzz_check.h"

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The text after its sign: "ddd", "ddd.ddd", ".000ddd" or "d[.ddd]E+dd" with
// no zero that carries nothing. Gives the count of significant digits and
// whether the exponent form was used, or false when the form is wrong.
bool ReadShape(const std::string& body, int& significant, bool& exponentForm) {
    const auto e = body.find('E');
    exponentForm = e != std::string::npos;
    const std::string mantissa = body.substr(0, e);
    if (mantissa.empty()) return false;

    const auto point = mantissa.find('.');
    const std::string whole = mantissa.substr(0, point);
    const std::string fraction = point == std::string::npos ? "" : mantissa.substr(point + 1);
    for (char c : whole + fraction)
        if (!IsDigit(c)) return false;
    if (point != std::string::npos && (fraction.empty() || fraction.back() == '0')) return false;
    if (whole.size() > 1 && whole.front() == '0') return false;
    if (whole == "0" && (point != std::string::npos || body != "0")) return false;

    const std::string digits = whole + fraction;
    const auto first = digits.find_first_not_of('0');
    significant = first == std::string::npos ? 0 : static_cast<int>(digits.size() - first);

    if (exponentForm) {
        if (whole.size() != 1 || whole == "0") return false;
        const std::string power = body.substr(e + 1);
        if (power.size() < 3 || (power[0] != '+' && power[0] != '-')) return false;
        for (size_t i = 1; i < power.size(); ++i)
            if (!IsDigit(power[i])) return false;
    }
    return true;
}

// The text of the point's form as a language with a decimal comma writes it.
std::string CommaForm(const std::string& text) {
    std::string body = text.substr(1);
    if (!body.empty() && body.front() == '.') body.insert(0, "0");
    for (char& c : body)
        if (c == '.') c = ',';
    return text.substr(0, 1) + body;
}

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using quillfen::fuzz::Show;
    double value = 0;
    if (size < sizeof value) return 0;
    std::memcpy(&value, data, sizeof value);
    if (!std::isfinite(value)) return 0;

    const std::string text = quillfen::NumberToText(value);
    const std::string what = Show(value) + " -> '" + text + "'";
    quillfen::UseDecimalMark(quillfen::DecimalMark::Comma);
    const std::string comma = quillfen::NumberToText(value);
    const double commaBack = quillfen::TextToNumber(comma);
    quillfen::UseDecimalMark(quillfen::DecimalMark::Point);
    QUILLFEN_FUZZ_CHECK(comma == CommaForm(text), what + " with a comma: '" + comma + "'");
    QUILLFEN_FUZZ_CHECK(!text.empty() && text.size() <= 24, what);
    const std::string lower = Lower(text);
    QUILLFEN_FUZZ_CHECK(lower.find("inf") == std::string::npos, what);
    QUILLFEN_FUZZ_CHECK(lower.find("nan") == std::string::npos, what);
    QUILLFEN_FUZZ_CHECK(text[0] == (value < 0 ? '-' : ' '), what);
    QUILLFEN_FUZZ_CHECK(quillfen::NumberToPlainText(value) == (value < 0 ? text : text.substr(1)),
                        what);

    int significant = 0;
    bool exponentForm = false;
    QUILLFEN_FUZZ_CHECK(ReadShape(text.substr(1), significant, exponentForm), what);
    QUILLFEN_FUZZ_CHECK(significant <= 15, what);
    if (value != 0) {
        const int exponent = quillfen::fuzz::Exponent15(value);
        QUILLFEN_FUZZ_CHECK(exponentForm == (exponent < -4 || exponent >= 15), what);
    }

    double rounded = 0;
    const bool fits = quillfen::fuzz::Round15(value, rounded);
    QUILLFEN_FUZZ_CHECK(fits == quillfen::FitsInField(value), what);
    if (!fits) return 0;
    const double back = quillfen::TextToNumber(text);
    QUILLFEN_FUZZ_CHECK(back == rounded, what + " read as " + Show(back));
    QUILLFEN_FUZZ_CHECK(commaBack == rounded, comma + " read as " + Show(commaBack));
    QUILLFEN_FUZZ_CHECK(quillfen::NumberToText(back) == text, what);
    return 0;
}
