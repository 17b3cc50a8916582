// Where the controls of the help, information and about screens stand, in
// pixels at 96 dots per inch. The compact layouts stack the same controls one
// under another within kCompactWidth, for a phone held upright.
#include "help/help_layouts.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace quillfen {
namespace {

constexpr Rgb kWhite{255, 255, 255};

// Help and information labels: bold, wrapped within their width, on white.
ControlLayout Text(const char* name, Rect geometry, double size = 12) {
    // Place supplies the name, the geometry and the starting values; whatever a caller changes
    // afterwards, such as wordWrap for a link, replaces what is set here.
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
    // Screens start as windows of their own size here; without a size the caller decides, as
    // GeneralInfoLayout does by turning maximised on again.
    ScreenLayout l;
    l.background = kWhite;
    l.maximised = false;
    l.size = size;
    l.controls = std::move(controls);
    return l;
}

ControlLayout Example(Rect geometry) {
    // The example goes by the name Label7 on the worked solutions, and WorkedSolutionCompactLayout
    // finds it by that name to set its smaller type.
    ControlLayout c = Text("Label7", geometry);
    c.background = Rgb{255, 255, 0};
    return c;
}

constexpr int kMargin = 8;
// A margin on both sides: a kCompactWidth of 360 would leave 344.
constexpr int kColumn = kCompactWidth - 2 * kMargin;
constexpr int kTarget = 44;  // the least width and height of a link or button
constexpr double kExampleSize = 10.5;

// Controls one under another from the top, each as high as given and as wide
// as the column less its indent, a small gap between them.
struct Stacked {
    ControlLayout control;
    int height;
    // Moves the left edge and narrows the control by as much, so that right edges stay in line.
    int indent = 0;
};

std::vector<ControlLayout> Stack(std::vector<Stacked> controls, int top = kMargin) {
    std::vector<ControlLayout> placed;
    // Each control's desktop position is overwritten while its type and colours stay. Heights of
    // 28 and 24 from a top of 8 put the controls at 8 and 44, and a third at 76. Texts are not
    // measured here, so a longer text needs a larger height in the caller's list.
    for (Stacked& s : controls) {
        s.control.geometry = Rect{kMargin + s.indent, top, kColumn - s.indent, s.height};
        placed.push_back(s.control);
        top += s.height + kMargin;
    }
    return placed;
}

// The compact screen: maximised, the desktop's colour.
ScreenLayout CompactScreen(const ScreenLayout& desktop, std::vector<ControlLayout> controls) {
    // Of the desktop screen only the background is taken over; its size and fixedSize stay behind,
    // so a window's fixed measure does not reach the phone.
    ScreenLayout l;
    l.background = desktop.background;
    l.controls = std::move(controls);
    return l;
}

// The desktop control of that name, for its type and colours.
ControlLayout Like(const ScreenLayout& desktop, std::string_view name) {
    // Returns a copy, so changes for the compact layout leave the shared desktop layout alone. A
    // name not found gives a nameless control without raising an error, so the names here and in
    // the desktop layout have to be changed together.
    for (const ControlLayout& c : desktop.controls)
        if (name == c.name) return c;
    return Place("", Rect{});
}

ControlLayout Sized(ControlLayout c, double size) {
    c.pointSize = size;
    return c;
}

// A link the student can tap: a row of the whole column, its text wrapped
// within it, whatever the installation makes it.
ControlLayout CompactLink(ControlLayout c) {
    // The larger of the two sizes wins: 8 points from the about box become 10.5, while the 12 of
    // the general information stay. The desktop links grow along one line; here the width is
    // fixed, so autoSize goes off and wordWrap on.
    c.pointSize = std::max(c.pointSize, kExampleSize);
    c.autoSize = false;
    c.wordWrap = true;
    c.verticalAlign = VAlign::Centre;
    return c;
}

}  // namespace

