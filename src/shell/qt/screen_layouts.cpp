#include <QFontDatabase>

#include "shell/app_info.h"
#include "shell/qt/screen_layout.h"

namespace quillfen::qt {

namespace {

// The first of the preferred faces that is installed, looked up once: asking
// for a missing face first would send every font through the system's
// fallback matching.
QStringList Installed(const QStringList& preferred, const QString& generic) {
    for (const QString& family : preferred)
        if (QFontDatabase::hasFamily(family)) return {family, generic};
    return {generic};
}

}  // namespace

QStringList SansFamilies() {
    static const QStringList families =
        Installed({"MS Sans Serif", "Liberation Sans", "DejaVu Sans"}, "Sans Serif");
    return families;
}

QStringList SerifFamilies() {
    static const QStringList families =
        Installed({"Times New Roman", "Liberation Serif", "DejaVu Serif"}, "Serif");
    return families;
}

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
    return nullptr;
}

}  // namespace quillfen::qt
