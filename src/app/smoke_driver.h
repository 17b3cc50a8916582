#pragma once

namespace quillfen::qt {

class Application;

// A scripted session for the smoke test on platforms where no outside tool
// can send input (a headless Wayland compositor has no input devices). Runs
// only when QUILLFEN_SMOKE_DRIVER names a directory: it waits for the main
// window to be shown, clicks Type 1 in the menu bar and Next Problem, reports
// the problem drawn and waits until the file "continue" appears in that
// directory (the test looks at the compositor's picture meanwhile); clicks
// Multiply, reports the message box that refuses it and waits for
// "continue-message"; clicks its OK, then leaves by the screen's Exit and the
// main Exit. Clicks are mouse events sent to the widgets. Each step waits for
// its condition for at most 20 seconds; a step that times out ends the program
// with status 3.
void StartSmokeDriver(Application& program);

}  // namespace quillfen::qt
