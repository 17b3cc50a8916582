/*
 * Merges the values of several sources into the settings in force, and explains the outcome as
 * text. RegistryKeyValues and SettingsFileValues turn a registry key or a file's text into named
 * values; ResolveSettings goes through the sources from highest to lowest precedence and keeps the
 * first acceptable value of each setting, but takes a lesson only whole. Whatever it passes over
 * is recorded with a reason, which AllWell and SettingsReport then read. The report needs the same
 * sources that were resolved, or its two halves will not agree.
 */
#include "settings/settings_sources.h"

#include <algorithm>
#include <array>

#include "i18n/translate.h"
#include "settings/installation_settings.h"
#include "settings/system_access.h"

namespace quillfen {
namespace {

// Gives the bit to test against a row's places. Desktop and BuiltIn have none, so ResolveSettings
// would refuse any value listed under them.
unsigned PlaceOf(SettingSource source) {
    switch (source) {
        case SettingSource::CommandLine: return kOnCommandLine;
        case SettingSource::Address: return kInAddress;
        case SettingSource::Policy: return kInPolicy;
        case SettingSource::Installation: return kInInstallationKey;
        case SettingSource::File: return kInFile;
        case SettingSource::Desktop:
        case SettingSource::BuiltIn: break;
    }
    return 0;
}

bool ByName(SettingSource source) {
    return source == SettingSource::CommandLine || source == SettingSource::Address;
}

// The source with its place: "the installation settings file /etc/...".
std::string Described(const SourceValues& source) {
    std::string text(SourceName(source.source));
    if (!source.where.empty()) text += " " + source.where;
    return text;
}

// A row's value when no source sets it: a text's is the installation
// settings' own, "(none)" when that is empty.
std::string BuiltInText(const InstallationSettings& builtIn, const SettingRow& row) {
    const std::string* text = SettingText(builtIn, row.key);
    if (!text) return row.builtIn;
    return text->empty() ? "(none)" : *text;
}

// A locked lesson of type 2, range 20, ten problems and pass mark 80 reads "type 2, range 0-20, a
// test of 10 problems, pass mark 80%, locked".
std::string LessonText(const Lesson& lesson) {
    std::string text =
        "type " + std::to_string(lesson.type) + ", range 0-" + std::to_string(lesson.rangeMax);
    text += lesson.HasTest() ? ", a test of " + std::to_string(lesson.testProblems) + " problems"
                             : ", no test";
    if (lesson.passMark) text += ", pass mark " + std::to_string(*lesson.passMark) + "%";
    text += lesson.locked ? ", locked" : ", not locked";
    return text;
}

}  // namespace

// True as well when nothing was ignored. A faulty value in a low source makes it false even where
// a higher source decides the setting, because faults are recorded without the overridden mark.
bool SettingsInForce::AllWell() const {
    return std::all_of(ignored.begin(), ignored.end(),
                       [](const IgnoredValue& value) { return value.overridden; });
}

// The language and the lesson's rows are never put in chosen, so asking for them here yields the
// table's built-in value, not the one in force. An unknown name yields an empty string.
std::string SettingsInForce::Value(std::string_view name) const {
    for (const ChosenValue& value : chosen) {
        if (value.row->name == name) return value.value;
    }
    const SettingRow* row = SettingNamed(name);
    return row ? std::string(row->builtIn) : std::string();
}

SettingsInForce ResolveSettings(const std::vector<SourceValues>& sources,
                                const std::string& desktopLanguage) {
    SettingsInForce settings;
    bool languageSet = false;
    for (const SourceValues& source : sources) {
        const auto ignore = [&](const NamedValue& value, std::string why, bool overridden = false) {
            settings.ignored.push_back(
                {source.source, value.name, value.value, std::move(why), overridden});
        };
        std::vector<NamedValue> lessonValues;
        std::vector<std::string> lessonKeys;  // as the source wrote them
        for (const NamedValue& value : source.values) {
            const SettingRow* row =
                ByName(source.source) ? SettingNamed(value.name) : SettingWithKey(value.name);
            if (!row) {
                ignore(value, "not a setting of Quillfen 1");
                continue;
            }
            if (!(row->places & PlaceOf(source.source))) {
                ignore(value, "cannot be set in " + std::string(SourceName(source.source)));
                continue;
            }
            if (row->lesson) {
                // Gathered under the row's name, which ReadLesson looks up, while lessonKeys holds
                // the source's own spelling at the same index for the messages. The two lists must
                // grow together.
                lessonValues.push_back({std::string(row->name), value.value});
                lessonKeys.push_back(value.name);
                continue;
            }
            // Checked before precedence is looked at: a refused value does not claim its setting,
            // so a lower source can still supply it.
            const auto accepted = AcceptedValue(*row, value.value);
            if (!accepted) {
                ignore(value, std::string("takes ") + row->accepts);
                continue;
            }
            if (row->kind == SettingKind::Language) {
                if (languageSet) {
                    ignore(value, "overridden", true);
                } else {
                    settings.language = *accepted;
                    settings.languageSource = source.source;
                    languageSet = true;
                }
                continue;
            }
            const bool taken =
                std::any_of(settings.chosen.begin(), settings.chosen.end(),
                            [row](const ChosenValue& chosen) { return chosen.row == row; });
            if (taken)
                ignore(value, "overridden", true);
            else
                settings.chosen.push_back({row, *accepted, source.source});
        }
        if (lessonValues.empty()) continue;
        const LessonReading reading = ReadLesson(lessonValues);
        for (const ValueProblem& problem : reading.problems) {
            const auto at =
                std::find_if(lessonValues.begin(), lessonValues.end(),
                             [&](const NamedValue& v) { return v.name == problem.name; });
            // ReadLesson copies each problem's name from one of these values, so the search finds
            // an entry and the index stays within lessonKeys.
            const auto index = static_cast<size_t>(at - lessonValues.begin());
            ignore({lessonKeys[index], problem.value}, problem.why);
        }
        if (!reading.problems.empty() && !reading.lesson) {
            // A lesson with a fault is dropped whole: its sound values too.
            for (size_t i = 0; i < lessonValues.size(); ++i) {
                const bool faulty = std::any_of(
                    reading.problems.begin(), reading.problems.end(),
                    [&](const ValueProblem& p) { return p.name == lessonValues[i].name; });
                if (!faulty)
                    ignore({lessonKeys[i], lessonValues[i].value},
                           "its lesson is not taken, for the faults above");
            }
            // settings.lesson is left as it was, so a faulty lesson in a high source does not stop
            // a lower one from giving its own.
            continue;
        }
        // If the command line gives type 2 and the file gives type 1 and range 50, both file
        // values are listed as overridden and the range stays at the lesson's default of 10.
        if (settings.lesson) {
            for (size_t i = 0; i < lessonValues.size(); ++i)
                ignore({lessonKeys[i], lessonValues[i].value},
                       "overridden: the lesson from " +
                           std::string(SourceName(settings.lessonSource)) + " is taken whole",
                       true);
            continue;
        }
        settings.lesson = reading.lesson;
        settings.lessonSource = source.source;
    }
    if (!languageSet) {
        settings.language = desktopLanguage;
        settings.languageSource = SettingSource::Desktop;
    }
    // Done last, because the language may come from a lower source than the lesson or from the
    // desktop.
    if (settings.lesson) settings.lesson->language = settings.language;
    return settings;
}

// The first part repeats what the sources gave, before any checking; the rest comes from the
// resolved settings alone.
std::string SettingsReport(const std::vector<SourceValues>& sources,
                           const SettingsInForce& settings) {
    std::string report = "Sources, highest precedence first:\n";
    for (const SourceValues& source : sources) {
        report += "  " + Described(source) + ":";
        if (source.values.empty()) report += " nothing";
        for (size_t i = 0; i < source.values.size(); ++i) {
            const NamedValue& value = source.values[i];
            report += (i ? ", " : " ");
            report += source.source == SettingSource::CommandLine
                          ? "--" + value.name + " " + value.value
                          : value.name + " = " + value.value;
        }
        report += "\n";
    }
    report += "\nIn force:\n";
    report += "  language = " + settings.language + " (" +
              std::string(SourceName(settings.languageSource)) + ")\n";
    if (settings.lesson)
        report += "  lesson: " + LessonText(*settings.lesson) + " (" +
                  std::string(SourceName(settings.lessonSource)) + ")\n";
    else
        report += "  lesson: none (built in: the program opens on its welcome screen)\n";
    // A freshly made InstallationSettings holds the built-in texts, which stand in for the rows no
    // source has set.
    const InstallationSettings builtIn;
    for (const SettingRow& row : SettingsTable()) {
        if (row.lesson || row.kind == SettingKind::Language) continue;
        // Rows are matched by address, so the pointers that SettingNamed and SettingWithKey return
        // must point into the table that SettingsTable gives.
        const auto chosen =
            std::find_if(settings.chosen.begin(), settings.chosen.end(),
                         [&row](const ChosenValue& value) { return value.row == &row; });
        if (chosen != settings.chosen.end())
            report += "  " + std::string(row.key) + " = " + chosen->value + " (" +
                      std::string(SourceName(chosen->source)) + ")\n";
        else
            report +=
                "  " + std::string(row.key) + " = " + BuiltInText(builtIn, row) + " (built in)\n";
    }
    std::string ignored;
    std::string overridden;
    // Sorted into two texts first, so that overridden values get a section of their own and do not
    // count against "Nothing was ignored."
    for (const IgnoredValue& value : settings.ignored) {
        std::string line = "  " + std::string(SourceName(value.source)) + ": " + value.key + " = " +
                           value.value + ": " + value.why + "\n";
        (value.overridden ? overridden : ignored) += line;
    }
    if (!overridden.empty())
        report += "\nOverridden by a source of higher precedence:\n" + overridden;
    report += ignored.empty() ? "\nNothing was ignored.\n" : "\nIgnored:\n" + ignored;
    return report;
}

// Asks only for the table's rows of this place, so other values under the key are neither read nor
// reported. Results carry the row's key, the name ResolveSettings looks up for registry sources.
std::vector<NamedValue> RegistryKeyValues(Registry& registry, const char* keyName,
                                          SettingPlace place) {
    std::vector<NamedValue> values;
    Registry::Handle key = 0;
    if (registry.OpenKey(Registry::kLocalMachine, keyName, Registry::kReadAccess, &key) !=
        Registry::kSuccess)
        return values;
    for (const SettingRow& row : SettingsTable()) {
        if (!(row.places & place)) continue;
        std::array<unsigned char, 1024> data{};
        std::uint32_t type = 0;
        // Goes in as the room in the buffer and comes back as the length of the data, so it is set
        // afresh for each row.
        auto size = static_cast<std::uint32_t>(data.size());
        if (registry.QueryValue(key, std::string(row.key), &type, data.data(), &size) !=
            Registry::kSuccess)
            continue;
        std::string text;
        // The number is stored with its lowest byte first: bytes 44, 1, 0, 0 give 44 + 1 * 256 =
        // 300, printed as "300".
        if (type == Registry::kDword && size == 4) {
            text = std::to_string(std::uint32_t{data[0]} | std::uint32_t{data[1]} << 8 |
                                  std::uint32_t{data[2]} << 16 | std::uint32_t{data[3]} << 24);
        } else if (type == Registry::kString) {
            // The stored length may count a closing null, so the text is cut at the first one:
            // "de" stored as three bytes becomes two characters.
            text.assign(reinterpret_cast<const char*>(data.data()), size);
            text.erase(std::find(text.begin(), text.end(), '\0'), text.end());
        } else {
            text = "(a value of another type)";
        }
        values.push_back({std::string(row.key), text});
    }
    registry.CloseKey(key);
    return values;
}

// Unknown keys are kept, so that ResolveSettings can report them.
std::vector<NamedValue> SettingsFileValues(const std::string& content) {
    std::vector<NamedValue> values;
    for (auto& [key, value] : SettingsLines(content)) values.push_back({key, value});
    return values;
}

}  // namespace quillfen
