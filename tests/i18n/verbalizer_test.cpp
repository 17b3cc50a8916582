// What a speech engine is handed: the screens' sentences with their signs,
// operators, fraction bars, decimal marks, exponents and the variable put
// into words of the student's language, the digits kept.
#include "speech/verbalizer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "i18n/language.h"

namespace quillfen {
namespace {

struct Case {
    const char* sentence;
    const char* spoken;
};

struct Language {
    const char* code;
    std::vector<Case> cases;
};

TEST(Verbalize, PutsSignsMarksAndTheVariableIntoWordsOfEachLanguage) {
    const std::vector<Language> languages = {
        {"en",
         {{"X + 5 = 7", "x plus 5 equals 7"},
          {"-3X - 4 = 1E+16", "minus 3 x minus 4 equals 1 times 10 to the power of 16"},
          {"X over 4 = .5", "x over 4 equals 0 point 5"},
          {"2.5X = -2.5E-05",
           "2 point 5 x equals minus 2 point 5 times 10 to the power of minus 5"},
          {"-X/4 = 3", "minus x over 4 equals 3"},
          {"X =  2", "x equals 2"},
          {"Numbers 0-20", "Numbers 0 to 20"},
          // words, punctuation and a sentence's full stop stay as they are
          {"No. Right 1, No. Wrong 0. Exit", "No. Right 1, No. Wrong 0. Exit"},
          {"Type 2 Equations: X-ray, and/or", "Type 2 Equations: X-ray, and/or"}}},
        {"de",
         {{"2,5X + 3 = 7", "2 Komma 5 x plus 3 gleich 7"},
          {"X durch 4 = -0,5", "x durch 4 gleich minus 0 Komma 5"},
          {"Richtig 1, falsch 0", "Richtig 1, falsch 0"},
          {"Zahlen 0-50", "Zahlen 0 bis 50"},
          {"1E+16", "1 mal 10 hoch 16"}}},
        {"fr", {{"-X + 2,5 = 1", "moins x plus 2 virgule 5 égale 1"}}},
        {"es", {{"3X = 4,5", "3 x igual a 4 coma 5"}}},
        {"it", {{"X - 1 = 0,5", "x meno 1 uguale 0 virgola 5"}}},
        {"nl", {{"X + 1,5 = 2", "x plus 1 komma 5 is 2"}}},
        {"pl", {{"X - 2 = 0,5", "x minus 2 równa się 0 przecinek 5"}}},
        {"pt", {{"2X = 1,5", "2 x igual a 1 vírgula 5"}}},
        {"uk", {{"X + 5 = 7,5", "ікс плюс 5 дорівнює 7 кома 5"}}},
    };
    for (const Language& language : languages) {
        ASSERT_TRUE(UseLanguage(language.code, QUILLFEN_CATALOGUE_PREFIX)) << language.code;
        for (const Case& c : language.cases)
            EXPECT_EQ(Verbalize(c.sentence), c.spoken) << language.code;
    }
    UseLanguage("en", QUILLFEN_CATALOGUE_PREFIX);
}

}  // namespace
}  // namespace quillfen
