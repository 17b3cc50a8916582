#pragma once

#include <string>
#include <string_view>

namespace quillfen {

// The decimal separator of the student's language: English writes a point,
// the other languages shipped write a comma at school. The program never
// groups thousands, so a comma can mean nothing else. Set with the language;
// the point until then.
enum class DecimalMark { Point, Comma };
void UseDecimalMark(DecimalMark mark);
DecimalMark DecimalMarkInUse();

// The form in which every number is shown and kept in a field: one leading
// blank for 0 or more, "-" for a negative number, at most 15 significant
// digits. Magnitudes from 1E+15 up and below 1E-04 take the exponent form
// ' 1E+16', '-2.5E-20'. With the point, a fraction below 1 in magnitude has no
// 0 before it (' .5'); with the comma it has ('-0,5', ' 2,5E-20').
std::string NumberToText(double value);

// NumberToText without the leading blank of a number of 0 or more.
std::string NumberToPlainText(double value);

// Whether a value survives being kept in a field: finite, and not so large
// that its 15-digit text would read back beyond the range of a double.
bool FitsInField(double value);

// A lenient parse that never fails: blanks, tabs and line feeds are ignored,
// reading stops at the first character that cannot continue the number, and
// a text without a number (or one beyond the range of a double) gives 0. With
// the comma, a field takes both "," and "." as the one decimal separator
// ("2,5", "2.5", ",5"); with the point, reading stops at a comma.
double TextToNumber(std::string_view text);

// Whether two fields hold the same text, but for the decimal separator where
// the comma is in use: "2,5" and "2.5" are the same then, and only then.
bool SameNumberText(std::string_view a, std::string_view b);

}  // namespace quillfen
