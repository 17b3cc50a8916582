/*
 * Works out which language the program should use and switches to it. Environment values are
 * reduced to a bare language code and checked against the shipped languages; UseLanguage then
 * reads the catalogue file of the chosen one and leaves the switch to UseLanguageCatalogue. The
 * catalogue, the decimal mark and the name held by InUse are program-wide state that has to change
 * together, which is why one function sets all three. English is built in and needs no file.
 */
#include "i18n/language.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

#include "i18n/language_facts.h"
#include "i18n/translate.h"

namespace quillfen {
namespace {

// Compares ASCII ranges, so the result does not depend on the C locale as isalpha would.
bool Letter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool LetterOrDigit(char c) {
    return Letter(c) || (c >= '0' && c <= '9');
}

std::string& InUse() {
    static std::string language(kEnglish);
    return language;
}

}  // namespace

// Returns the language part in lower case, or nothing for a malformed code. For example,
// pt_BR.UTF-8 is cut at the dot to pt_BR, two leading letters are counted, BR passes as a further
// part, and pt is returned. The code "de_" fails because nothing follows the separator.
std::optional<std::string> LanguageOfCode(std::string_view code) {
    if (code == "C" || code == "POSIX" || code.starts_with("C.")) return std::string(kEnglish);
    // language[_-]territory...[.codeset][@modifier]
    const std::string_view name = code.substr(0, code.find_first_of(".@"));
    const std::size_t letters =
        static_cast<std::size_t>(std::find_if_not(name.begin(), name.end(), Letter) - name.begin());
    if (letters < 2 || letters > 3) return std::nullopt;
    for (std::size_t i = letters; i < name.size();) {
        if (name[i] != '_' && name[i] != '-') return std::nullopt;
        const std::size_t end = std::min(name.find_first_of("_-", i + 1), name.size());
        if (end == i + 1 ||
            !std::all_of(name.begin() + static_cast<std::ptrdiff_t>(i + 1),
                         name.begin() + static_cast<std::ptrdiff_t>(end), LetterOrDigit))
            return std::nullopt;
        i = end;
    }
    if (code.size() > name.size() && code.back() == '@') return std::nullopt;
    std::string language(name.substr(0, letters));
    std::transform(language.begin(), language.end(), language.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return language;
}

bool IsShipped(std::string_view language) {
    return std::find(kShippedLanguages.begin(), kShippedLanguages.end(), language) !=
           kShippedLanguages.end();
}

// LANGUAGE is a list in order of preference, so entries that are malformed or not shipped are
// skipped until one fits.
std::string LanguageFromEnvironment(const std::function<const char*(const char*)>& variable) {
    if (const char* list = variable("LANGUAGE"); list && *list) {
        std::istringstream entries(list);
        for (std::string entry; std::getline(entries, entry, ':');) {
            const auto language = LanguageOfCode(entry);
            if (language && (IsShipped(*language) || *language == kEnglish)) return *language;
        }
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = variable(name);
        if (!value || !*value) continue;
        const auto language = LanguageOfCode(value);
        // The first of the three variables with a value decides alone: once LANGUAGE has given no
        // answer, LC_ALL=C means English whatever LANG holds.
        return language && IsShipped(*language) ? *language : std::string(kEnglish);
    }
    return std::string(kEnglish);
}

std::string CatalogueFile(const std::string& prefix, std::string_view language) {
    return prefix + "/share/locale/" + std::string(language) + "/LC_MESSAGES/quillfen1.mo";
}

DecimalMark DecimalMarkOf(std::string_view language) {
    const LanguageFacts* facts = FactsOf(language);
    return facts ? facts->decimalMark : DecimalMark::Point;
}

// Goes back to English in all three settings before anything can fail, so a bad catalogue cannot
// leave English text with another language's decimal mark. Returns true for English, whose bytes
// are ignored, and false for a language that is not shipped or a catalogue that is unreadable or
// has no entries.
bool UseLanguageCatalogue(std::string_view language, std::string_view bytes) {
    UseCatalogue(std::nullopt);
    UseDecimalMark(DecimalMark::Point);
    InUse() = kEnglish;
    if (language == kEnglish || !IsShipped(language)) return language == kEnglish;
    auto catalogue = Catalogue::FromMo(bytes);
    if (!catalogue || catalogue->Size() == 0) return false;
    UseCatalogue(std::move(catalogue));
    UseDecimalMark(DecimalMarkOf(language));
    InUse() = language;
    return true;
}

bool UseLanguage(std::string_view language, const std::string& prefix) {
    if (language == kEnglish || !IsShipped(language)) return UseLanguageCatalogue(language, {});
    // A missing file reads as no bytes, which are no catalogue.
    std::ifstream file(CatalogueFile(prefix, language), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    return UseLanguageCatalogue(language, bytes);
}

const std::string& LanguageInUse() {
    return InUse();
}

// The fallback name is marked for translation but returned in English.
const char* LanguageEnglishName(std::string_view language) {
    const LanguageFacts* facts = FactsOf(language);
    return facts ? facts->englishName : TrMark("English");
}

}  // namespace quillfen
