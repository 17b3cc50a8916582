#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quillfen {

// Where a value of a setting comes from, highest precedence first: the
// command line or the page's address, the machine's policy key (Windows), the
// installation key that the Windows Installer package writes, the
// installation settings file, then the desktop's or browser's language and
// the values built in.
enum class SettingSource { CommandLine, Address, Policy, Installation, File, Desktop, BuiltIn };

// How a setting's value is written.
enum class SettingKind {
    Text,      // any line of text
    Language,  // a language code
    Whole,     // a whole number, from a list or a span
    Flag,      // on or off: an option without a value, elsewhere 1 or 0
    Word,      // one of a few words
};

// Where a setting may be set.
enum SettingPlace : unsigned {
    kOnCommandLine = 1u << 0,
    kInAddress = 1u << 1,
    kInPolicy = 1u << 2,
    kInFile = 1u << 3,
    kInInstallationKey = 1u << 4,
};

// One row of the program's settings. Every way of setting the program up
// reads through this table: the command line, the page's address, the
// installation settings file and the Windows policy and installation keys.
struct SettingRow {
    std::string_view name;  // the option (--name) and the address's parameter
    std::string_view key;   // the settings file's key, the registry keys' value name
    SettingKind kind;
    // The option when it is written otherwise than the address's name
    // (--read-aloud for readaloud).
    std::string_view option = {};
    // A word's values.
    std::array<std::string_view, 4> words{};
    // A whole number: the values taken, else (no choices) every number from
    // low to high.
    std::array<int, 4> choices{};
    int low = 0;
    int high = 0;
    // What it takes and what it is without a value, in words for the student
    // or the administrator (translated where shown); a text's built-in value
    // is the installation settings' own.
    const char* accepts = "";
    const char* builtIn = "";
    unsigned places = 0;
    bool lesson = false;  // part of a lesson, which needs its type
};

std::span<const SettingRow> SettingsTable();

// The command-line option of a row, without its dashes: "read-aloud".
std::string_view OptionName(const SettingRow& row);

// The row of that option or address name, or of that file or policy key.
const SettingRow* SettingNamed(std::string_view name);
const SettingRow* SettingWithKey(std::string_view key);

// The value as the row takes it, written the one way the program uses
// ("07" is "7", a language code its language "de"); nothing when the row
// does not take it. A text is taken as it stands.
std::optional<std::string> AcceptedValue(const SettingRow& row, std::string_view value);

// What a row takes, said of a value it did not take, in the student's
// language: "range takes 10, 20, 50 or 100".
std::string WhatItTakes(const SettingRow& row);

// "the command line", "the policy key", ...: where a value came from.
std::string_view SourceName(SettingSource source);

}  // namespace quillfen
