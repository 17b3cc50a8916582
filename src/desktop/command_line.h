#pragma once

#include <string>
#include <vector>

#include "settings/lesson.h"

namespace quillfen {

// What the command line asks for. It is read before any window is opened, so
// that --help, --version and a mistyped option answer without a display.
struct CommandLine {
    enum class Action { Run, Help, Version, CheckSettings, Error };
    Action action = Action::Run;
    std::string error;     // for Error: one line, without the program name
    std::string platform;  // the value of -platform, when given
    std::string language;  // the language --lang asks for ("de"), when given
    // The lesson's options as given (--type 2 is type, 2; --lock is lock, 1),
    // in order; their values are checked here.
    std::vector<NamedValue> lessonValues;
    std::optional<Lesson> lesson;  // the lesson they make, when --type is given
    // The settings table's other options, as given and checked: readaloud,
    // 1 for --read-aloud; rate, its word for --rate.
    std::vector<NamedValue> settingValues;
};

// Reads the arguments after the program name. Our own options are -h/--help,
// -v/--version, --check-settings, --lang CODE (a code that is no language
// code is an error) and a lesson's --type N, --range N, --test N, --pass N and
// --lock (a value they do not take, one given twice, or one without --type is
// an error), --read-aloud and --rate slow|normal; Qt's own options
// (-platform NAME, -style NAME, -reverse and the rest Qt takes) are let through for Qt to act on.
// Anything else is an error.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// The text --help prints, and the line --version prints.
std::string HelpText(const std::string& program);
std::string VersionText();

}  // namespace quillfen
