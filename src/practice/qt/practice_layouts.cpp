// Where the controls of the practice screens stand. The four screens share the
// frame (ranges across the top, the answer display, the student's row, the
// operation group, two columns of buttons and the boxed score panel); each
// adds its own equation display.
#include "shell/qt/screen_layout.h"

namespace quillfen::qt {
namespace {

const QColor kPanel(192, 255, 255);
const QColor kAnswer(255, 255, 192);
const QColor kWhite(255, 255, 255);
constexpr auto kLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr auto kRight = Qt::AlignRight | Qt::AlignVCenter;
constexpr auto kCentre = Qt::AlignCenter;

// The equation, the student's fields and the answer display: large bold type.
ControlLayout Large(const char* name, QRect geometry, Qt::Alignment alignment,
                    std::optional<QColor> background) {
    ControlLayout c = Place(name, geometry);
    c.pointSize = 13.5;
    c.bold = true;
    c.alignment = alignment;
    c.background = background;
    return c;
}

// Buttons, groups, options and the score rows: small type.
ControlLayout Small(const char* name, QRect geometry, Qt::Alignment alignment = kLeft) {
    ControlLayout c = Place(name, geometry);
    c.alignment = alignment;
    return c;
}

ControlLayout Heading(const char* name, QRect geometry) {
    ControlLayout c = Place(name, geometry);
    c.pointSize = 12;
    c.bold = true;
    c.alignment = kCentre;
    return c;
}

struct FrameNames {
    const char* noTest;
    const char* testMe;
    const char* scoreHeading;
};

// The frame around an equation display. The equation's own labels go in
// between, so that they lie above the frame's answer display and keep the
// Tab order of the layout: ranges, student's row, operations, buttons.
ScreenLayout PracticeLayout(QColor colour, const FrameNames& names,
                            const std::vector<ControlLayout>& equation) {
    ScreenLayout l;
    l.background = colour;
    l.controls = {
        Small("Frame2", QRect(24, 8, 520, 48)),
        Small("Option5", QRect(24, 18, 90, 22)),
        Small("Option6", QRect(144, 18, 90, 22)),
        Small("Option7", QRect(264, 18, 90, 22)),
        Small("Option8", QRect(384, 18, 90, 22)),
        Large("Label15", QRect(136, 68, 104, 30), kCentre, kAnswer),
        Large("Label16", QRect(240, 68, 176, 30), kLeft, kAnswer),
    };
    l.controls.insert(l.controls.end(), equation.begin(), equation.end());
    const std::vector<ControlLayout> rest = {
        Large("Text4", QRect(160, 196, 136, 30), kLeft, kWhite),
        Large("Label7", QRect(304, 196, 40, 30), kCentre, std::nullopt),
        Large("Text5", QRect(352, 196, 136, 30), kLeft, kWhite),
        Small("Frame1", QRect(24, 244, 144, 132)),
        Small("Option1", QRect(16, 22, 110, 22)),
        Small("Option2", QRect(16, 48, 110, 22)),
        Small("Option3", QRect(16, 74, 110, 22)),
        Small("Option4", QRect(16, 100, 110, 22)),
        Small("cmdDo", QRect(192, 252, 148, 32)),
        Small("cmdUnDo", QRect(192, 292, 148, 32)),
        Small("cmdStartOver", QRect(192, 332, 148, 32)),
        Small("cmdCheck", QRect(360, 252, 148, 32)),
        Small("cmdNextProblem", QRect(360, 292, 148, 32)),
        Small(names.noTest, QRect(360, 332, 148, 32)),
        Small(names.testMe, QRect(360, 372, 148, 32)),
        Heading(names.scoreHeading, QRect(532, 252, 192, 26)),
        Small("Label6", QRect(548, 286, 96, 20)),
        Small("Label8", QRect(644, 286, 64, 20), kRight),
        Small("Label9", QRect(548, 310, 96, 20)),
        Small("Label10", QRect(644, 310, 64, 20), kRight),
        Small("Label11", QRect(548, 334, 96, 20)),
        Small("Label12", QRect(644, 334, 64, 20), kRight),
        Small("Label13", QRect(548, 358, 96, 20)),
        Small("Label14", QRect(644, 358, 64, 20), kRight),
        Small("Line1", QRect(528, 244, 200, 2)),
        Small("Line2", QRect(528, 388, 200, 2)),
        Small("Line3", QRect(528, 244, 2, 146)),
        Small("Line4", QRect(726, 244, 2, 146)),
    };
    l.controls.insert(l.controls.end(), rest.begin(), rest.end());
    return l;
}

}  // namespace

const ScreenLayout& Type1Layout() {
    // x + A = B on its panel.
    static const ScreenLayout layout =
        PracticeLayout(QColor(255, 192, 192), {"Command1", "Command2", "Label17"},
                       {
                           Large("Label18", QRect(96, 108, 480, 72), kCentre, kPanel),
                           Large("Label1", QRect(112, 128, 40, 32), kRight, kPanel),
                           Large("Label2", QRect(152, 128, 32, 32), kCentre, kPanel),
                           Large("Label4", QRect(184, 128, 120, 32), kLeft, kPanel),
                           Large("label3", QRect(304, 128, 40, 32), kCentre, kPanel),
                           Large("Label5", QRect(344, 128, 200, 32), kLeft, kPanel),
                       });
    return layout;
}

const ScreenLayout& Type2Layout() {
    // Ax = B; a unit fraction's bar stands above, its denominator below it,
    // near the left edge, not under the X.
    static const ScreenLayout layout =
        PracticeLayout(QColor(255, 224, 192), {"Command4", "Command3", "Label20"},
                       {
                           Large("Label21", QRect(24, 100, 104, 64), kCentre, kPanel),
                           Large("Label18", QRect(24, 108, 104, 20), kCentre, kPanel),
                           Large("Label17", QRect(24, 130, 104, 28), kCentre, kPanel),
                           Large("Label1", QRect(136, 108, 440, 72), kCentre, kPanel),
                           Large("Label19", QRect(144, 128, 112, 32), kRight, kPanel),
                           Large("Label2", QRect(256, 128, 32, 32), kCentre, kPanel),
                           Large("label3", QRect(296, 128, 40, 32), kCentre, kPanel),
                           Large("Label5", QRect(344, 128, 200, 32), kLeft, kPanel),
                       });
    return layout;
}

const ScreenLayout& Type3Layout() {
    // x/A = B as one fraction: X, the bar right under it, the denominator
    // centred under the bar.
    static const ScreenLayout layout =
        PracticeLayout(QColor(255, 255, 192), {"Command2", "Command1", "Label20"},
                       {
                           Large("Label1", QRect(96, 104, 480, 84), kCentre, kPanel),
                           Large("Label19", QRect(104, 120, 140, 28), kRight, kPanel),
                           Large("Label2", QRect(244, 112, 96, 26), kCentre, kPanel),
                           Large("Label18", QRect(244, 136, 96, 16), kCentre, kPanel),
                           Large("Label17", QRect(244, 152, 96, 28), kCentre, kPanel),
                           Large("label3", QRect(344, 130, 40, 32), kCentre, kPanel),
                           Large("Label5", QRect(384, 130, 180, 32), kLeft, kPanel),
                       });
    return layout;
}

const ScreenLayout& Type4Layout() {
    // Ax + B = C on its own panel colour; a unit fraction's denominator stands
    // left of the panel at its lower edge, its bar right of Text5.
    const QColor panel(255, 192, 128);
    static const ScreenLayout layout =
        PracticeLayout(QColor(192, 255, 192), {"Command1", "Command2", "Label20"},
                       {
                           Large("Label1", QRect(96, 108, 480, 72), kCentre, panel),
                           Large("Label19", QRect(104, 128, 120, 32), kRight, panel),
                           Large("Label2", QRect(224, 128, 32, 32), kCentre, panel),
                           Large("Label4", QRect(256, 128, 128, 32), kCentre, panel),
                           Large("label3", QRect(384, 128, 40, 32), kCentre, panel),
                           Large("Label5", QRect(424, 128, 144, 32), kLeft, panel),
                           Large("Label17", QRect(8, 150, 84, 30), kCentre, std::nullopt),
                           Large("Label18", QRect(496, 196, 120, 30), kCentre, std::nullopt),
                       });
    return layout;
}

}  // namespace quillfen::qt
