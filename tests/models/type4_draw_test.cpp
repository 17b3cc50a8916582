// A long run of Type 4 draws in each range: every drawn number in range, the
// constant and the right-hand side multiples of the coefficient, and every
// solution whole and not 0.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/drill.h"
#include "program/program.h"
#include "recording_host.h"
#include "shell/app_info.h"

namespace quillfen {
namespace {

// Draws 20000 problems in each of four ranges through the real Type 4 screen and checks the
// numbers in the drill's state after each. Every range gets its own host and program. The state is
// held by reference, so it shows the new problem after each click, and Start Over clears the way
// for the next one.
TEST(Type4Draws, AreInRangeWithWholeNonZeroSolutions) {
    struct Range {
        const char* option;
        int rangeMax;
    };
    for (const Range& range : {Range{"Option5", 10}, Range{"Option6", 20}, Range{"Option7", 50},
                               Range{"Option8", 100}}) {
        RecordingHost host;
        Program program(host, 99);
        MainWindow& window = program.Window();
        window.StartUp();
        window.MenuCommand("mnuType4");
        ASSERT_TRUE(window.Click(kType4, range.option));
        const DrillState& state = program.TheDrill().State();
        std::set<double> coefficients, multipliers;
        for (int i = 0; i < 20000; ++i) {
            ASSERT_TRUE(window.Click(kType4, "cmdNextProblem"));
            const double a = std::fabs(state.ValueA);
            ASSERT_EQ(a, std::floor(a));
            ASSERT_GE(a, 2);
            // Range 10 gives 2 to 11, never 0 or 1.
            ASSERT_LE(a, range.rangeMax + 1);
            const double b = std::fabs(state.ValueB) / a;
            const double c = state.ValueC / a;
            ASSERT_EQ(b, std::floor(b)) << state.ValueB << " not a multiple of " << a;
            ASSERT_EQ(c, std::floor(c)) << state.ValueC << " not a multiple of " << a;
            ASSERT_GE(std::min(b, c), 2);
            ASSERT_LE(std::max(b, c), range.rangeMax + 1);
            ASSERT_GT(state.ValueC, 0);
            // Barred whatever the sign of the constant: 2x + 6 = 6 would have the solution 0.
            ASSERT_NE(b * a, state.ValueC);
            ASSERT_EQ(state.ExpectedAnswer4, std::floor(state.ExpectedAnswer4));
            ASSERT_NE(state.ExpectedAnswer4, 0);
            coefficients.insert(a);
            multipliers.insert(b);
            ASSERT_TRUE(window.Click(kType4, "cmdStartOver"));
        }
        // From 2 to rangeMax + 1 there are rangeMax values, ten for range 10, and each must have
        // turned up.
        EXPECT_EQ(coefficients.size(), static_cast<size_t>(range.rangeMax)) << range.rangeMax;
        EXPECT_EQ(multipliers.size(), static_cast<size_t>(range.rangeMax)) << range.rangeMax;
        // No draw may have made the host do anything it records.
        EXPECT_TRUE(host.Events().empty());
    }
}

}  // namespace
}  // namespace quillfen
