#pragma once

#include <string>
#include <string_view>

#include "engine/drill_state.h"

namespace quillfen {

// What the practice screens tell of the student's work to whoever follows it
// (a teacher's lesson), and the little it asks back; the screens know nothing
// of what is done with it. The score itself is the drill's.
class PracticeListener {
public:
    virtual ~PracticeListener() = default;
    // How a practice screen opens: the one number range it offers (0: all
    // of them) and whether it opens ready for a test.
    struct Opening {
        int rangeMax = 0;
        bool readyForTest = false;
    };
    virtual Opening Opened(std::string_view screen) = 0;
    // The score was reset: a new test begins.
    virtual void TestBegun() = 0;
    // A problem was drawn, written as on paper.
    virtual void Drawn(std::string equation) = 0;
    // No check counts now: the test has ended until a new one begins.
    virtual bool TestOver() const = 0;
    // A check was counted into the score, which stands as given; answer is
    // the expected one as written. True when it ended the test.
    virtual bool Checked(bool right, std::string answer, const DrillState& score) = 0;
    // The end of the test has been said: its result is shown.
    virtual void TestEnded() = 0;
};

}  // namespace quillfen
