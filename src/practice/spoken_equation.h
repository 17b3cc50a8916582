#pragma once

#include <string>

namespace quillfen {

// The texts of a practice screen's equation display, as shown.
struct EquationDisplay {
    std::string coefficient;  // before the X: blank for 1, "-" for -1
    std::string denominator;  // of X over d, read only while the bar shows
    std::string bar;
    std::string constant;  // the left-hand constant with its sign, or blank
    std::string right;     // the right-hand side
};

// The equation as one sentence for a screen reader, built from what is shown:
// "X + 5 = 7", "4X = 12", "-X over 4 = 3", "2X - 3 = 1E+16". Blanks are run
// together, a minus sign stays where it is shown, and a plus sign is spoken
// only between the X and the constant, as one reads it aloud.
std::string SpokenEquation(const EquationDisplay& display);

// The same equation as one writes it on paper, the fraction with a slash:
// "X + 5 = 7", "-X/4 = 3". For the result a student hands in.
std::string WrittenEquation(const EquationDisplay& display);

}  // namespace quillfen
