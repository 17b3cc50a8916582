#pragma once

#ifdef _WIN32

#include <string>

namespace quillfen {

// Starts a program the way Windows starts a command line: the whole text goes
// to the system, which finds the program at its start (a path with blanks may
// stand unquoted, as the registry keeps it), in a normal window, without a
// shell and without waiting. False when it could not be started.
bool StartCommandLine(const std::string& commandLine);

// Hands a text to the Windows shell to be opened with its default action
// (ShellExecuteA: no owner window, no verb, no parameters, no working folder,
// a normal window), in the system's narrow code page. Neither waits nor
// reports: a text the shell cannot open changes nothing.
void OpenWithShell(const std::string& target);

}  // namespace quillfen

#endif
