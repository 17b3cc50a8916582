#pragma once

#include <string>
#include <string_view>

namespace quillfen {

// The form in which every number is shown and kept in a field: one leading
// blank for 0 or more, "-" for a negative number, no 0 before the point of a
// fraction below 1 in magnitude, at most 15 significant digits. Magnitudes from
// 1E+15 up and below 1E-04 take the exponent form ' 1E+16', '-2.5E-20'.
std::string NumberToText(double value);

// NumberToText without the leading blank of a number of 0 or more.
std::string NumberToPlainText(double value);

// Whether a value survives being kept in a field: finite, and not so large
// that its 15-digit text would read back beyond the range of a double.
bool FitsInField(double value);

// A lenient parse that never fails: blanks, tabs and line feeds are ignored,
// reading stops at the first character that cannot continue the number, and
// a text without a number (or one beyond the range of a double) gives 0.
double TextToNumber(std::string_view text);

}  // namespace quillfen
