#pragma once

#include <string>

namespace quillfen {

class Drill;

// The fraction bars: Multiply writes the long one, Divide the short one.
inline constexpr const char* kMultiplyBar = "----------";
inline constexpr const char* kDivideBar = "-------";

// How a screen shows a coefficient of x after an operation.
struct CoefficientRule {
    const char* bar;        // the bar of a unit fraction
    bool unitFractions;     // a coefficient between -1 and 1 may show as X over d
    bool wholeDenominator;  // ... only when d is whole
    const char* minusOne;   // what stands before the X for -1
};

// A left-hand constant with its sign: "+" and the number when positive, the
// number alone when negative, a single blank for 0.
std::string SignedText(double value);

// The three labels of the coefficient display: Label19 before the X, Label17
// the denominator, Label18 the bar.
struct CoefficientTexts {
    std::string sign;
    std::string denominator;
    std::string bar;
};

// A coefficient of 1 or -1 shows only its sign; one between -1 and 1 may show
// as X over its denominator d, the snapped |1/a|; any other coefficient, 0
// included, shows as its number, so the equation shown is always the
// equation held. The coefficient is snapped already.
CoefficientTexts CoefficientDisplay(double coefficient, const CoefficientRule& rule, Drill& drill);

}  // namespace quillfen
