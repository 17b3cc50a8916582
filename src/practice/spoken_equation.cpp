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

std::string SpokenEquation(const EquationDisplay& display) {
    std::string left = Leading(display.coefficient) + "X";
    const std::string denominator = Leading(display.denominator);
    if (!Squeezed(display.bar).empty() && !denominator.empty())
        // TRANSLATORS: a fraction read aloud: {1} is X with its sign, {2} the
        // denominator ("-X over 4").
        left = TrFill("{1} over {2}", {left, denominator});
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

}  // namespace quillfen
