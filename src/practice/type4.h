#pragma once

#include "practice/practice_screen.h"

namespace quillfen {

// Ax + B = C: the coefficient in Text1 (shown in Label19, with Label17 and
// Label18 for a unit fraction), the constant in Text2 (Label4) and the
// right-hand side in Text3 (Label5). No operation is refused.
class Type4Screen final : public PracticeScreen {
public:
    Type4Screen(Services& services, PracticeListener* listener);

    static const PracticeTraits kTraits;

    // Draws a problem whose solution is a whole number other than 0.
    void GenerateValues4();
    void ComputeAnswer4();
    // Each returns false, changing nothing, when a result would not fit.
    bool AddBothSides4();
    bool SubtractBothSides4();
    bool MultiplyBothSides4();
    bool DivideBothSides4();

protected:
    void DrawProblem() override;
    bool Apply(Operation operation) override;
    double ExpectedAnswer() const override;
    bool Judge() const override;
    void ClearDisplay() override;

private:
    bool AddToBothSides(double n);
};

}  // namespace quillfen
