/*
 * Gives the type 1 equation screen its geometry, colours and type sizes as one ScreenLayout. Three
 * helpers start from Place and add what a group of controls has in common, and Type1Layout lists
 * the controls through them. The names tie each entry to a control of the screen, so they must
 * keep the screen's own spelling, the small l of label3 included.
 */
#include "shell/qt/screen_layout.h"

namespace quillfen::qt {
namespace {

// A background of std::nullopt gives the control no colour of its own, as for Label7 between the
// student's two fields.
ControlLayout Large(const char* name, QRect geometry, Qt::Alignment alignment,
                    std::optional<QColor> background) {
    ControlLayout c = Place(name, geometry);
    c.pointSize = 13.5;
    c.bold = true;
    c.alignment = alignment;
    c.background = background;
    return c;
}

// Size and weight stay as Place sets them. The score counts pass a right alignment so that their
// last digits line up in one column.
ControlLayout Small(const char* name, QRect geometry,
                    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
    ControlLayout c = Place(name, geometry);
    c.alignment = alignment;
    return c;
}

ControlLayout Heading(const char* name, QRect geometry) {
    ControlLayout c = Place(name, geometry);
    c.pointSize = 12;
    c.bold = true;
    c.alignment = Qt::AlignCenter;
    return c;
}

}  // namespace

const ScreenLayout& Type1Layout() {
    // Built on the first call and kept for the life of the program, so the reference returned
    // stays valid for later callers.
    static const ScreenLayout layout = [] {
        const QColor panel(192, 255, 255);
        const QColor answer(255, 255, 192);
        const QColor white(255, 255, 255);
        const auto left = Qt::AlignLeft | Qt::AlignVCenter;
        const auto right = Qt::AlignRight | Qt::AlignVCenter;
        const auto centre = Qt::AlignCenter;
        ScreenLayout l;
        l.background = QColor(255, 192, 192);
        // Order counts here: Label18 is the panel and comes before the equation labels that lie on
        // it, all inside its 96 to 576 across and 112 to 168 down. Option1 to Option4 are placed
        // relative to Frame1: the last ends at 100 + 22 = 122, within the height of 132. The score
        // box closes only if its four lines move together: Line3 ends at 236 + 146 = 382, as Line2
        // does at 380 + 2, and Line4 ends at 726 + 2 = 728, as Line1 does at 528 + 200.
        l.controls = {
            // The range group across the top.
            Small("Frame2", QRect(24, 8, 520, 48)),
            Small("Option5", QRect(24, 18, 90, 22)),
            Small("Option6", QRect(144, 18, 90, 22)),
            Small("Option7", QRect(264, 18, 90, 22)),
            Small("Option8", QRect(384, 18, 90, 22)),
            // The answer display.
            Large("Label15", QRect(128, 72, 104, 30), right, answer),
            Large("Label16", QRect(232, 72, 176, 30), left, answer),
            // The equation on its panel, then the student's row under it.
            Large("Label18", QRect(96, 112, 480, 56), centre, panel),
            Large("Label1", QRect(112, 124, 40, 32), right, panel),
            Large("Label2", QRect(152, 124, 32, 32), centre, panel),
            Large("Label4", QRect(184, 124, 120, 32), left, panel),
            Large("label3", QRect(304, 124, 40, 32), centre, panel),
            Large("Label5", QRect(344, 124, 200, 32), left, panel),
            Large("Text4", QRect(160, 184, 136, 30), left, white),
            Large("Label7", QRect(304, 184, 40, 30), centre, std::nullopt),
            Large("Text5", QRect(352, 184, 136, 30), left, white),
            // Operation group, two columns of buttons, the boxed score panel.
            Small("Frame1", QRect(24, 236, 144, 132)),
            Small("Option1", QRect(16, 22, 110, 22)),
            Small("Option2", QRect(16, 48, 110, 22)),
            Small("Option3", QRect(16, 74, 110, 22)),
            Small("Option4", QRect(16, 100, 110, 22)),
            Small("cmdDo", QRect(192, 244, 148, 32)),
            Small("cmdUnDo", QRect(192, 284, 148, 32)),
            Small("cmdStartOver", QRect(192, 324, 148, 32)),
            Small("cmdCheck", QRect(360, 244, 148, 32)),
            Small("cmdNextProblem", QRect(360, 284, 148, 32)),
            Small("Command1", QRect(360, 324, 148, 32)),
            Small("Command2", QRect(360, 364, 148, 32)),
            Heading("Label17", QRect(532, 244, 192, 26)),
            Small("Label6", QRect(548, 278, 96, 20)),
            Small("Label8", QRect(644, 278, 64, 20), right),
            Small("Label9", QRect(548, 302, 96, 20)),
            Small("Label10", QRect(644, 302, 64, 20), right),
            Small("Label11", QRect(548, 326, 96, 20)),
            Small("Label12", QRect(644, 326, 64, 20), right),
            Small("Label13", QRect(548, 350, 96, 20)),
            Small("Label14", QRect(644, 350, 64, 20), right),
            Small("Line1", QRect(528, 236, 200, 2)),
            Small("Line2", QRect(528, 380, 200, 2)),
            Small("Line3", QRect(528, 236, 2, 146)),
            Small("Line4", QRect(726, 236, 2, 146)),
        };
        return l;
    }();
    return layout;
}

}  // namespace quillfen::qt
