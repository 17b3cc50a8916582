#pragma once

#include "practice/practice_screen.h"

namespace quillfen {

// x/A = B, held as (1/A)x = B: the coefficient is kept in Text1, shown as X
// over its denominator (Label19, Label18 the bar, Label17 the denominator),
// the right-hand side in Text3 and Label5.
class Type3Screen final : public PracticeScreen {
public:
    Type3Screen(Services& services, PracticeListener* listener);

    static const PracticeTraits kTraits;

    void ComputeAnswer3();
    // Both return false, changing nothing, when a result would not fit.
    bool MultiplyBothSides3();
    bool DivideBothSides3();

protected:
    void DrawProblem() override;
    bool Apply(Operation operation) override;
    double ExpectedAnswer() const override;
    void ClearDisplay() override;
};

}  // namespace quillfen
