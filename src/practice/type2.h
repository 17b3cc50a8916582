#pragma once

#include "practice/practice_screen.h"

namespace quillfen {

// Ax = C: the coefficient is kept in Text1 and shown in Label19 (with Label17
// and Label18 for a unit fraction), the right-hand side in Text3 and Label5.
class Type2Screen final : public PracticeScreen {
public:
    Type2Screen(Services& services, PracticeListener* listener);

    static const PracticeTraits kTraits;

    void ComputeRightSide2();
    void ComputeAnswer2();
    // Both return false, changing nothing, when a result would not fit.
    bool MultiplyBothSides2();
    bool DivideBothSides2();

protected:
    void DrawProblem() override;
    bool Apply(Operation operation) override;
    double ExpectedAnswer() const override;
    void ClearDisplay() override;
};

}  // namespace quillfen
