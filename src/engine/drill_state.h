#pragma once

#include <array>
#include <string>
#include <utility>

namespace quillfen {

// The one drill record shared by every practice screen for the life of the
// program: the problem as drawn, the expected answers, the score, the number
// range and the in/out value of snapping. Created with every number 0 and every
// text empty.
struct DrillState {
    double ValueA = 0;
    double ValueB = 0;
    double ValueC = 0;
    double ExpectedAnswer1 = 0;
    double ExpectedAnswer2 = 0;
    double ExpectedAnswer3 = 0;
    double ExpectedAnswer4 = 0;
    std::string LeftSign;
    std::string RightSign;
    int RightCount = 0;
    int WrongCount = 0;
    int TotalCount = 0;
    int PercentRight = 0;
    int RangeMax = 0;
    double SnapValue = 0;
};

// The numeric fields by name, for tools that show or compare the state.
inline std::array<std::pair<const char*, double>, 13> NumericFields(const DrillState& s) {
    return {{{"ValueA", s.ValueA},
             {"ValueB", s.ValueB},
             {"ValueC", s.ValueC},
             {"ExpectedAnswer1", s.ExpectedAnswer1},
             {"ExpectedAnswer2", s.ExpectedAnswer2},
             {"ExpectedAnswer3", s.ExpectedAnswer3},
             {"ExpectedAnswer4", s.ExpectedAnswer4},
             {"RightCount", s.RightCount},
             {"WrongCount", s.WrongCount},
             {"TotalCount", s.TotalCount},
             {"PercentRight", s.PercentRight},
             {"RangeMax", s.RangeMax},
             {"SnapValue", s.SnapValue}}};
}

}  // namespace quillfen
