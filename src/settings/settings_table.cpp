/*
 * Holds the program's settings as one constant table and answers questions about it: which row a
 * name or key belongs to, whether a row takes a value, and how to word a refusal. A row found by
 * SettingNamed or SettingWithKey goes with the written value to AcceptedValue, which checks it by
 * the row's kind and returns it in its normal form or nothing. For a refused value WhatItTakes
 * gives the sentence to show. The table is built at compile time and never changes, so the row
 * pointers and the span handed out stay valid for the whole run.
 */
#include "settings/settings_table.h"

#include <algorithm>
#include <charconv>

#include "i18n/language.h"
#include "i18n/translate.h"

namespace quillfen {
namespace {

// A new bit in SettingPlace reaches the rows that use this constant only once it is added here.
constexpr unsigned kEverywhere =
    kOnCommandLine | kInAddress | kInPolicy | kInInstallationKey | kInFile;

// The maker's addresses and notices, and the system-information tool, are
// the installation's own: they are set in the settings file only, and their
// built-in values are those of InstallationSettings.
constexpr SettingRow FileText(std::string_view key) {
    // The empty name keeps these rows out of SettingNamed, so they are found by key alone.
    return {.name = {},
            .key = key,
            .kind = SettingKind::Text,
            .accepts = "a line of text",
            .places = kInFile};
}

// The array's size is deduced, so a row can be added without adjusting a count. Both lookups stop
// at the first match, so names and keys must be unique, and a row's fields must be given in the
// order SettingRow declares them. The texts in TrMark are fixed at compile time, before any
// language is chosen; WhatItTakes passes accepts through Tr when it is called.
constexpr std::array kTable = {
    SettingRow{.name = "lang",
               .key = "language",
               .kind = SettingKind::Language,
               .accepts = TrMark("a language code: de, es, fr, it, nl, pl, pt, uk or en"),
               .builtIn = TrMark("the language of the desktop or the browser"),
               .places = kEverywhere},
    SettingRow{.name = "type",
               .key = "lesson_type",
               .kind = SettingKind::Whole,
               .choices = {1, 2, 3, 4},
               .accepts = TrMark("1, 2, 3 or 4"),
               .builtIn = TrMark("no lesson"),
               .places = kEverywhere,
               .lesson = true},
    SettingRow{.name = "range",
               .key = "lesson_range",
               .kind = SettingKind::Whole,
               .choices = {10, 20, 50, 100},
               .accepts = TrMark("10, 20, 50 or 100"),
               .builtIn = "10",
               .places = kEverywhere,
               .lesson = true},
    SettingRow{.name = "test",
               .key = "lesson_test",
               .kind = SettingKind::Whole,
               .low = 1,
               .high = 100,
               .accepts = TrMark("a whole number from 1 to 100"),
               .builtIn = TrMark("no test"),
               .places = kEverywhere,
               .lesson = true},
    SettingRow{.name = "pass",
               .key = "lesson_pass",
               .kind = SettingKind::Whole,
               .low = 0,
               .high = 100,
               .accepts = TrMark("a whole number from 0 to 100"),
               .builtIn = TrMark("no pass mark"),
               .places = kEverywhere,
               .lesson = true},
    SettingRow{.name = "lock",
               .key = "lesson_lock",
               .kind = SettingKind::Flag,
               .accepts = TrMark("1 to lock the lesson, or 0"),
               .builtIn = "0",
               .places = kEverywhere,
               .lesson = true},
    SettingRow{.name = "readaloud",
               .key = "read_aloud",
               .kind = SettingKind::Flag,
               .option = "read-aloud",
               .accepts = TrMark("1 to read aloud, or 0"),
               .builtIn = "0",
               .places = kEverywhere},
    SettingRow{.name = "rate",
               .key = "read_aloud_rate",
               .kind = SettingKind::Word,
               .words = {"normal", "slow"},
               .accepts = TrMark("normal or slow"),
               .builtIn = "normal",
               .places = kEverywhere},
    FileText("web_page"),
    FileText("home_page"),
    FileText("street"),
    FileText("town"),
    FileText("telephone"),
    FileText("notice"),
    FileText("disclaimer"),
    FileText("sysinfo_path"),
};

// A whole number written with digits alone, of at most four of them.
std::optional<int> WholeNumber(std::string_view text) {
    // Four characters keep the value at 9999 or below, so it cannot overflow an int. Leading zeros
    // count towards the four: "0007" is 7, "00007" is refused.
    if (text.empty() || text.size() > 4) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that is no digit, so it must have reached the end of
    // the text: "12x" is refused. It reads a leading minus, which is why "-5" and "-0" need a
    // check of their own; a plus sign or a leading blank it refuses by itself.
    if (error != std::errc() || end != text.data() + text.size() || text.front() == '-')
        return std::nullopt;
    return value;
}

}  // namespace

std::span<const SettingRow> SettingsTable() {
    return kTable;
}

std::string_view OptionName(const SettingRow& row) {
    return row.option.empty() ? row.name : row.option;
}

const SettingRow* SettingNamed(std::string_view name) {
    // The rows made by FileText have an empty name, so without this check an empty name would find
    // web_page, the first of them.
    if (name.empty()) return nullptr;
    const auto found = std::find_if(kTable.begin(), kTable.end(),
                                    [name](const SettingRow& row) { return row.name == name; });
    return found == kTable.end() ? nullptr : &*found;
}

const SettingRow* SettingWithKey(std::string_view key) {
    const auto found = std::find_if(kTable.begin(), kTable.end(),
                                    [key](const SettingRow& row) { return row.key == key; });
    return found == kTable.end() ? nullptr : &*found;
}

std::optional<std::string> AcceptedValue(const SettingRow& row, std::string_view value) {
    switch (row.kind) {
        case SettingKind::Text: return std::string(value);
        case SettingKind::Language: {
            const auto language = LanguageOfCode(value);
            // English is taken whether or not IsShipped knows it; another language must be shipped
            // as well as recognized.
            if (!language || (*language != kEnglish && !IsShipped(*language))) return std::nullopt;
            return *language;
        }
        case SettingKind::Flag:
            // The text itself is compared, not a number, so "01" is refused here although a Whole
            // setting would read it as 1.
            if (value == "0" || value == "1") return std::string(value);
            return std::nullopt;
        case SettingKind::Whole: {
            const auto number = WholeNumber(value);
            if (!number) return std::nullopt;
            // A row without a list has zeros in choices, so a list must begin with a number other
            // than 0 to be seen as one. For range, "020" is read as 20, which is listed, and comes
            // back as "20", while 15 gives nothing. For test, with low 1 and high 100, both ends
            // are taken and 0 and 101 are not.
            const bool listed = row.choices.front() != 0;
            const bool taken = listed ? std::find(row.choices.begin(), row.choices.end(),
                                                  *number) != row.choices.end()
                                      : *number >= row.low && *number <= row.high;
            if (!taken) return std::nullopt;
            return std::to_string(*number);
        }
        case SettingKind::Word:
            // The slots of words that a row leaves unused are empty, as the last two of rate are,
            // so an empty value would otherwise be found among them.
            if (value.empty() ||
                std::find(row.words.begin(), row.words.end(), value) == row.words.end())
                return std::nullopt;
            return std::string(value);
    }
    // Each case above returns, so this is reached only by a kind outside the enumerators.
    return std::nullopt;
}

// The sentence uses the row's name and not OptionName, so the read-aloud setting is called
// readaloud here.
std::string WhatItTakes(const SettingRow& row) {
    // TRANSLATORS: {1} is the name of a setting (type, range, test, pass, lock,
    // readaloud, rate), {2} what it takes ("1, 2, 3 or 4").
    return TrFill("{1} takes {2}", {row.name, Tr(row.accepts)});
}

std::string_view SourceName(SettingSource source) {
    switch (source) {
        case SettingSource::CommandLine: return "the command line";
        case SettingSource::Address: return "the page's address";
        case SettingSource::Policy: return "the policy key";
        case SettingSource::Installation: return "the installation key";
        case SettingSource::File: return "the installation settings file";
        case SettingSource::Desktop: return "the desktop's language";
        case SettingSource::BuiltIn: return "built in";
    }
    return "";
}

}  // namespace quillfen
