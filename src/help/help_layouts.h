#pragma once

#include "shell/screen_layout.h"

namespace quillfen {

// The desktop and compact layouts of the worked solutions (type 1 to 4), the
// information screens and the about box.
const ScreenLayout& WorkedSolutionLayout(int type);
const ScreenLayout& SolutionsInfoLayout();
const ScreenLayout& GeneralInfoLayout();
const ScreenLayout& AboutLayout();
const ScreenLayout& WorkedSolutionCompactLayout(int type);
const ScreenLayout& SolutionsInfoCompactLayout();
const ScreenLayout& GeneralInfoCompactLayout();
const ScreenLayout& AboutCompactLayout();

}  // namespace quillfen
