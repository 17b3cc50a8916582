#pragma once

#include <functional>

namespace quillfen::qt {

class Application;

// The program as its command line starts it: --help, --version and a mistyped
// option are answered without a window; otherwise the window system starts
// (or the program says plainly why it cannot, and ends with status 1), the
// application is shown and its event loop runs. `started`, when given, is
// called once with the application shown. Returns the exit status.
int RunProgram(int argc, char** argv, const std::function<void(Application&)>& started = {});

}  // namespace quillfen::qt
