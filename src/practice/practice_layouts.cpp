// Where the controls of the practice screens stand. The four screens share the
// frame (ranges across the top, the answer display, the student's row, the
// operation group, two columns of buttons and the boxed score panel); each
// adds its own equation display.
//
// The compact layouts stack the same controls for a phone held upright, in
// kCompactWidth pixels: the equation at the top with the student's row right
// under it, so that both stay in sight above the on-screen keyboard, then the
// answer display, the operations, the buttons, the ranges and the score panel.
#include "practice/practice_layouts.h"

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
        Large("Label15", Rect{136, 68, 104, 30}, kCentre, kAnswer),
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

// The compact frame: every target at least 44 by 44 pixels, no text below
// 10.5 points (14 CSS pixels).
constexpr int kTarget = 44;
constexpr int kMargin = 8;
constexpr int kColumn = (kCompactWidth - 3 * kMargin) / 2;  // two buttons side by side
constexpr int kGroupTitle = 18;                             // a group's title above its options
constexpr double kCompactSmall = 10.5;

ControlLayout CompactSmall(const char* name, Rect geometry, HAlign alignment = kLeft) {
    ControlLayout c = Small(name, geometry, alignment);
    c.pointSize = kCompactSmall;
    return c;
}

// The student's row of a compact layout: two fields of that width with the
// equals sign between them, from the left margin.
struct CompactRow {
    int top;
    int fieldWidth;
};

