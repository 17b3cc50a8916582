#pragma once

#include "practice/practice_screen.h"

namespace quillfen {

// x + A = B: the left-hand constant A is kept in Text2 and shown in Label4,
// the right-hand side B in Text3 and Label5.
class Type1Screen final : public PracticeScreen {
public:
    Type1Screen(Services& services, PracticeListener* listener);

    static const PracticeTraits kTraits;

    void ComputeAnswer1();
    // Both return false, changing nothing, when a result would not be finite.
    bool AddBothSides1();
    bool SubtractBothSides1();

protected:
    void DrawProblem() override;
    bool Apply(Operation operation) override;
    double ExpectedAnswer() const override;
    bool Judge() const override;
};

}  // namespace quillfen
