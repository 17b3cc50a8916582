/*
 * Finds a screen's layout table by comparing the name with the known names in turn, and hands out
 * a pointer to the table rather than a copy.
 */
#include "shell/app_info.h"
#include "shell/screen_layout.h"

namespace quillfen {

const ScreenLayout* LayoutFor(std::string_view screen) {
    if (screen == kWelcome) return &WelcomeLayout();
    if (screen == kType1) return &Type1Layout();
    if (screen == kType2) return &Type2Layout();
    if (screen == kType3) return &Type3Layout();
    if (screen == kType4) return &Type4Layout();
    if (screen == kHelp1) return &WorkedSolutionLayout(1);
    if (screen == kHelp2) return &WorkedSolutionLayout(2);
    if (screen == kHelp3) return &WorkedSolutionLayout(3);
    if (screen == kHelp4) return &WorkedSolutionLayout(4);
    if (screen == kSolutionsInfo) return &SolutionsInfoLayout();
    if (screen == kGeneralInfo) return &GeneralInfoLayout();
    if (screen == kAbout) return &AboutLayout();
    // A name that matches none gives null, so a caller must check before it dereferences.
    return nullptr;
}

}  // namespace quillfen
