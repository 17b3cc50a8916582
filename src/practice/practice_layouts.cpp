// Where the controls of the practice screens stand. The four screens share the
// frame (ranges across the top, the answer display, the student's row, the
// operation group, two columns of buttons and the boxed score panel); each
// adds its own equation display.
#include "shell/screen_layout.h"

namespace quillfen {
namespace {

constexpr Rgb kPanel{192, 255, 255};
constexpr Rgb kAnswer{255, 255, 192};
constexpr Rgb kWhite{255, 255, 255};
constexpr HAlign kLeft = HAlign::Left;
constexpr HAlign kRight = HAlign::Right;
constexpr HAlign kCentre = HAlign::Centre;

// The equation, the student's fields and the answer display: large bold type.
ControlLayout Large(const char* name, Rect geometry, HAlign alignment,
                    std::optional<Rgb> background) {
    ControlLayout c = Place(name, geometry);
    c.pointSize = 13.5;
    c.bold = true;
    c.align = alignment;
    c.background = background;
    return c;
}

// Buttons, groups, options and the score rows: small type.
ControlLayout Small(const char* name, Rect geometry, HAlign alignment = kLeft) {
    ControlLayout c = Place(name, geometry);
    c.align = alignment;
    return c;
}

ControlLayout Heading(const char* name, Rect geometry) {
    ControlLayout c = Place(name, geometry);
    c.pointSize = 12;
    c.bold = true;
    c.align = kCentre;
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
ScreenLayout PracticeLayout(Rgb colour, const FrameNames& names,
                            const std::vector<ControlLayout>& equation) {
    ScreenLayout l;
    l.background = colour;
    l.controls = {
        Small("Frame2", Rect{24, 8, 520, 48}),
        Small("Option5", Rect{24, 18, 90, 22}),
        Small("Option6", Rect{144, 18, 90, 22}),
        Small("Option7", Rect{264, 18, 90, 22}),
        Small("Option8", Rect{384, 18, 90, 22}),
        Large("Label15", Rect{136, 68, 104, 30}, kRight, kAnswer),
        Large("Label16", Rect{240, 68, 176, 30}, kLeft, kAnswer),
    };
    l.controls.insert(l.controls.end(), equation.begin(), equation.end());
    const std::vector<ControlLayout> rest = {
        Large("Text4", Rect{160, 196, 136, 30}, kLeft, kWhite),
        Large("Label7", Rect{304, 196, 40, 30}, kCentre, std::nullopt),
        Large("Text5", Rect{352, 196, 136, 30}, kLeft, kWhite),
        Small("Frame1", Rect{24, 244, 144, 132}),
        Small("Option1", Rect{16, 22, 110, 22}),
        Small("Option2", Rect{16, 48, 110, 22}),
        Small("Option3", Rect{16, 74, 110, 22}),
        Small("Option4", Rect{16, 100, 110, 22}),
        Small("cmdDo", Rect{192, 252, 148, 32}),
        Small("cmdUnDo", Rect{192, 292, 148, 32}),
        Small("cmdStartOver", Rect{192, 332, 148, 32}),
        Small("cmdCheck", Rect{360, 252, 148, 32}),
        Small("cmdNextProblem", Rect{360, 292, 148, 32}),
        Small(names.noTest, Rect{360, 332, 148, 32}),
        Small(names.testMe, Rect{360, 372, 148, 32}),
        Heading(names.scoreHeading, Rect{532, 252, 192, 26}),
        Small("Label6", Rect{548, 286, 96, 20}),
        Small("Label8", Rect{644, 286, 64, 20}, kRight),
        Small("Label9", Rect{548, 310, 96, 20}),
        Small("Label10", Rect{644, 310, 64, 20}, kRight),
        Small("Label11", Rect{548, 334, 96, 20}),
        Small("Label12", Rect{644, 334, 64, 20}, kRight),
        Small("Label13", Rect{548, 358, 96, 20}),
        Small("Label14", Rect{644, 358, 64, 20}, kRight),
        Small("Line1", Rect{528, 244, 200, 2}),
        Small("Line2", Rect{528, 388, 200, 2}),
        Small("Line3", Rect{528, 244, 2, 146}),
        Small("Line4", Rect{726, 244, 2, 146}),
    };
    l.controls.insert(l.controls.end(), rest.begin(), rest.end());
    return l;
}

}  // namespace

const ScreenLayout& Type1Layout() {
    // x + A = B on its panel.
    static const ScreenLayout layout =
        PracticeLayout(Rgb{255, 192, 192}, {"Command1", "Command2", "Label17"},
                       {
                           Large("Label18", Rect{96, 108, 480, 72}, kCentre, kPanel),
                           Large("Label1", Rect{112, 128, 40, 32}, kRight, kPanel),
                           Large("Label2", Rect{152, 128, 32, 32}, kCentre, kPanel),
                           Large("Label4", Rect{184, 128, 120, 32}, kLeft, kPanel),
                           Large("label3", Rect{304, 128, 40, 32}, kCentre, kPanel),
                           Large("Label5", Rect{344, 128, 200, 32}, kLeft, kPanel),
                       });
    return layout;
}

const ScreenLayout& Type2Layout() {
    // Ax = B; a unit fraction's bar stands above, its denominator below it,
    // near the left edge, not under the X.
    static const ScreenLayout layout =
        PracticeLayout(Rgb{255, 224, 192}, {"Command4", "Command3", "Label20"},
                       {
                           Large("Label21", Rect{24, 100, 104, 64}, kCentre, kPanel),
                           Large("Label18", Rect{24, 108, 104, 20}, kCentre, kPanel),
                           Large("Label17", Rect{24, 130, 104, 28}, kCentre, kPanel),
                           Large("Label1", Rect{136, 108, 440, 72}, kCentre, kPanel),
                           Large("Label19", Rect{144, 128, 112, 32}, kRight, kPanel),
                           Large("Label2", Rect{256, 128, 32, 32}, kCentre, kPanel),
                           Large("label3", Rect{296, 128, 40, 32}, kCentre, kPanel),
                           Large("Label5", Rect{344, 128, 200, 32}, kLeft, kPanel),
                       });
    return layout;
}

const ScreenLayout& Type3Layout() {
    // x/A = B as one fraction: X, the bar right under it, the denominator
    // centred under the bar.
    static const ScreenLayout layout =
        PracticeLayout(Rgb{255, 255, 192}, {"Command2", "Command1", "Label20"},
                       {
                           Large("Label1", Rect{96, 104, 480, 84}, kCentre, kPanel),
                           Large("Label19", Rect{104, 120, 140, 28}, kRight, kPanel),
                           Large("Label2", Rect{244, 112, 96, 26}, kCentre, kPanel),
                           Large("Label18", Rect{244, 136, 96, 16}, kCentre, kPanel),
                           Large("Label17", Rect{244, 152, 96, 28}, kCentre, kPanel),
                           Large("label3", Rect{344, 130, 40, 32}, kCentre, kPanel),
                           Large("Label5", Rect{384, 130, 180, 32}, kLeft, kPanel),
                       });
    return layout;
}

const ScreenLayout& Type4Layout() {
    // Ax + B = C on its own panel colour; a unit fraction's denominator stands
    // left of the panel at its lower edge, its bar right of Text5.
    constexpr Rgb panel{255, 192, 128};
    static const ScreenLayout layout =
        PracticeLayout(Rgb{192, 255, 192}, {"Command1", "Command2", "Label20"},
                       {
                           Large("Label1", Rect{96, 108, 480, 72}, kCentre, panel),
                           Large("Label19", Rect{104, 128, 120, 32}, kRight, panel),
                           Large("Label2", Rect{224, 128, 32, 32}, kCentre, panel),
                           Large("Label4", Rect{256, 128, 128, 32}, kCentre, panel),
                           Large("label3", Rect{384, 128, 40, 32}, kCentre, panel),
                           Large("Label5", Rect{424, 128, 144, 32}, kLeft, panel),
                           Large("Label17", Rect{8, 150, 84, 30}, kCentre, std::nullopt),
                           Large("Label18", Rect{496, 196, 120, 30}, kCentre, std::nullopt),
                       });
    return layout;
}

}  // namespace quillfen
