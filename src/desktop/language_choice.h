#pragma once

#include <filesystem>
#include <string>

namespace quillfen {

// The folder that holds share/locale/ for the program at that path: its own
// folder when share/ lies beside the program (the Windows installation, with
// the program at the top of its folder), else the folder above it (/usr for
// /usr/bin/quillfen1, or a build folder, whose bin/ and share/ sit side by
// side).
std::string PrefixOfProgram(const std::filesystem::path& program);

// PrefixOfProgram of the running program.
std::string ProgramPrefix(const char* argv0);

// The language the user's desktop asks for: on Windows the user's interface
// language, elsewhere the locale environment. English when it is not shipped.
std::string DesktopLanguage();

struct LanguageChoice {
    std::string language;  // "en" or a shipped language
    std::string note;      // one line for standard error, when there is one
};

// --lang, when given, wins over the desktop; a language asked for by --lang
// that is not shipped gives English and a note saying so.
LanguageChoice ChooseLanguage(const std::string& requested, const std::string& desktop);

}  // namespace quillfen
