/*
 * Decides, before any QApplication exists, whether the program should run, print help or version
 * text, or stop with an error. ParseCommandLine checks the words against tables of Qt options but
 * consumes none of them, since RunProgram hands the untouched argv on to Qt afterwards. Of Qt's
 * options only the platform name is kept, for the message shown when no window can be opened. The
 * two text builders return finished text, and printing is left to the caller.
 */
#include "app/command_line.h"

#include <algorithm>
#include <array>
#include <string_view>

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
// These stand alone: the word after one is parsed as an argument of its own.
constexpr std::array<std::string_view, 6> kQtFlags = {"-reverse", "-widgetcount", "-sync",
                                                      "-nograb",  "-dograb",      "-testability"};
// These also come as -style=NAME.
constexpr std::array<std::string_view, 3> kQtJoinedValue = {
    "-style=", "-stylesheet=", "-qmljsdebugger="};

template <std::size_t N>
bool Contains(const std::array<std::string_view, N>& list, std::string_view word) {
    return std::find(list.begin(), list.end(), word) != list.end();
}

}  // namespace

// Expects the arguments without the program name. The first help, version or faulty word ends the
// scan, so "-x --help" is an error while "--help -x" shows help. An empty list returns the line as
// constructed.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    // Returns a copy of the line, so a caller can return the result directly; a platform read
    // earlier stays in it.
    const auto fail = [&line](std::string message) {
        line.action = CommandLine::Action::Error;
        line.error = std::move(message);
        return line;
    };
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "-h" || argument == "--help") {
            line.action = CommandLine::Action::Help;
            return line;
        }
        if (argument == "-v" || argument == "--version") {
            line.action = CommandLine::Action::Version;
            return line;
        }
        // The size test comes first, so an empty argument never reaches the index; a lone "-" is
        // refused here too.
        if (argument.size() < 2 || argument[0] != '-')
            return fail("unexpected argument '" + argument + "'");
        // Qt reads --platform as -platform.
        std::string_view word = argument;
        // Only the view is shortened, so error messages still quote the argument as typed. A bare
        // "--" becomes "-" and ends as an unknown option.
        if (word.substr(0, 2) == "--") word.remove_prefix(1);
        if (Contains(kQtFlags, word)) continue;
        // The word must be longer than the prefix: "-style=Fusion" passes, while "-style=" falls
        // through to the unknown option error.
        if (std::any_of(kQtJoinedValue.begin(), kQtJoinedValue.end(), [word](std::string_view p) {
                return word.size() > p.size() && word.substr(0, p.size()) == p;
            }))
            continue;
        if (!Contains(kQtOptionsWithValue, word)) return fail("unknown option '" + argument + "'");
        if (i + 1 == arguments.size()) return fail("option '" + argument + "' needs a value");
        // Steps over the value unread, so in "-title --help" the second word is a title and not a
        // request for help.
        ++i;
        // When the option is repeated, the last value stays.
        if (word == "-platform") line.platform = arguments[i];
    }
    return line;
}

std::string HelpText(const std::string& program) {
    return "Usage: " + program +
           " [OPTION]...\n"
           "Drills linear equations in one variable, solved step by step.\n"
           "\n"
           "Options:\n"
           "  -h, --help          show this help and exit\n"
           "  -v, --version       show the version and exit\n"
           "\n"
           "Qt's own options are taken as well, among them:\n"
           "  -platform NAME      the window system: xcb (X11), wayland, offscreen, vnc\n"
           "  -style NAME         the widget style, e.g. Fusion\n"
           "  -reverse            lay the windows out from right to left\n"
           "\n"
           "The window system comes from -platform, else QT_QPA_PLATFORM, else the\n"
           "desktop (DISPLAY, WAYLAND_DISPLAY). The installation settings are read\n"
           "from /etc/quillfen1/quillfen1.conf.\n";
}

// Ends in a newline because the caller prints it with fputs, which adds none.
std::string VersionText() {
    return std::string(kMainCaption) + " " + std::to_string(kVersionMajor) + "." +
           std::to_string(kVersionMinor) + "." + std::to_string(kVersionRevision) + "\n";
}

}  // namespace quillfen