// Layouts for types 1 to 4, built on the first call and kept for the rest of the program, so the
// returned reference stays valid. Type 2 has no Label5 and type 3 no Label4; the lists in
// WorkedSolutionCompactLayout name the same labels.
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
    // Type 1 is entry 0. A type outside 1 to 4 makes at() throw: 0 becomes the largest size_t, not
    // a negative index.
    return layouts.at(static_cast<size_t>(type - 1));
}

const ScreenLayout& SolutionsInfoLayout() {
    static const ScreenLayout layout = [] {
        // Label7 is an ordinary text on this screen, without the example's yellow.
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
        // WhiteScreen has switched this off, so it is set once the screen is built.
        l.maximised = true;
        return l;
    }();
    return layout;
}

const ScreenLayout& AboutLayout() {
    static const ScreenLayout layout = [] {
        // The about box has its own small type, without the bold and the white background of Text;
        // title and link then override single fields.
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
        // Two lines of one pixel, the white one a pixel lower and starting further right, both
        // ending at x 377, look like a groove cut into the grey box.
        ControlLayout grey = dialog("Line1(1)", Rect{15, 184, 362, 1});
        grey.background = Rgb{128, 128, 128};
        ControlLayout white = dialog("Line1(0)", Rect{16, 185, 361, 1});
        white.background = Rgb{255, 255, 255};
        ScreenLayout l;
        l.background = Rgb{240, 240, 240};
        l.maximised = false;
        l.size = Size{391, 275};
        l.fixedSize = true;
        // The same names, in the same order, as the AboutScreen constructor adds them.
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

const ScreenLayout& WorkedSolutionCompactLayout(int type) {
    // The example keeps its columns of blanks: at 10.5 points its widest
    // equation line, blanks and all, fits the column unwrapped; only the
    // longer lines of words, the steps, wrap.
    auto make = [](int number, std::vector<std::pair<const char*, int>> heights) {
        // The call builds the desktop layouts if they do not exist yet; they outlive this
        // function, so holding a reference is enough.
        const ScreenLayout& desktop = WorkedSolutionLayout(number);
        std::vector<Stacked> stacked;
        for (const auto& [name, height] : heights) {
            ControlLayout c = Like(desktop, name);
            // Wrapped in a string_view because comparing two const char* would compare addresses,
            // not letters.
            if (std::string_view(name) == "Label7") c.pointSize = kExampleSize;
            stacked.push_back({c, height});
        }
        return CompactScreen(desktop, Stack(std::move(stacked)));
    };
    // Name and height in order from top to bottom. For type 1 the example starts at 320 (six gaps
    // of 8 and the five heights above it) and ends at 512; a changed height moves all that
    // follows.
    static const std::array<ScreenLayout, 4> layouts = {
        make(1, {{"Label1", 28},
                 {"Label2", 24},
                 {"Label3", 80},
                 {"Label4", 60},
                 {"Label5", 80},
                 {"Label7", 192}}),
        make(2, {{"Label1", 28}, {"Label2", 24}, {"Label3", 80}, {"Label4", 60}, {"Label7", 240}}),
        make(3, {{"Label1", 28}, {"Label2", 24}, {"Label3", 80}, {"Label5", 60}, {"Label7", 276}}),
        make(4, {{"Label1", 28},
                 {"Label2", 24},
                 {"Label3", 60},
                 {"Label4", 80},
                 {"Label5", 60},
                 {"Label7", 292}}),
    };
    return layouts.at(static_cast<size_t>(type - 1));
}

const ScreenLayout& SolutionsInfoCompactLayout() {
    // The four equations indented under the text that lists them.
    static const ScreenLayout layout = [] {
        const ScreenLayout& d = SolutionsInfoLayout();
        // The third number is the indent: 40 puts the equations at x 48 and takes 40 from their
        // width.
        return CompactScreen(d, Stack({{Like(d, "Label1"), 28},
                                       {Like(d, "Label2"), 80},
                                       {Like(d, "Label3"), 24, 40},
                                       {Like(d, "Label4"), 24, 40},
                                       {Like(d, "Label5"), 24, 40},
                                       {Like(d, "Label6"), 24, 40},
                                       {Like(d, "Label7"), 80}}));
    }();
    return layout;
}

const ScreenLayout& GeneralInfoCompactLayout() {
    // The contact lines keep growing with their text, up to the screen's
    // edge, where they wrap.
    static const ScreenLayout layout = [] {
        const ScreenLayout& d = GeneralInfoLayout();
        auto contact = [&](const char* name) {
            // The desktop control brings autoSize along; with wordWrap on as well, the text no
            // longer has to stay on one line.
            ControlLayout c = Like(d, name);
            c.wordWrap = true;
            return c;
        };
        return CompactScreen(d, Stack({{Like(d, "Label2"), 64},
                                       {Like(d, "Label3"), 44},
                                       {CompactLink(Like(d, "lblLink")), kTarget},
                                       {Like(d, "Label4"), 64},
                                       {Like(d, "Label5"), 24},
                                       {Like(d, "Label6"), 24, 40},
                                       {contact("Label7"), 24, 40},
                                       {contact("Label8"), 24, 40},
                                       {contact("Label9"), 24, 40}}));
    }();
    return layout;
}

const ScreenLayout& AboutCompactLayout() {
    // The icon above the title, the texts, the separator, the disclaimer and
    // the two buttons side by side.
    static const ScreenLayout layout = [] {
        const ScreenLayout& d = AboutLayout();
        auto text = [&](const char* name) { return Sized(Like(d, name), kExampleSize); };
        ControlLayout icon = Like(d, "picIcon");
        // The icon keeps its desktop size of 87 by 75 and is placed by hand, since Stack would
        // stretch it across the column.
        icon.geometry = Rect{kMargin, kMargin, 87, 75};
        std::vector<ControlLayout> controls = {icon};
        // Starts below the icon at 8 + 75 + 8 = 91. The title keeps its 14 points, and the version
        // and description go from 8 to 10.5.
        const std::vector<ControlLayout> texts =
            Stack({{Like(d, "lblTitle"), 32},
                   {text("lblVersion"), 24},
                   {text("lblDescription"), 96},
                   {CompactLink(Like(d, "lblLink")), kTarget}},
                  icon.geometry.y + icon.geometry.height + kMargin);
        controls.insert(controls.end(), texts.begin(), texts.end());
        const ControlLayout& last = texts.back();
        // The link ends at 311, so the separator lies at 319, the disclaimer at 329 and the
        // buttons at 397; each is worked out from the one before, so a new height above shifts
        // them all.
        const int rule = last.geometry.y + last.geometry.height + kMargin;
        ControlLayout grey = Like(d, "Line1(1)");
        grey.geometry = Rect{kMargin, rule, kColumn, 1};
        ControlLayout white = Like(d, "Line1(0)");
        white.geometry = Rect{kMargin, rule + 1, kColumn, 1};
        controls.push_back(grey);
        controls.push_back(white);
        ControlLayout disclaimer = text("lblDisclaimer");
        disclaimer.geometry = Rect{kMargin, rule + 10, kColumn, 60};
        controls.push_back(disclaimer);
        const int buttons = disclaimer.geometry.y + disclaimer.geometry.height + kMargin;
        // Two buttons and the gap between them fill the column: in a column of 344 each is 168
        // wide, and the second starts at 184 and ends at 352.
        const int half = (kColumn - kMargin) / 2;
        ControlLayout ok = text("cmdOK");
        ok.geometry = Rect{kMargin, buttons, half, kTarget};
        ControlLayout sysInfo = text("cmdSysInfo");
        sysInfo.geometry = Rect{2 * kMargin + half, buttons, half, kTarget};
        controls.push_back(ok);
        controls.push_back(sysInfo);
        return CompactScreen(d, std::move(controls));
    }();
    return layout;
}

}  // namespace quillfen
