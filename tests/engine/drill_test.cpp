/*
 * Checks the drill's number work through its state: a test sets fields of State(), calls a method
 * and reads the fields back. The drill gets its random source and its clock from outside.
 * ScriptedSource supplies known draws where exact results count, MersenneSource supplies many
 * where their spread counts, and FixedClock holds the time still. The source must outlive the
 * drill, which draws from it at each call.
 */
#include "engine/drill.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <vector>

namespace quillfen {
namespace {

// Draws only what the test queued; a draw with an empty queue fails the test.
class ScriptedSource final : public UniformSource {
public:
    std::vector<double> values;
    std::vector<std::uint32_t> seeds;
    double Next() override {
        // ADD_FAILURE marks the test as failed but lets it run on, so a number must still be
        // returned without reading past the end of the queue.
        if (next >= values.size()) {
            ADD_FAILURE() << "more draws than queued";
            return 0;
        }
        return values[next++];
    }
    // Seeds are only recorded for the test to compare; they do not change the queued draws.
    void Reseed(std::uint32_t seed) override { seeds.push_back(seed); }
    size_t next = 0;
};

TEST(DrillState, StartsWithZerosAndEmptyTexts) {
    const DrillState state;
    EXPECT_EQ(state.ValueA, 0);
    EXPECT_EQ(state.ExpectedAnswer4, 0);
    EXPECT_EQ(state.LeftSign, "");
    EXPECT_EQ(state.RightSign, "");
    EXPECT_EQ(state.RangeMax, 0);
    EXPECT_EQ(state.TotalCount, 0);
    EXPECT_EQ(state.SnapValue, 0);
}

// The results match the whole part of draw times RangeMax, plus 2: 0.35 * 10 = 3.5 gives 3 + 2 =
// 5, and 0.55 * 10 = 5.5 gives 5 + 2 = 7. The seed 27 is the seconds of 13:04:27.
TEST(GenerateValues, ReseedsFromTheClocksSecondsThenDrawsTwoWholeNumbers) {
    ScriptedSource source;
    source.values = {0.35, 0.55};
    FixedClock clock("13:04:27");
    Drill drill(source, clock);
    drill.State().RangeMax = 10;
    drill.GenerateValues();
    EXPECT_EQ(source.seeds, std::vector<std::uint32_t>{27});
    EXPECT_EQ(drill.State().ValueA, 5);
    EXPECT_EQ(drill.State().ValueB, 7);
}

// RangeMax keeps its starting value 0, so even a draw of 0.99 adds nothing to the lowest value, 2.
TEST(GenerateValues, GivesTwoWithRangeZero) {
    ScriptedSource source;
    source.values = {0.99, 0.5};
    FixedClock clock("00:00:00");
    Drill drill(source, clock);
    drill.GenerateValues();
    EXPECT_EQ(drill.State().ValueA, 2);
    EXPECT_EQ(drill.State().ValueB, 2);
}

TEST(GenerateValues, CoversExactlyTwoToRangeMaxPlusOne) {
    for (int range : {10, 20, 50, 100}) {
        MersenneSource source(12345);
        FixedClock clock("12:00:00");  // the same second for every draw
        Drill drill(source, clock);
        drill.State().RangeMax = range;
        std::set<double> seenA, seenB;
        for (int i = 0; i < 20000; ++i) {
            drill.GenerateValues();
            seenA.insert(drill.State().ValueA);
            seenB.insert(drill.State().ValueB);
        }
        // For whole numbers, the count and both ends together rule out gaps: range 10 must give
        // ten different values from 2 to 11.
        for (const auto& seen : {seenA, seenB}) {
            EXPECT_EQ(seen.size(), static_cast<size_t>(range)) << range;
            EXPECT_EQ(*seen.begin(), 2) << range;
            EXPECT_EQ(*seen.rbegin(), range + 1) << range;
        }
    }
}

// The clock never moves, so a source that began again from the seconds alone would repeat one pair
// 50 times. A few chance repeats among the 100 * 100 possible pairs are allowed, hence more than
// 40.
TEST(GenerateValues, TwoDrawsInTheSameSecondStillDiffer) {
    MersenneSource source(7);
    FixedClock clock("08:15:42");
    Drill drill(source, clock);
    drill.State().RangeMax = 100;
    std::set<std::pair<double, double>> problems;
    for (int i = 0; i < 50; ++i) {
        drill.GenerateValues();
        problems.insert({drill.State().ValueA, drill.State().ValueB});
    }
    EXPECT_GT(problems.size(), 40u);
}

// The first draw decides ValueA's sign, the second ValueB's. A draw below 0.5 keeps the sign and
// 0.5 itself turns it: 0.4999 leaves 5, 0.5 makes 7 into -7. ValueC stays 35 even when one sign
// turns.
TEST(RandomizeSigns, DrawsBothSignsBeforeChangingEither) {
    struct Case {
        double r1, r2, a, b;
    };
    for (const Case& c : {Case{0.1, 0.1, 5, 7}, Case{0.6, 0.1, -5, 7}, Case{0.1, 0.6, 5, -7},
                          Case{0.6, 0.9, -5, -7}, Case{0.4999, 0.5, 5, -7}}) {
        ScriptedSource source;
        source.values = {c.r1, c.r2};
        FixedClock clock("00:00:00");
        Drill drill(source, clock);
        drill.State().ValueA = 5;
        drill.State().ValueB = 7;
        drill.State().ValueC = 35;
        drill.RandomizeSigns();
        EXPECT_EQ(drill.State().ValueA, c.a);
        EXPECT_EQ(drill.State().ValueB, c.b);
        EXPECT_EQ(drill.State().ValueC, 35);
    }
}

// The percentage is cut, not rounded: 2 of 3 is 66.67 and gives 66. In the last row 2000000000 *
// 100 would overflow a 32-bit int, so the calculation needs a wider type.
TEST(Score, UpdateAndReset) {
    struct Case {
        int right, wrong, total, percent;
    };
    MersenneSource source(1);
    FixedClock clock("00:00:00");
    for (const Case& c : {Case{1, 0, 1, 100}, Case{0, 3, 3, 0}, Case{1, 2, 3, 33},
                          Case{2, 1, 3, 66}, Case{2000000000, 1, 2000000001, 99}}) {
        Drill drill(source, clock);
        drill.State().RightCount = c.right;
        drill.State().WrongCount = c.wrong;
        drill.UpdateScore();
        EXPECT_EQ(drill.State().TotalCount, c.total);
        EXPECT_EQ(drill.State().PercentRight, c.percent);
        drill.ResetScore();
        EXPECT_EQ(drill.State().RightCount, 0);
        EXPECT_EQ(drill.State().WrongCount, 0);
        EXPECT_EQ(drill.State().TotalCount, 0);
        EXPECT_EQ(drill.State().PercentRight, 0);
    }
}

struct SnapCase {
    double in, out;
};

void PrintTo(const SnapCase& c, std::ostream* out) {
    *out << c.in;
}

class SnapToIntegerTest : public ::testing::TestWithParam<SnapCase> {};

TEST_P(SnapToIntegerTest, PullsOntoTheWholeNumberWithinOneHundredthButNeverToZero) {
    MersenneSource source(1);
    FixedClock clock("00:00:00");
    Drill drill(source, clock);
    drill.State().SnapValue = GetParam().in;
    drill.SnapToInteger();
    EXPECT_EQ(drill.State().SnapValue, GetParam().out) << GetParam().in;
}

// The distance must be below 0.01 as doubles hold it. 1.01 is stored slightly too high, so it lies
// just over 0.01 from 1 and stays; 2.01 is stored slightly too low and becomes 2. Values whose
// nearest whole number is 0 stay as they are, however small.
INSTANTIATE_TEST_SUITE_P(
    Table, SnapToIntegerTest,
    ::testing::Values(SnapCase{0, 0}, SnapCase{0.004, 0.004}, SnapCase{-0.004, -0.004},
                      SnapCase{0.00025, 0.00025}, SnapCase{-0.0099, -0.0099},
                      SnapCase{1e-300, 1e-300}, SnapCase{0.01, 0.01}, SnapCase{1.004, 1},
                      SnapCase{-1.004, -1}, SnapCase{2.004, 2}, SnapCase{-2.004, -2},
                      SnapCase{2.5, 2.5}, SnapCase{0.5, 0.5}, SnapCase{2.02, 2.02},
                      SnapCase{0.9999999, 1}, SnapCase{-0.9999999, -1}, SnapCase{2.995, 3},
                      SnapCase{2.99, 3}, SnapCase{0.995, 1}, SnapCase{1.01, 1.01},
                      SnapCase{2.01, 2}, SnapCase{7, 7}, SnapCase{-7, -7}, SnapCase{0.999999, 1},
                      SnapCase{0.99750623441396, 1}, SnapCase{2.999997, 3}));

}  // namespace
}  // namespace quillfen
