// The layout tables that every front end reads, held against the screen
// models they dress.
#include "shell/screen_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "program/program.h"
#include "shell/app_info.h"
#include "shell/recording_host.h"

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

}  // namespace
}  // namespace quillfen
