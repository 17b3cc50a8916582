#pragma once

#include <string>
#include <string_view>

namespace quillfen {

// A sentence of the screens, as a screen reader gets it, made ready for a
// speech engine: the signs, the operators, the fraction bar, the decimal mark,
// the exponent and the variable become words of the student's language, and
// the digits stay digits, so that no engine guesses at "/", "-", "2,5" or a
// lone "X". "-3X + 2,5 = 7" is "minus 3 x plus 2 point 5 equals 7" in English
// with its decimal point, and "minus 3 x plus 2 Komma 5 gleich 7" in German.
// Every other word is left as it stands.
std::string Verbalize(std::string_view sentence);

}  // namespace quillfen
