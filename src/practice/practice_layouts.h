#pragma once

#include "shell/screen_layout.h"

namespace quillfen {

// Each practice screen's desktop and compact layout.
const ScreenLayout& Type1Layout();
const ScreenLayout& Type2Layout();
const ScreenLayout& Type3Layout();
const ScreenLayout& Type4Layout();
const ScreenLayout& Type1CompactLayout();
const ScreenLayout& Type2CompactLayout();
const ScreenLayout& Type3CompactLayout();
const ScreenLayout& Type4CompactLayout();

}  // namespace quillfen
