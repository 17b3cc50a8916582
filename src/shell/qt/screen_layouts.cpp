#include "shell/app_info.h"
#include "shell/qt/screen_layout.h"

namespace quillfen::qt {

QStringList SansFamilies() {
    return {"MS Sans Serif", "Liberation Sans", "DejaVu Sans", "Sans Serif"};
}

QStringList SerifFamilies() {
    return {"Times New Roman", "Liberation Serif", "DejaVu Serif", "Serif"};
}

const ScreenLayout* LayoutFor(std::string_view screen) {
    if (screen == kWelcome) return &WelcomeLayout();
    if (screen == kType1) return &Type1Layout();
    if (screen == kType2) return &Type2Layout();
    if (screen == kType3) return &Type3Layout();
    if (screen == kType4) return &Type4Layout();
    return nullptr;
}

}  // namespace quillfen::qt
