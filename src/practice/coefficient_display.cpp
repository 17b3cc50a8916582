/*
 * Turns a number or the coefficient of x into the short label texts of an equation display,
 * choosing between a bare sign, a unit fraction and a plain number.
 */
#include "practice/coefficient_display.h"

#include <cmath>

#include "engine/drill.h"
#include "engine/number_text.h"

namespace quillfen {

std::string SignedText(double value) {
    if (value > 0) return "+" + NumberToText(value);
    if (value < 0) return NumberToText(value);
    return " ";
}

CoefficientTexts CoefficientDisplay(double coefficient, const CoefficientRule& rule, Drill& drill) {
    if (coefficient == 1) return {" ", " ", " "};
    if (coefficient == -1) return {rule.minusOne, " ", " "};
    const double magnitude = std::fabs(coefficient);
    if (rule.unitFractions && magnitude > 0 && magnitude < 1) {
        const double denominator = drill.Snap(std::fabs(1 / coefficient));
        // For 0.25, d is 4 and the fraction shows; for 0.4, d is 2.5, which wholeDenominator turns
        // down, so the number shows.
        if (std::isfinite(denominator) &&
            (!rule.wholeDenominator || denominator == std::trunc(denominator)))
            return {coefficient < 0 ? "-" : " ", NumberToText(denominator), rule.bar};
    }
    return {NumberToText(coefficient), " ", " "};
}

}  // namespace quillfen
