#include "practice/spoken_equation.h"

#include <algorithm>

#include "i18n/translate.h"

namespace quillfen {
namespace {

// A number as shown, without its blanks: "+  2" is "+2", " 7" is "7".
std::string Squeezed(const std::string& text) {
    std::string result = text;
    std::erase_if(result, [](char c) { return c == ' ' || c == '\t'; });
    return result;
}

// A number that starts a side or a denominator: a plus sign there is not read.
std::string Leading(const std::string& text) {
    std::string result = Squeezed(text);
    if (!result.empty() && result.front() == '+') result.erase(0, 1);
    return result;
}

}  // namespace

namespace {

// The equation with its left-hand fraction X over d written as `fraction`
// makes it of X and d.
template <typename Fraction>
std::string Equation(const EquationDisplay& display, Fraction fraction) {
    std::string left = Leading(display.coefficient) + "X";
    const std::string denominator = Leading(display.denominator);
    if (!Squeezed(display.bar).empty() && !denominator.empty()) left = fraction(left, denominator);
    const std::string constant = Squeezed(display.constant);
    if (!constant.empty()) {
        const char sign = constant.front();
        if (sign == '+' || sign == '-')
            left += std::string(" ") + sign + " " + constant.substr(1);
        else
            left += " + " + constant;
    }
    return left + " = " + Leading(display.right);
}

}  // namespace

std::string SpokenEquation(const EquationDisplay& display) {
    return Equation(display, [](const std::string& x, const std::string& denominator) {
        // TRANSLATORS: a fraction read aloud: {1} is X with its sign, {2} the
        // denominator ("-X over 4").
        return TrFill("{1} over {2}", {x, denominator});
    });
}

std::string WrittenEquation(const EquationDisplay& display) {
    return Equation(display, [](const std::string& x, const std::string& denominator) {
        return x + "/" + denominator;
    });
}

}  // namespace quillfen
