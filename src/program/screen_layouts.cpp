/*
 * Finds the desktop or compact layout of a screen by its name. Both public lookups search one
 * constant table of functions and call only the function asked for, so the other layout is left
 * alone. A name without a row gives a null pointer, which callers have to expect.
 */
#include "program/screen_layouts.h"

#include <array>

#include "help/help_layouts.h"
#include "practice/practice_layouts.h"
#include "program/welcome.h"
#include "shell/app_info.h"

namespace quillfen {
namespace {

// Each screen with its desktop and its compact layout.
struct Layouts {
    std::string_view screen;
    const ScreenLayout& (*desktop)();
    const ScreenLayout& (*compact)();
};

// The table holds functions without parameters, so the type number is fixed as a template
// argument: WorkedSolution<2> calls WorkedSolutionLayout(2).
template <int type>
const ScreenLayout& WorkedSolution() {
    return WorkedSolutionLayout(type);
}
template <int type>
const ScreenLayout& WorkedSolutionCompact() {
    return WorkedSolutionCompactLayout(type);
}

// A new screen needs a row here, or both lookups return null for it.
constexpr std::array kLayouts = {
    Layouts{kWelcome, WelcomeLayout, WelcomeCompactLayout},
    Layouts{kType1, Type1Layout, Type1CompactLayout},
    Layouts{kType2, Type2Layout, Type2CompactLayout},
    Layouts{kType3, Type3Layout, Type3CompactLayout},
    Layouts{kType4, Type4Layout, Type4CompactLayout},
    Layouts{kHelp1, WorkedSolution<1>, WorkedSolutionCompact<1>},
    Layouts{kHelp2, WorkedSolution<2>, WorkedSolutionCompact<2>},
    Layouts{kHelp3, WorkedSolution<3>, WorkedSolutionCompact<3>},
    Layouts{kHelp4, WorkedSolution<4>, WorkedSolutionCompact<4>},
    Layouts{kSolutionsInfo, SolutionsInfoLayout, SolutionsInfoCompactLayout},
    Layouts{kGeneralInfo, GeneralInfoLayout, GeneralInfoCompactLayout},
    Layouts{kAbout, AboutLayout, AboutCompactLayout},
};

const Layouts* Find(std::string_view screen) {
    for (const Layouts& layouts : kLayouts) {
        if (layouts.screen == screen) return &layouts;
    }
    return nullptr;
}

}  // namespace

const ScreenLayout* LayoutFor(std::string_view screen) {
    const Layouts* found = Find(screen);
    // The address is of the object the layout function refers to; the caller does not own it.
    return found ? &found->desktop() : nullptr;
}

const ScreenLayout* CompactLayoutFor(std::string_view screen) {
    const Layouts* found = Find(screen);
    return found ? &found->compact() : nullptr;
}

}  // namespace quillfen
