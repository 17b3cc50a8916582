/*
 * Starts a command line as a process of its own with CreateProcessA and keeps no hold on it
 * afterwards.
 */
#ifdef _WIN32

#include "shell/windows_start.h"

#include <windows.h>

#include <vector>

namespace quillfen {

bool StartCommandLine(const std::string& commandLine) {
    if (commandLine.empty()) return false;
    // The system may write into the command line while it reads it.
    std::vector<char> line(commandLine.begin(), commandLine.end());
    line.push_back('\0');
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    // Windows reads wShowWindow only when this flag is set.
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process))
        return false;
    // Closing the handles does not end the started program; left open, they would leak with each
    // start.
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
}

}  // namespace quillfen

#endif
