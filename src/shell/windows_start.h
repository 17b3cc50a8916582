#pragma once

#ifdef _WIN32

#include <string>

namespace quillfen {

// Starts a program the way Windows starts a command line: the whole text goes
// to the system, which finds the program at its start (a path with blanks may
// stand unquoted, as the registry keeps it), in a normal window, without a
// shell and without waiting. False when it could not be started.
bool StartCommandLine(const std::string& commandLine);

}  // namespace quillfen

#endif
