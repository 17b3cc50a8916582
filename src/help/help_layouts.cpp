// Where the controls of the help, information and about screens stand, in
// pixels at 96 dots per inch.
#include <array>

#include "shell/screen_layout.h"

namespace quillfen {
namespace {

constexpr Rgb kWhite{255, 255, 255};

// Help and information labels: bold, wrapped within their width, on white.
ControlLayout Text(const char* name, Rect geometry, double size = 12) {
    ControlLayout c = Place(name, geometry);
    c.pointSize = size;
    c.bold = true;
    c.wordWrap = true;
    c.verticalAlign = VAlign::Top;
    c.background = kWhite;
    return c;
}

ControlLayout Title(const char* name, Rect geometry) {
    return Text(name, geometry, 13.5);
}

ScreenLayout WhiteScreen(std::optional<Size> size, std::vector<ControlLayout> controls) {
    ScreenLayout l;
    l.background = kWhite;
    l.maximised = false;
    l.size = size;
    l.controls = std::move(controls);
    return l;
}

ControlLayout Example(Rect geometry) {
    ControlLayout c = Text("Label7", geometry);
    c.background = Rgb{255, 255, 0};
    return c;
}

}  // namespace

const ScreenLayout& WorkedSolutionLayout(int type) {
    static const std::array<ScreenLayout, 4> layouts = {
        WhiteScreen(
            Size{712, 528},
            {Title("Label1", Rect{248, 16, 185, 33}), Text("Label2", Rect{272, 88, 193, 25}),
             Text("Label3", Rect{24, 136, 633, 41}), Text("Label4", Rect{24, 200, 585, 41}),
             Text("Label5", Rect{24, 248, 665, 41}), Example(Rect{152, 296, 393, 209})}),
        WhiteScreen(Size{728, 520},
                    {Title("Label1", Rect{304, 32, 201, 33}),
                     Text("Label2", Rect{348, 88, 113, 25}), Text("Label3", Rect{96, 136, 609, 41}),
                     Text("Label4", Rect{96, 184, 521, 33}), Example(Rect{208, 232, 393, 265})}),
        WhiteScreen(Size{712, 536},
                    {Title("Label1", Rect{296, 8, 185, 33}), Text("Label2", Rect{328, 56, 73, 33}),
                     Text("Label3", Rect{88, 96, 601, 33}), Text("Label5", Rect{88, 144, 433, 33}),
                     Example(Rect{120, 184, 489, 329})}),
        WhiteScreen(
            Size{728, 544},
            {Title("Label1", Rect{296, 8, 185, 33}), Text("Label2", Rect{336, 56, 129, 25}),
             Text("Label3", Rect{104, 88, 601, 33}), Text("Label4", Rect{104, 128, 577, 41}),
             Text("Label5", Rect{104, 176, 433, 33}), Example(Rect{168, 208, 489, 313})}),
    };
    return layouts.at(static_cast<size_t>(type - 1));
}

const ScreenLayout& SolutionsInfoLayout() {
    static const ScreenLayout layout = [] {
        ControlLayout last = Text("Label7", Rect{80, 288, 505, 41});
        last.foreground = Rgb{0, 0, 0};
        return WhiteScreen(
            Size{672, 352},
            {Title("Label1", Rect{192, 24, 233, 33}), Text("Label2", Rect{72, 80, 577, 41}),
             Text("Label3", Rect{224, 144, 169, 33}), Text("Label4", Rect{224, 176, 169, 25}),
             Text("Label5", Rect{224, 208, 145, 25}), Text("Label6", Rect{224, 240, 161, 25}),
             last});
    }();
    return layout;
}

const ScreenLayout& GeneralInfoLayout() {
    static const ScreenLayout layout = [] {
        auto italic = [](const char* name, Rect geometry) {
            ControlLayout c = Text(name, geometry);
            c.italic = true;
            return c;
        };
        // The contact lines are one line each, as long as the installation
        // makes them: they grow with their text instead of wrapping into the
        // line below.
        auto contact = [&](const char* name, Rect geometry) {
            ControlLayout c = italic(name, geometry);
            c.wordWrap = false;
            c.autoSize = true;
            return c;
        };
        ControlLayout link = Text("lblLink", Rect{336, 120, 305, 25});
        link.wordWrap = false;
        link.autoSize = true;
        link.underline = true;
        link.foreground = Rgb{0, 0, 255};
        ScreenLayout l = WhiteScreen(
            std::nullopt,
            {Text("Label2", Rect{48, 64, 457, 41}), Text("Label3", Rect{48, 120, 281, 25}), link,
             Text("Label4", Rect{48, 152, 537, 25}), Text("Label5", Rect{48, 192, 361, 17}),
             italic("Label6", Rect{136, 232, 281, 17}), contact("Label7", Rect{136, 256, 201, 33}),
             contact("Label8", Rect{136, 280, 105, 25}),
             contact("Label9", Rect{136, 304, 129, 25})});
        l.maximised = true;
        return l;
    }();
    return layout;
}

const ScreenLayout& AboutLayout() {
    static const ScreenLayout layout = [] {
        auto dialog = [](const char* name, Rect geometry) {
            ControlLayout c = Place(name, geometry);
            c.pointSize = 8;
            c.verticalAlign = VAlign::Top;
            c.wordWrap = true;
            return c;
        };
        ControlLayout icon = dialog("picIcon", Rect{8, 16, 87, 75});
        icon.background = Rgb{192, 192, 192};
        icon.align = HAlign::Centre;
        icon.verticalAlign = VAlign::Centre;
        ControlLayout title = dialog("lblTitle", Rect{110, 16, 209, 32});
        title.pointSize = 14;
        title.bold = true;
        ControlLayout link = dialog("lblLink", Rect{104, 160, 209, 17});
        link.wordWrap = false;
        link.autoSize = true;
        link.underline = true;
        link.foreground = Rgb{0, 0, 255};
        ControlLayout grey = dialog("Line1(1)", Rect{15, 184, 362, 1});
        grey.background = Rgb{128, 128, 128};
        ControlLayout white = dialog("Line1(0)", Rect{16, 185, 361, 1});
        white.background = Rgb{255, 255, 255};
        ScreenLayout l;
        l.background = Rgb{240, 240, 240};
        l.maximised = false;
        l.size = Size{391, 275};
        l.fixedSize = true;
        l.controls = {icon,
                      title,
                      dialog("lblVersion", Rect{110, 52, 273, 15}),
                      dialog("lblDescription", Rect{110, 75, 193, 70}),
                      link,
                      grey,
                      white,
                      dialog("lblDisclaimer", Rect{17, 192, 258, 55}),
                      dialog("cmdOK", Rect{283, 192, 98, 23}),
                      dialog("cmdSysInfo", Rect{284, 221, 97, 23})};
        return l;
    }();
    return layout;
}

}  // namespace quillfen
