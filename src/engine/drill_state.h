#pragma once

#include <string>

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

}  // namespace quillfen