// The compact frame under an equation display that ends above row.top.
ScreenLayout CompactPracticeLayout(Rgb colour, const FrameNames& names,
                                   const std::vector<ControlLayout>& equation, CompactRow row) {
    ScreenLayout l;
    l.background = colour;
    const int equals = 24;
    l.controls = equation;
    const int answerTop = row.top + kTarget + kMargin;
    const int operationsTop = answerTop + 32 + kMargin;
    const int operationsHeight = kGroupTitle + 2 * kTarget + kMargin;
    const int buttonsTop = operationsTop + operationsHeight + kMargin;
    const int rangesTop = buttonsTop + 4 * (kTarget + kMargin);
    const int rangesHeight = kGroupTitle + kTarget + kMargin;
    const int scoreTop = rangesTop + rangesHeight + 12;
    const int scoreRow = 26;
    const int scoreHeight = 40 + 4 * scoreRow + 6;
    const int right = kMargin + kColumn + kMargin;  // the second column
    const int option = (kCompactWidth - 4 * kMargin) / 2;
    const int range = (kCompactWidth - 4 * kMargin) / 4;
    auto button = [&](const char* name, int column, int index) {
        return CompactSmall(
            name, Rect{column, buttonsTop + index * (kTarget + kMargin), kColumn, kTarget});
    };
    auto score = [&](const char* caption, const char* count, int index) {
        const int top = scoreTop + 40 + index * scoreRow;
        return std::vector<ControlLayout>{CompactSmall(caption, Rect{24, top, 200, 22}),
                                          CompactSmall(count, Rect{224, top, 112, 22}, kRight)};
    };
    const std::vector<ControlLayout> frame = {
        Large("Text4", Rect{kMargin, row.top, row.fieldWidth, kTarget}, kLeft, kWhite),
        Large("Label7", Rect{kMargin + row.fieldWidth, row.top, equals, kTarget}, kCentre,
              std::nullopt),
        Large("Text5", Rect{kMargin + row.fieldWidth + equals, row.top, row.fieldWidth, kTarget},
              kLeft, kWhite),
        Large("Label15", Rect{kMargin, answerTop, 120, 32}, kCentre, kAnswer),
        Large("Label16", Rect{kMargin + 120, answerTop, kCompactWidth - 2 * kMargin - 120, 32},
              kLeft, kAnswer),
        CompactSmall("Frame1",
                     Rect{kMargin, operationsTop, kCompactWidth - 2 * kMargin, operationsHeight}),
        CompactSmall("Option1", Rect{kMargin, kGroupTitle, option, kTarget}),
        CompactSmall("Option2", Rect{2 * kMargin + option, kGroupTitle, option, kTarget}),
        CompactSmall("Option3", Rect{kMargin, kGroupTitle + kTarget, option, kTarget}),
        CompactSmall("Option4", Rect{2 * kMargin + option, kGroupTitle + kTarget, option, kTarget}),
        button("cmdDo", kMargin, 0),
        button("cmdUnDo", kMargin, 1),
        button("cmdStartOver", kMargin, 2),
        button("cmdCheck", right, 0),
        button("cmdNextProblem", right, 1),
        button(names.noTest, right, 2),
        button(names.testMe, right, 3),
        CompactSmall("Frame2", Rect{kMargin, rangesTop, kCompactWidth - 2 * kMargin, rangesHeight}),
        CompactSmall("Option5", Rect{kMargin, kGroupTitle, range, kTarget}),
        CompactSmall("Option6", Rect{kMargin + range, kGroupTitle, range, kTarget}),
        CompactSmall("Option7", Rect{kMargin + 2 * range, kGroupTitle, range, kTarget}),
        CompactSmall("Option8", Rect{kMargin + 3 * range, kGroupTitle, range, kTarget}),
        Heading(names.scoreHeading, Rect{16, scoreTop + 8, kCompactWidth - 32, 26}),
    };
    l.controls.insert(l.controls.end(), frame.begin(), frame.end());
    for (const auto& rows : {score("Label6", "Label8", 0), score("Label9", "Label10", 1),
                             score("Label11", "Label12", 2), score("Label13", "Label14", 3)})
        l.controls.insert(l.controls.end(), rows.begin(), rows.end());
    const int boxWidth = kCompactWidth - 2 * kMargin;
    const std::vector<ControlLayout> box = {
        CompactSmall("Line1", Rect{kMargin, scoreTop, boxWidth, 2}),
        CompactSmall("Line2", Rect{kMargin, scoreTop + scoreHeight - 2, boxWidth, 2}),
        CompactSmall("Line3", Rect{kMargin, scoreTop, 2, scoreHeight}),
        CompactSmall("Line4", Rect{kMargin + boxWidth - 2, scoreTop, 2, scoreHeight}),
    };
    l.controls.insert(l.controls.end(), box.begin(), box.end());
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

// The compact equation displays keep the arrangement of the desktop ones,
// narrowed to 352 pixels: the right-hand side keeps the most room, for a
// decimal such as -4.28571428571429.

const ScreenLayout& Type1CompactLayout() {
    static const ScreenLayout layout =
        CompactPracticeLayout(Rgb{255, 192, 192}, {"Command1", "Command2", "Label17"},
                              {
                                  Large("Label18", Rect{4, 4, 352, 72}, kCentre, kPanel),
                                  Large("Label1", Rect{8, 24, 12, 32}, kRight, kPanel),
                                  Large("Label2", Rect{20, 24, 20, 32}, kCentre, kPanel),
                                  Large("Label4", Rect{40, 24, 124, 32}, kLeft, kPanel),
                                  Large("label3", Rect{164, 24, 24, 32}, kCentre, kPanel),
                                  Large("Label5", Rect{188, 24, 164, 32}, kLeft, kPanel),
                              },
                              {84, 160});
    return layout;
}

const ScreenLayout& Type2CompactLayout() {
    // The unit fraction's bar and denominator on their own small panel left
    // of the equation's.
    static const ScreenLayout layout =
        CompactPracticeLayout(Rgb{255, 224, 192}, {"Command4", "Command3", "Label20"},
                              {
                                  Large("Label21", Rect{4, 4, 76, 64}, kCentre, kPanel),
                                  Large("Label18", Rect{4, 8, 76, 22}, kCentre, kPanel),
                                  Large("Label17", Rect{4, 32, 76, 30}, kCentre, kPanel),
                                  Large("Label1", Rect{84, 12, 272, 72}, kCentre, kPanel),
                                  Large("Label19", Rect{88, 32, 72, 32}, kRight, kPanel),
                                  Large("Label2", Rect{160, 32, 20, 32}, kCentre, kPanel),
                                  Large("label3", Rect{180, 32, 24, 32}, kCentre, kPanel),
                                  Large("Label5", Rect{204, 32, 148, 32}, kLeft, kPanel),
                              },
                              {92, 160});
    return layout;
}

const ScreenLayout& Type3CompactLayout() {
    // X over the bar over the denominator, one column.
    static const ScreenLayout layout =
        CompactPracticeLayout(Rgb{255, 255, 192}, {"Command2", "Command1", "Label20"},
                              {
                                  Large("Label1", Rect{4, 4, 352, 84}, kCentre, kPanel),
                                  Large("Label19", Rect{8, 26, 84, 28}, kRight, kPanel),
                                  Large("Label2", Rect{92, 8, 88, 24}, kCentre, kPanel),
                                  Large("Label18", Rect{92, 32, 88, 22}, kCentre, kPanel),
                                  Large("Label17", Rect{92, 54, 88, 30}, kCentre, kPanel),
                                  Large("label3", Rect{184, 27, 24, 32}, kCentre, kPanel),
                                  Large("Label5", Rect{208, 27, 144, 32}, kLeft, kPanel),
                              },
                              {96, 160});
    return layout;
}

const ScreenLayout& Type4CompactLayout() {
    // The denominator left of the panel at its lower edge, the bar right of
    // Text5: the fields leave it room.
    constexpr Rgb panel{255, 192, 128};
    static const ScreenLayout layout =
        CompactPracticeLayout(Rgb{192, 255, 192}, {"Command1", "Command2", "Label20"},
                              {
                                  Large("Label1", Rect{60, 4, 296, 72}, kCentre, panel),
                                  Large("Label19", Rect{64, 24, 64, 32}, kRight, panel),
                                  Large("Label2", Rect{128, 24, 20, 32}, kCentre, panel),
                                  Large("Label4", Rect{148, 24, 88, 32}, kCentre, panel),
                                  Large("label3", Rect{236, 24, 20, 32}, kCentre, panel),
                                  Large("Label5", Rect{256, 24, 96, 32}, kLeft, panel),
                                  Large("Label17", Rect{4, 46, 52, 30}, kCentre, std::nullopt),
                                  Large("Label18", Rect{284, 84, 72, 44}, kCentre, std::nullopt),
                              },
                              {84, 124});
    return layout;
}

}  // namespace quillfen
