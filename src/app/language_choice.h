#pragma once

#include <string>

namespace quillfen {

// The folder above the one the running program lies in: the installation
// prefix (/usr for /usr/bin/quillfen1), or the build folder, whose bin/ and
// share/locale/ sit side by side as they do when installed.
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
