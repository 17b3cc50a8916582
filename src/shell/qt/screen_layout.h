#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <QStringList>
#include <optional>
#include <string_view>
#include <vector>

namespace quillfen::qt {

// How one control looks: where it stands (pixels at 96 dots per inch,
// relative to its option group for an option button), its type and colours.
struct ControlLayout {
    const char* name = "";
    QRect geometry;
    double pointSize = 8.25;
    bool bold = false;
    bool italic = false;
    bool serif = false;  // Times New Roman, else MS Sans Serif
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    std::optional<QColor> background;  // none: the screen's colour
    std::optional<QColor> foreground;
    bool underline = false;
    bool fullWidth = false;  // spans the screen's whole width, however wide
    bool wordWrap = false;   // wraps its text within its width
    bool autoSize = false;   // its size follows its text; its top left corner stays
};

inline ControlLayout Place(const char* name, QRect geometry) {
    ControlLayout layout;
    layout.name = name;
    layout.geometry = geometry;
    return layout;
}

// How a screen looks. Controls are created, stacked and reached with the Tab
// key in the order of this list.
struct ScreenLayout {
    QColor background;
    bool maximised = true;
    QSize size;              // for a screen that does not open maximised
    bool fixedSize = false;  // the student cannot resize it
    std::vector<ControlLayout> controls;
};

// The layout of a screen by name, or nullptr for a screen with none.
const ScreenLayout* LayoutFor(std::string_view screen);

// The two faces the screens use: Times New Roman and MS Sans Serif, or the
// first installed face of their metric twins (Liberation, then DejaVu).
QStringList SansFamilies();
QStringList SerifFamilies();

// One layout per screen, each defined beside the screen's model.
const ScreenLayout& WelcomeLayout();
const ScreenLayout& Type1Layout();
const ScreenLayout& Type2Layout();
const ScreenLayout& Type3Layout();
const ScreenLayout& Type4Layout();
const ScreenLayout& WorkedSolutionLayout(int type);
const ScreenLayout& SolutionsInfoLayout();
const ScreenLayout& GeneralInfoLayout();
const ScreenLayout& AboutLayout();

}  // namespace quillfen::qt
