#pragma once

#include <optional>
#include <string>
#include <vector>

#include "settings/lesson.h"
#include "settings/settings_table.h"

namespace quillfen {

class Registry;

// What one source gave: by the rows' names for the command line and the
// page's address, by their keys for the policy key and the settings file.
struct SourceValues {
    SettingSource source;
    std::string where;  // the file's path, the key's name; empty for the others
    std::vector<NamedValue> values;
};

struct ChosenValue {
    const SettingRow* row;
    std::string value;
    SettingSource source;
};

// A value passed over: one the row does not take, a key the table does not
// know or that cannot be set there, a lesson value without its lesson, or a
// value that a source of higher precedence set already (overridden).
struct IgnoredValue {
    SettingSource source;
    std::string key;
    std::string value;
    std::string why;
    bool overridden = false;
};

// The settings the program runs with.
struct SettingsInForce {
    std::string language;
    SettingSource languageSource = SettingSource::Desktop;
    std::optional<Lesson> lesson;
    SettingSource lessonSource = SettingSource::BuiltIn;
    std::vector<ChosenValue> chosen;  // every other row set by a source
    std::vector<IgnoredValue> ignored;

    // Whether any value was ignored for a fault of its own (not overridden).
    bool AllWell() const;
    // The value in force of a row other than the language and the lesson's,
    // by its name: a source's, else the row's built-in value.
    std::string Value(std::string_view name) const;
};

// Each row takes the value of the first source, in the order given (highest
// precedence first), that sets it and whose value it takes; the language
// falls back on the desktop's. A lesson comes whole from one source, the
// highest that gives one: values of lower sources do not fill in what it
// leaves out, so that a teacher's link means the same on every machine.
// The command line and the address are checked before they come here;
// a value the policy key or the file gives that the table does not take is
// ignored, and said so.
SettingsInForce ResolveSettings(const std::vector<SourceValues>& sources,
                                const std::string& desktopLanguage);

// What --check-settings prints: what each source gave, the value in force of
// each setting and where it came from, and every value ignored and why.
std::string SettingsReport(const std::vector<SourceValues>& sources,
                           const SettingsInForce& settings);

// The values of the settings table's rows of that place found under a key of
// HKEY_LOCAL_MACHINE: a string as it stands, a number (DWORD) in decimal.
// Nothing when there is no such key. The machine's policy key belongs to
// Group Policy; the installation key holds what a deployment gave the
// Windows Installer package (LANGUAGE=de), beside the installer's own values.
inline constexpr const char* kPolicyKey = "Software\\Policies\\Quillfen1";
inline constexpr const char* kInstallationKey = "Software\\Quillfen1";
std::vector<NamedValue> RegistryKeyValues(Registry& registry, const char* keyName,
                                          SettingPlace place);

// The "key = value" lines of a settings file's content, in order, as the
// installation settings are read (comments and lines without "=" passed
// over).
std::vector<NamedValue> SettingsFileValues(const std::string& content);

}  // namespace quillfen
