#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/number_text.h"

namespace quillfen {

// The languages the program ships translations for, besides its English.
inline constexpr std::array<std::string_view, 8> kShippedLanguages = {"de", "es", "fr", "it",
                                                                      "nl", "pl", "pt", "uk"};
inline constexpr std::string_view kEnglish = "en";

// The language of a language code or locale name, in lower case: "de" for
// "de", "de-AT", "de_DE.UTF-8" or "de_DE@euro"; "en" for the "C" and "POSIX"
// locales. Nothing when the text is no language code at all.
std::optional<std::string> LanguageOfCode(std::string_view code);

bool IsShipped(std::string_view language);

// The language a POSIX locale environment asks for, looked up in gettext's
// order: the first shipped language in the list LANGUAGE holds, else the one
// of the first of LC_ALL, LC_MESSAGES and LANG that is set. English when that
// is not a shipped language.
std::string LanguageFromEnvironment(const std::function<const char*(const char*)>& variable);

// Where the compiled catalogue of a language lies below an installation
// prefix (or a build folder): share/locale/LANG/LC_MESSAGES/quillfen1.mo.
std::string CatalogueFile(const std::string& prefix, std::string_view language);

// The decimal separator a language writes at school: the point in English,
// the comma in every other language shipped. A language not listed keeps the
// point.
DecimalMark DecimalMarkOf(std::string_view language);

// Makes Tr give that language: reads its catalogue below the prefix, and
// numbers take the language's decimal separator. English, or a catalogue that
// is missing or broken, gives the original texts and the point; false then
// for a language other than English.
bool UseLanguage(std::string_view language, const std::string& prefix);

// The same with the catalogue's bytes, as the browser page fetched them.
bool UseLanguageCatalogue(std::string_view language, std::string_view bytes);

// The language in use: "en" or one of the shipped ones.
const std::string& LanguageInUse();

// A shipped language's name in English, marked for translation ("German" for
// "de"); "English" for any other code.
const char* LanguageEnglishName(std::string_view language);

}  // namespace quillfen
