/*
 * Works out the folder that holds the program's share/ and the language for its texts.
 * ProgramPrefix locates the executable and leaves the choice of folder to PrefixOfProgram.
 * ChooseLanguage falls back on the desktop language it is handed when no other is requested. No
 * state is kept between calls.
 */
#include "desktop/language_choice.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "i18n/language.h"
#include "i18n/translate.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace quillfen {

std::string PrefixOfProgram(const std::filesystem::path& program) {
    const std::filesystem::path folder = program.parent_path();
    std::error_code error;
    // With an error code the test gives false instead of throwing, so a folder that cannot be
    // examined counts as having no share/.
    if (std::filesystem::is_directory(folder / "share", error)) return folder.string();
    return folder.parent_path().string();
}

std::string ProgramPrefix(const char* argv0) {
    std::filesystem::path program;
#ifdef _WIN32
    wchar_t buffer[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, buffer, MAX_PATH);
    // A length of MAX_PATH means the path was cut short; program then stays empty and argv0 is
    // used.
    if (length > 0 && length < MAX_PATH) program = std::filesystem::path(buffer);
#else
    std::error_code error;
    program = std::filesystem::read_symlink("/proc/self/exe", error);
#endif
    if (program.empty() && argv0) program = std::filesystem::absolute(argv0);
    return PrefixOfProgram(program);
}

std::string DesktopLanguage() {
#ifdef _WIN32
    char name[LOCALE_NAME_MAX_LENGTH] = {};
    const LCID locale = MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT);
    if (GetLocaleInfoA(locale, LOCALE_SISO639LANGNAME, name, sizeof name) > 0)
        if (const auto language = LanguageOfCode(name); language && IsShipped(*language))
            return *language;
    return std::string(kEnglish);
#else
    return LanguageFromEnvironment([](const char* name) { return std::getenv(name); });
#endif
}

LanguageChoice ChooseLanguage(const std::string& requested, const std::string& desktop) {
    if (requested.empty()) return {desktop, ""};
    if (requested == kEnglish || IsShipped(requested)) return {requested, ""};
    return {
        std::string(kEnglish),
        TrFill("there is no translation into '{1}'; the texts are shown in English", {requested})};
}

}  // namespace quillfen
