/*
 * Turns the argument list into a CommandLine and writes the texts for --help and --version.
 * ParseCommandLine walks the arguments once, trying our own options first, then the rows of the
 * settings table, then Qt's options, which it steps over without acting on them. The lesson's
 * values are gathered on the way and judged together by ReadLesson after the walk, since they may
 * come in any order. A problem ends the reading at once with a one-line message.
 */
#include "desktop/command_line.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "i18n/language.h"
#include "i18n/translate.h"
#include "settings/settings_table.h"
#include "shell/app_info.h"

namespace quillfen {

namespace {

// The options QApplication and its platform plugins take, as written with one
// dash (Qt takes two as well).
constexpr std::array<std::string_view, 16> kQtOptionsWithValue = {"-platform",
                                                                  "-platformpluginpath",
                                                                  "-platformtheme",
                                                                  "-plugin",
                                                                  "-qwindowgeometry",
                                                                  "-geometry",
                                                                  "-qwindowtitle",
                                                                  "-title",
                                                                  "-qwindowicon",
                                                                  "-icon",
                                                                  "-session",
                                                                  "-display",
                                                                  "-name",
                                                                  "-style",
                                                                  "-stylesheet",
                                                                  "-qmljsdebugger"};
// These take no value, so the word after one is read as an argument of its own; a flag put in the
// list above would swallow it.
constexpr std::array<std::string_view, 6> kQtFlags = {"-reverse", "-widgetcount", "-sync",
                                                      "-nograb",  "-dograb",      "-testability"};
// These also come as -style=NAME.
constexpr std::array<std::string_view, 3> kQtJoinedValue = {
    "-style=", "-stylesheet=", "-qmljsdebugger="};

// The settings table's row of an option given on the command line: a flag
// as --lock, an option with a value as --type N or --type=N. The language,
// read apart, is not among them.
const SettingRow* TableOption(std::string_view argument) {
    for (const SettingRow& row : SettingsTable()) {
        if (!(row.places & kOnCommandLine) || row.kind == SettingKind::Language) continue;
        const std::string option = "--" + std::string(OptionName(row));
        // The "=" belongs to the prefix, so --type=2 matches the row of type while --types does
        // not. A flag has no joined form: --lock=1 finds no row here and ends as an unknown
        // option.
        if (argument == option ||
            (row.kind != SettingKind::Flag && argument.starts_with(option + "=")))
            return &row;
    }
    return nullptr;
}

template <std::size_t N>
bool Contains(const std::array<std::string_view, N>& list, std::string_view word) {
    return std::find(list.begin(), list.end(), word) != list.end();
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    // Works on the line being filled and returns a copy of it. What was read before the error
    // stays in the other fields, so a caller has to look at the action first.
    const auto fail = [&line](std::string message) {
        line.action = CommandLine::Action::Error;
        line.error = std::move(message);
        return line;
    };
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Help and version answer at once and leave the rest unread: "--help --bogus" shows the
        // help, while "--bogus --help" is an error, as the unknown option comes first.
        if (argument == "-h" || argument == "--help") {
            line.action = CommandLine::Action::Help;
            return line;
        }
        if (argument == "-v" || argument == "--version") {
            line.action = CommandLine::Action::Version;
            return line;
        }
        if (argument == "--lang" || argument.starts_with("--lang=")) {
            if (argument == "--lang" && i + 1 == arguments.size())
                return fail(TrFill("option '{1}' needs a value", {argument}));
            // The next word is taken as the value whatever it looks like, so "--lang --help" looks
            // up "--help" as a language code. The ++i keeps the loop from reading that word again
            // as an option.
            const std::string code = argument == "--lang"
                                         ? arguments[++i]
                                         : argument.substr(std::string("--lang=").size());
            const auto language = LanguageOfCode(code);
            if (!language) return fail(TrFill("'{1}' is not a language code", {code}));
            line.language = *language;
            continue;
        }
        // Reading goes on, unlike after --help: later options are still checked, and an error
        // among them replaces this action.
        if (argument == "--check-settings") {
            line.action = CommandLine::Action::CheckSettings;
            continue;
        }
        if (const SettingRow* row = TableOption(argument)) {
            // A flag has no word of its own on the command line; it is recorded as "1", the form
            // in which it goes into the value lists.
            std::string value = "1";
            if (row->kind != SettingKind::Flag) {
                const bool joined = argument.find('=') != std::string::npos;
                if (!joined && i + 1 == arguments.size())
                    return fail(TrFill("option '{1}' needs a value", {argument}));
                // The cut is at the first "=", so "--rate=slow" gives "slow" and "--type=" gives
                // an empty value, which is left to the value checks to judge.
                value = joined ? argument.substr(argument.find('=') + 1) : arguments[++i];
            }
            // A lesson's values are read together, below; the others here.
            if (row->lesson) {
                // A repeated option is added again and not overwritten, so that ReadLesson sees
                // both.
                line.lessonValues.push_back({std::string(row->name), value});
                continue;
            }
            // The name is cut before any "=", so a refused value is reported the same way for
            // --rate=x and --rate x: "--rate x: " and what the row takes.
            if (!AcceptedValue(*row, value))
                return fail(argument.substr(0, argument.find('=')) + " " + value + ": " +
                            WhatItTakes(*row));
            line.settingValues.push_back({std::string(row->name), value});
            continue;
        }
        // An empty argument and a lone "-" are too short to be options and count as unexpected
        // arguments.
        if (argument.size() < 2 || argument[0] != '-')
            return fail(TrFill("unexpected argument '{1}'", {argument}));
        // Qt reads --platform as -platform.
        std::string_view word = argument;
        // Just one dash goes, so --style becomes -style and the lists above need a single
        // spelling. The messages still quote the argument as it was typed.
        if (word.substr(0, 2) == "--") word.remove_prefix(1);
        if (Contains(kQtFlags, word)) continue;
        // Something must follow the "=": -style=Fusion passes, but a bare "-style=" does not, and
        // as it is in neither of the other lists it is an unknown option.
        if (std::any_of(kQtJoinedValue.begin(), kQtJoinedValue.end(), [word](std::string_view p) {
                return word.size() > p.size() && word.substr(0, p.size()) == p;
            }))
            continue;
        if (!Contains(kQtOptionsWithValue, word))
            return fail(TrFill("unknown option '{1}'", {argument}));
        if (i + 1 == arguments.size())
            return fail(TrFill("option '{1}' needs a value", {argument}));
        // The value is skipped so that it is not taken for an unexpected argument. When -platform
        // is given twice, the later value is kept.
        ++i;
        if (word == "-platform") line.platform = arguments[i];
    }
    // Reached with Run and with CheckSettings alike, and also when no lesson option was given, so
    // a bad lesson is an error in each case.
    const LessonReading reading = ReadLesson(line.lessonValues);
    if (!reading.problems.empty()) {
        const ValueProblem& problem = reading.problems.front();
        // Just the first problem is told, as the error is one line. The option is rebuilt from its
        // name and value, so --type=9 would be quoted as "--type 9"; --lock is quoted without the
        // "1" recorded for it.
        const std::string given =
            problem.name == "lock" ? "--lock" : "--" + problem.name + " " + problem.value;
        return fail(given + ": " + problem.why);
    }
    line.lesson = reading.lesson;
    return line;
}

namespace {

// One option of the help: its words, then what it does from the 23rd column.
std::string OptionLine(std::string_view option, const char* what) {
    std::string line = "  " + std::string(option);
    // Pads to 22 characters: "  --type N" has 10 and gets 12 spaces. An option too long for the
    // column still gets one space before its text.
    line.resize(std::max<std::size_t>(line.size() + 1, 22), ' ');
    return line + Tr(what) + "\n";
}

}  // namespace

// The options are written out by hand, not taken from the settings table that ParseCommandLine
// uses, so a change to an option there has to be made here as well. TrMark texts are passed on
// untranslated, and OptionLine translates them.
std::string HelpText(const std::string& program) {
    return TrFill("Usage: {1} [OPTION]...", {program}) + "\n" +
           Tr("Drills linear equations in one variable, solved step by step.") + "\n\n" +
           Tr("Options:") + "\n" + OptionLine("-h, --help", TrMark("show this help and exit")) +
           OptionLine("-v, --version", TrMark("show the version and exit")) +
           OptionLine("--lang CODE",
                      TrMark("the language: de, es, fr, it, nl, pl, pt, uk, or en for English")) +
           OptionLine("--check-settings",
                      TrMark("show the settings, where each came from, and exit")) +
           "\n" + Tr("A lesson, opened ready:") + "\n" +
           OptionLine("--type N", TrMark("the practice screen: 1, 2, 3 or 4")) +
           OptionLine("--range N", TrMark("the number range: 10, 20, 50 or 100")) +
           OptionLine("--test N", TrMark("a test of N problems, 1 to 100")) +
           OptionLine("--pass N", TrMark("the pass mark of the test, in percent")) +
           OptionLine("--lock", TrMark("offer no other practice screen")) + "\n" +
           Tr("Reading aloud (F2 turns it on and off):") + "\n" +
           OptionLine("--read-aloud", TrMark("read the problems and the steps aloud")) +
           OptionLine("--rate slow", TrMark("read aloud more slowly")) + "\n" +
           Tr("Qt's own options are taken as well, among them:") + "\n" +
           OptionLine("-platform NAME",
                      TrMark("the window system: xcb (X11), wayland, offscreen, vnc")) +
           OptionLine("-style NAME", TrMark("the widget style, e.g. Fusion")) +
           OptionLine("-reverse", TrMark("lay the windows out from right to left")) + "\n" +
           Tr("The window system comes from -platform, else QT_QPA_PLATFORM, else the\n"
              "desktop (DISPLAY, WAYLAND_DISPLAY). The language comes from --lang, else\n"
              "LANGUAGE, LC_ALL, LC_MESSAGES or LANG. The installation settings are read\n"
              "from /etc/quillfen1/quillfen1.conf.") +
           "\n";
}

std::string VersionText() {
    return std::string(kMainCaption) + " " + std::to_string(kVersionMajor) + "." +
           std::to_string(kVersionMinor) + "." + std::to_string(kVersionRevision) + "\n";
}

}  // namespace quillfen
