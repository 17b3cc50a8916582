#ifdef _WIN32

#include "desktop/windows_start.h"

#include <windows.h>
// shellapi.h needs windows.h before it.
#include <shellapi.h>

#include <vector>

namespace quillfen {

bool StartCommandLine(const std::string& commandLine) {
    if (commandLine.empty()) return false;
    // The system may write into the command line while it reads it.
    std::vector<char> line(commandLine.begin(), commandLine.end());
    line.push_back('\0');
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process))
        return false;
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
}

namespace {

// The program's texts are UTF-8; the narrow functions read the system's code
// page. A text that is not UTF-8 goes on as it stands.
std::string InSystemCodePage(const std::string& text) {
    if (text.empty()) return text;
    const int size = static_cast<int>(text.size());
    const int wide =
        MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, nullptr, 0);
    if (wide <= 0) return text;
    std::wstring utf16(static_cast<size_t>(wide), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), size, utf16.data(), wide);
    const int narrow =
        WideCharToMultiByte(CP_ACP, 0, utf16.data(), wide, nullptr, 0, nullptr, nullptr);
    if (narrow <= 0) return text;
    std::string converted(static_cast<size_t>(narrow), '\0');
    WideCharToMultiByte(CP_ACP, 0, utf16.data(), wide, converted.data(), narrow, nullptr, nullptr);
    return converted;
}

}  // namespace

void OpenWithShell(const std::string& target) {
    const std::string text = InSystemCodePage(target);
    ShellExecuteA(nullptr, nullptr, text.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

}  // namespace quillfen

#endif
