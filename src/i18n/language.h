#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/number_text.h"
#include "i18n/shipped_languages.h"

namespace quillfen {

// kShippedLanguages, the languages the program ships translations for besides
// its English, comes from po/LINGUAS (i18n/shipped_languages.h is written into
// the build folder); what it knows of each is in i18n/language_facts.h.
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

// The decimal separator a language writes at school, from its row of facts; a
// language with no row keeps the point.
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

// A language's name in English from its row of facts, marked for translation
// ("German" for "de"); "English" for a code with no row.
const char* LanguageEnglishName(std::string_view language);

}  // namespace quillfen
