// Where the controls of the help, information and about screens stand, in
// pixels at 96 dots per inch.
#include <array>

#include "shell/qt/screen_layout.h"

namespace quillfen::qt {
namespace {

// Shared by the labels and the screens behind them, so that a label's rectangle does not stand out
// from its surroundings.
const QColor kWhite(255, 255, 255);

// Help and information labels: bold, wrapped within their width, on white.
ControlLayout Text(const char* name, QRect geometry, double size = 12) {
    // Callers adjust single fields of the returned copy, which leaves other controls alone. The
    // size is in points, while the geometry is in pixels.
    ControlLayout c = Place(name, geometry);
    c.pointSize = size;
    c.bold = true;
    c.wordWrap = true;
    c.alignment = Qt::AlignLeft | Qt::AlignTop;
    c.background = kWhite;
    return c;
}

ControlLayout Title(const char* name, QRect geometry) {
    return Text(name, geometry, 13.5);
}

// Describes a normal window of the given size. A layout that is to be maximised has to say so
// after this call, because the flag is cleared here. The controls are taken by value so that they
// can be moved into the layout.
ScreenLayout WhiteScreen(QSize size, std::vector<ControlLayout> controls) {
    ScreenLayout l;
    l.background = kWhite;
    l.maximised = false;
    l.size = size;
    l.controls = std::move(controls);
    return l;
}

// The yellow box of the worked example. The name is fixed because WorkedSolutionScreen writes the
// example into Label7 for every type.
ControlLayout Example(QRect geometry) {
    ControlLayout c = Text("Label7", geometry);
    c.background = QColor(255, 255, 0);
    return c;
}

}  // namespace

// Holds one layout per type, built on the first call and kept until the program ends, so the
// returned reference stays valid. The names follow the labels of each screen: type 2 has no Label5
// and type 3 has no Label4. Each example box ends 23 pixels above the bottom edge; for type 1 that
// is 296 + 209 = 505 out of 528.
const ScreenLayout& WorkedSolutionLayout(int type) {
    static const std::array<ScreenLayout, 4> layouts = {
        WhiteScreen(
            QSize(712, 528),
            {Title("Label1", QRect(248, 16, 185, 33)), Text("Label2", QRect(272, 88, 193, 25)),
             Text("Label3", QRect(24, 136, 633, 41)), Text("Label4", QRect(24, 200, 585, 41)),
             Text("Label5", QRect(24, 248, 665, 41)), Example(QRect(152, 296, 393, 209))}),
        WhiteScreen(
            QSize(728, 520),
            {Title("Label1", QRect(304, 32, 201, 33)), Text("Label2", QRect(348, 88, 113, 25)),
             Text("Label3", QRect(96, 136, 609, 41)), Text("Label4", QRect(96, 184, 521, 33)),
             Example(QRect(208, 232, 393, 265))}),
        WhiteScreen(QSize(712, 536),
                    {Title("Label1", QRect(296, 8, 185, 33)),
                     Text("Label2", QRect(328, 56, 73, 33)), Text("Label3", QRect(88, 96, 601, 33)),
                     Text("Label5", QRect(88, 144, 433, 33)), Example(QRect(120, 184, 489, 329))}),
        WhiteScreen(
            QSize(728, 544),
            {Title("Label1", QRect(296, 8, 185, 33)), Text("Label2", QRect(336, 56, 129, 25)),
             Text("Label3", QRect(104, 88, 601, 33)), Text("Label4", QRect(104, 128, 577, 41)),
             Text("Label5", QRect(104, 176, 433, 33)), Example(QRect(168, 208, 489, 313))}),
    };
    // Type 1 is element 0. A type outside 1 to 4 makes at() throw std::out_of_range, where plain
    // indexing would read outside the array.
    return layouts.at(static_cast<size_t>(type - 1));
}

const ScreenLayout& SolutionsInfoLayout() {
    // The lambda runs once, on first use. It lets the layout be put together in steps and still be
    // const.
    static const ScreenLayout layout = [] {
        ControlLayout last = Text("Label7", QRect(80, 288, 505, 41));
        last.foreground = QColor(0, 0, 0);
        return WhiteScreen(
            QSize(672, 352),
            {Title("Label1", QRect(192, 24, 233, 33)), Text("Label2", QRect(72, 80, 577, 41)),
             Text("Label3", QRect(224, 144, 169, 33)), Text("Label4", QRect(224, 176, 169, 25)),
             Text("Label5", QRect(224, 208, 145, 25)), Text("Label6", QRect(224, 240, 161, 25)),
             last});
    }();
    return layout;
}

const ScreenLayout& GeneralInfoLayout() {
    static const ScreenLayout layout = [] {
        auto italic = [](const char* name, QRect geometry) {
            ControlLayout c = Text(name, geometry);
            c.italic = true;
            return c;
        };
        // The contact lines are one line each, as long as the installation
        // makes them: they grow with their text instead of wrapping into the
        // line below.
        auto contact = [&](const char* name, QRect geometry) {
            ControlLayout c = italic(name, geometry);
            c.wordWrap = false;
            c.autoSize = true;
            return c;
        };
        // Stands on the same row as Label3, which ends at 48 + 281 = 329, so the address follows
        // that label after 7 pixels. It grows instead of wrapping because the address comes from
        // the settings and its length is not known here.
        ControlLayout link = Text("lblLink", QRect(336, 120, 305, 25));
        link.wordWrap = false;
        link.autoSize = true;
        link.underline = true;
        link.foreground = QColor(0, 0, 255);
        ScreenLayout l = WhiteScreen(
            QSize(),
            {Text("Label2", QRect(48, 64, 457, 41)), Text("Label3", QRect(48, 120, 281, 25)), link,
             Text("Label4", QRect(48, 152, 537, 25)), Text("Label5", QRect(48, 192, 361, 17)),
             italic("Label6", QRect(136, 232, 281, 17)),
             contact("Label7", QRect(136, 256, 201, 33)),
             contact("Label8", QRect(136, 280, 105, 25)),
             contact("Label9", QRect(136, 304, 129, 25))});
        // Has to follow WhiteScreen, which clears the flag. The size was left empty because a
        // maximised window does not need one.
        l.maximised = true;
        return l;
    }();
    return layout;
}

const ScreenLayout& AboutLayout() {
    static const ScreenLayout layout = [] {
        // The about box does not build on Text: its base style is 8 point and leaves weight and
        // background as Place gives them. Parts that differ override single fields below.
        auto dialog = [](const char* name, QRect geometry) {
            ControlLayout c = Place(name, geometry);
            c.pointSize = 8;
            c.alignment = Qt::AlignLeft | Qt::AlignTop;
            c.wordWrap = true;
            return c;
        };
        ControlLayout icon = dialog("picIcon", QRect(8, 16, 87, 75));
        icon.background = QColor(192, 192, 192);
        icon.alignment = Qt::AlignCenter;
        ControlLayout title = dialog("lblTitle", QRect(110, 16, 209, 32));
        title.pointSize = 14;
        title.bold = true;
        ControlLayout link = dialog("lblLink", QRect(104, 160, 209, 17));
        link.wordWrap = false;
        link.autoSize = true;
        link.underline = true;
        link.foreground = QColor(0, 0, 255);
        // Two strips one pixel high, grey at 184 and white at 185, together look like an engraved
        // dividing line. Both end at x = 377: 15 + 362 and 16 + 361.
        ControlLayout grey = dialog("Line1(1)", QRect(15, 184, 362, 1));
        grey.background = QColor(128, 128, 128);
        ControlLayout white = dialog("Line1(0)", QRect(16, 185, 361, 1));
        white.background = QColor(255, 255, 255);
        ScreenLayout l;
        l.background = QColor(240, 240, 240);
        l.maximised = false;
        l.size = QSize(391, 275);
        // The positions are worked out for exactly this size: both buttons end at x = 381, ten
        // pixels inside the width of 391.
        l.fixedSize = true;
        l.controls = {icon,
                      title,
                      dialog("lblVersion", QRect(110, 52, 273, 15)),
                      dialog("lblDescription", QRect(110, 75, 193, 70)),
                      link,
                      grey,
                      white,
                      dialog("lblDisclaimer", QRect(17, 192, 258, 55)),
                      dialog("cmdOK", QRect(283, 192, 98, 23)),
                      dialog("cmdSysInfo", QRect(284, 221, 97, 23))};
        return l;
    }();
    return layout;
}

}  // namespace quillfen::qt
