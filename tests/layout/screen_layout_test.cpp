// The layout tables that every front end reads, held against the screen
// models they dress.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "program/program.h"
#include "program/screen_layouts.h"
#include "recording_host.h"
#include "shell/app_info.h"

namespace quillfen {
namespace {

const char* const kScreens[] = {kWelcome, kType1, kType2, kType3,       kType4,         kHelp1,
                                kHelp2,   kHelp3, kHelp4, kGeneralInfo, kSolutionsInfo, kAbout};

// The controls a screen has but never shows: the practice screens keep the
// equation's numbers in hidden fields, and the x/A and Ax screens leave the
// shared frame's Label4 out of their equation display.
std::set<std::string> Unplaced(const std::string& screen) {
    if (screen == kType2 || screen == kType3) return {"Text1", "Text2", "Text3", "Label4"};
    if (screen == kType1 || screen == kType4) return {"Text1", "Text2", "Text3"};
    return {};
}

bool Inside(const Rect& inner, int width, int height) {
    return inner.x >= 0 && inner.y >= 0 && inner.width > 0 && inner.height > 0 &&
           inner.x + inner.width <= width && inner.y + inner.height <= height;
}

// Opens each screen in turn and hands its model with its layout to check.
template <typename Check>
void ForEachScreen(Check check) {
    RecordingHost host;
    Program program(host, 1);
    for (const char* screen : kScreens) {
        SCOPED_TRACE(screen);
        ASSERT_TRUE(program.Window().Flow().Open(screen));
        const ScreenLayout* layout = LayoutFor(screen);
        ASSERT_NE(layout, nullptr);
        check(screen, *program.Window().Flow().Find(screen), *layout);
    }
}

TEST(ScreenLayout, PlacesEachControlThatAScreenShowsOnceAndNothingElse) {
    ForEachScreen([](const std::string& screen, const Form& form, const ScreenLayout& layout) {
        std::set<std::string> placed;
        for (const ControlLayout& control : layout.controls) {
            EXPECT_TRUE(form.Find(control.name)) << control.name << " is not on the screen";
            EXPECT_TRUE(placed.insert(control.name).second) << control.name << " twice";
        }
        std::set<std::string> unplaced;
        for (const Control& control : form.Controls())
            if (!placed.count(control.name)) unplaced.insert(control.name);
        EXPECT_EQ(unplaced, Unplaced(screen));
    });
    EXPECT_EQ(LayoutFor(kMainWindow), nullptr);
}

// A screen of fixed design size shows all of each control, and an option
// button lies inside its group.
TEST(ScreenLayout, KeepsControlsWithinTheirScreenAndOptionsWithinTheirGroup) {
    ForEachScreen([](const std::string&, const Form& form, const ScreenLayout& layout) {
        for (const ControlLayout& control : layout.controls) {
            const Control* model = form.Find(control.name);
            if (!model) continue;
            if (!model->group.empty()) {
                const auto group = std::find_if(
                    layout.controls.begin(), layout.controls.end(),
                    [&](const ControlLayout& placed) { return model->group == placed.name; });
                ASSERT_NE(group, layout.controls.end()) << model->group;
                EXPECT_TRUE(Inside(control.geometry, group->geometry.width, group->geometry.height))
                    << control.name;
            } else if (layout.size) {
                EXPECT_TRUE(Inside(control.geometry, layout.size->width, layout.size->height))
                    << control.name;
            }
        }
    });
}

// What the compact layouts promise a phone held upright.
constexpr int kLeastTarget = 44;          // pixels a finger needs, both ways
constexpr double kLeastPointSize = 10.5;  // 14 CSS pixels
constexpr int kGroupTitle = 18;           // a group's title above its options
constexpr int kAboveKeyboard = 200;       // what stays in sight over the keyboard

bool Interactive(ControlKind kind) {
    return kind == ControlKind::Button || kind == ControlKind::Option ||
           kind == ControlKind::TextField || kind == ControlKind::LinkLabel;
}

bool ShowsText(ControlKind kind) {
    return kind != ControlKind::Line && kind != ControlKind::Picture;
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

const ControlLayout* Placed(const ScreenLayout& layout, const std::string& name) {
    for (const ControlLayout& control : layout.controls)
        if (name == control.name) return &control;
    return nullptr;
}

// Where a control stands on the screen: an option within its group's box.
Rect OnScreen(const Form& form, const ScreenLayout& layout, const ControlLayout& control) {
    Rect place = control.geometry;
    const Control* model = form.Find(control.name);
    if (model && !model->group.empty()) {
        if (const ControlLayout* group = Placed(layout, model->group)) {
            place.x += group->geometry.x;
            place.y += group->geometry.y;
        }
    }
    return place;
}

// The equation display of each practice screen: its panel and labels.
const std::map<std::string, std::vector<std::string>>& EquationLabels() {
    static const std::map<std::string, std::vector<std::string>> labels = {
        {kType1, {"Label18", "Label1", "Label2", "Label4", "label3", "Label5"}},
        {kType2,
         {"Label21", "Label18", "Label17", "Label1", "Label19", "Label2", "label3", "Label5"}},
        {kType3, {"Label1", "Label19", "Label2", "Label18", "Label17", "label3", "Label5"}},
        {kType4,
         {"Label1", "Label19", "Label2", "Label4", "label3", "Label5", "Label17", "Label18"}},
    };
    return labels;
}

TEST(CompactLayout, ShowsEveryScreenWithinAPhonesWidthWithTargetsAndTextLargeEnough) {
    ForEachScreen([](const std::string& screen, const Form& form, const ScreenLayout& desktop) {
        const ScreenLayout* compact = CompactLayoutFor(screen);
        ASSERT_NE(compact, nullptr);
        ASSERT_NE(compact, &desktop);
        EXPECT_TRUE(compact->maximised);
        EXPECT_FALSE(compact->size.has_value());
        EXPECT_FALSE(compact->fixedSize);
        EXPECT_EQ(compact->background.r, desktop.background.r);
        EXPECT_EQ(compact->background.g, desktop.background.g);
        EXPECT_EQ(compact->background.b, desktop.background.b);

        // Nothing of the desktop screen is lost, nothing added, nothing twice.
        std::multiset<std::string> names;
        std::multiset<std::string> desktopNames;
        for (const ControlLayout& control : compact->controls) names.insert(control.name);
        for (const ControlLayout& control : desktop.controls) desktopNames.insert(control.name);
        EXPECT_EQ(names, desktopNames);

        std::vector<std::pair<std::string, Rect>> targets;
        for (const ControlLayout& control : compact->controls) {
            SCOPED_TRACE(control.name);
            const Control* model = form.Find(control.name);
            ASSERT_NE(model, nullptr);
            const Rect place = OnScreen(form, *compact, control);
            EXPECT_GE(place.x, 0);
            EXPECT_GE(place.y, 0);
            EXPECT_GT(place.width, 0);
            EXPECT_GT(place.height, 0);
            EXPECT_LE(place.x + place.width, kCompactWidth);
            if (control.fullWidth) {
                EXPECT_EQ(place.x, 0);
                EXPECT_EQ(place.width, kCompactWidth);
            }
            if (ShowsText(model->kind)) {
                EXPECT_GE(control.pointSize, kLeastPointSize);
            }
            if (Interactive(model->kind)) {
                EXPECT_GE(place.width, kLeastTarget);
                EXPECT_GE(place.height, kLeastTarget);
                // A target whose size followed its text could be smaller.
                EXPECT_FALSE(control.autoSize);
                for (const auto& [other, otherPlace] : targets)
                    EXPECT_FALSE(Overlap(place, otherPlace)) << "overlaps " << other;
                targets.emplace_back(control.name, place);
            }
            if (!model->group.empty()) {
                const ControlLayout* group = Placed(*compact, model->group);
                ASSERT_NE(group, nullptr) << model->group;
                EXPECT_TRUE(
                    Inside(control.geometry, group->geometry.width, group->geometry.height));
                EXPECT_GE(control.geometry.y, kGroupTitle) << "under the title of " << model->group;
            }
        }
    });
    EXPECT_EQ(CompactLayoutFor(kMainWindow), nullptr);
}

// On a practice screen the equation and the student's two fields come first
// and stay in sight above the on-screen keyboard; the equation's labels keep
// the order they have on the desktop, left to right and top to bottom.
TEST(CompactLayout, PutsTheEquationAndTheStudentsRowAboveTheKeyboard) {
    ForEachScreen([](const std::string& screen, const Form& form, const ScreenLayout& desktop) {
        const auto labels = EquationLabels().find(screen);
        if (labels == EquationLabels().end()) return;
        const ScreenLayout& compact = *CompactLayoutFor(screen);
        std::set<std::string> top(labels->second.begin(), labels->second.end());
        top.insert({"Text4", "Label7", "Text5"});
        int bottom = 0;
        for (const std::string& name : top) {
            SCOPED_TRACE(name);
            const ControlLayout* placed = Placed(compact, name);
            ASSERT_NE(placed, nullptr);
            EXPECT_LE(placed->geometry.y + placed->geometry.height, kAboveKeyboard);
            bottom = std::max(bottom, placed->geometry.y + placed->geometry.height);
        }
        // Everything else lies below them.
        for (const ControlLayout& control : compact.controls)
            if (!top.count(control.name)) {
                EXPECT_GE(OnScreen(form, compact, control).y, bottom) << control.name;
            }

        for (const std::string& a : labels->second) {
            for (const std::string& b : labels->second) {
                SCOPED_TRACE(a + " before " + b);
                const Rect da = Placed(desktop, a)->geometry;
                const Rect db = Placed(desktop, b)->geometry;
                const Rect ca = Placed(compact, a)->geometry;
                const Rect cb = Placed(compact, b)->geometry;
                if (da.x + da.width <= db.x) {
                    EXPECT_LE(ca.x + ca.width, cb.x);
                }
                if (da.y + da.height <= db.y) {
                    EXPECT_LE(ca.y + ca.height, cb.y);
                }
            }
        }
        // X, the equals sign and the right-hand side stand on one line.
        const Rect x = Placed(compact, "Label2")->geometry;
        for (const char* name : {"label3", "Label5"}) {
            const Rect other = Placed(compact, name)->geometry;
            EXPECT_TRUE(x.y < other.y + other.height && other.y < x.y + x.height) << name;
        }
    });
}

}  // namespace
}  // namespace quillfen
