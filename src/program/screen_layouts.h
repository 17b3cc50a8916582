#pragma once

#include <string_view>

#include "shell/screen_layout.h"

namespace quillfen {

// The layout of a screen by name, or nullptr for a screen with none.
const ScreenLayout* LayoutFor(std::string_view screen);
// The same screen for a narrow screen held upright: every control of the
// desktop layout within kCompactWidth, stacked from top to bottom (the screen
// scrolls), with targets of at least 44 by 44 pixels and no text below
// 10.5 points. nullptr for a screen with none.
const ScreenLayout* CompactLayoutFor(std::string_view screen);

}  // namespace quillfen
