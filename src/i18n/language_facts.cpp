#include "i18n/language_facts.h"

#include <algorithm>
#include <array>

#include "i18n/translate.h"

namespace quillfen {
namespace {

// One row a language, in the order of the codes. tools/languages.py reads the
// Windows locales from this file, so a row starts with its .code, names its
// .windowsLocale as a plain string and holds no brace within it.
constexpr std::array kFacts = {
    LanguageFacts{.code = "de",
                  .englishName = TrMark("German"),
                  .decimalMark = DecimalMark::Comma,
                  .windowsLocale = "de-DE"},
    LanguageFacts{.code = "en",
                  .englishName = TrMark("English"),
                  .decimalMark = DecimalMark::Point,
                  .windowsLocale = "en-US"},
    LanguageFacts{.code = "es",
                  .englishName = TrMark("Spanish"),
                  .decimalMark = DecimalMark::Comma,
                  .windowsLocale = "es-ES"},
    LanguageFacts{.code = "fr",
                  .englishName = TrMark("French"),
                  .decimalMark = DecimalMark::Comma,
                  .windowsLocale = "fr-FR"},
    LanguageFacts{.code = "it",
                  .englishName = TrMark("Italian"),
                  .decimalMark = DecimalMark::Comma,
                  .windowsLocale = "it-IT"},
    LanguageFacts{.code = "nl",
                  .englishName = TrMark("Dutch"),
                  .decimalMark = DecimalMark::Comma,
                  .windowsLocale = "nl-NL"},
    LanguageFacts{.code = "pl",
                  .englishName = TrMark("Polish"),
                  .decimalMark = DecimalMark::Comma,
                  .windowsLocale = "pl-PL"},
    // Brazilian Portuguese, which students in Portugal are given too.
    LanguageFacts{.code = "pt",
                  .englishName = TrMark("Portuguese"),
                  .decimalMark = DecimalMark::Comma,
                  .windowsLocale = "pt-BR"},
    LanguageFacts{.code = "uk",
                  .englishName = TrMark("Ukrainian"),
                  .decimalMark = DecimalMark::Comma,
                  .windowsLocale = "uk-UA"},
};

}  // namespace

const LanguageFacts* FactsOf(std::string_view code) {
    const auto found = std::find_if(kFacts.begin(), kFacts.end(),
                                    [code](const LanguageFacts& row) { return row.code == code; });
    return found == kFacts.end() ? nullptr : &*found;
}

}  // namespace quillfen
