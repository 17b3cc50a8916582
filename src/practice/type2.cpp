/*
 * Runs the practice on Ax = C, solved by multiplying or dividing both sides. The draw works
 * backwards from the answer: B is the solution and C is computed from it. Text1 and Text3 carry
 * the coefficient and the right-hand side from one operation to the next, while Label19, Label17,
 * Label18 and Label5 show them, a coefficient below 1 in size possibly as a fraction.
 */
#include "practice/type2.h"

#include <cmath>

#include "engine/drill.h"
#include "engine/number_text.h"
#include "practice/coefficient_display.h"
#include "shell/app_info.h"

namespace quillfen {
namespace {

// Multiply shows every coefficient between -1 and 1 as a fraction, Divide only
// one with a whole denominator.
constexpr CoefficientRule kMultiplyRule{kMultiplyBar, true, false, "-"};
// A coefficient of 0.25 is 1 over 4 and passes under both rules; 0.4 is 1 over 2.5, which only
// Multiply shows as a fraction.
constexpr CoefficientRule kDivideRule{kDivideBar, true, true, "-"};

}  // namespace

// Add and Subtract are refused: the equation has no constant on the left to remove.
const PracticeTraits Type2Screen::kTraits = {
    .name = kType2,
    .caption = TrMark("Type 2 Equations"),
    .testMeButton = "Command3",
    .noTestButton = "Command4",
    .scoreHeading = "Label20",
    .helpScreen = kHelp2,
    .refused = {true, true, false, false},
    .clearingResetsRange = true,
    .zeroTestsBothFields = true,
    .zeroMessage = TrMark("You must enter a Number to do the Operation"),
    .undoEnabledBeforeOperation = true,
    .undoEmptiesFields = true,
    .startOverReadsRange = true,
    .exitOpensWelcome = true,
};

Type2Screen::Type2Screen(Services& services, PracticeListener* listener)
    : PracticeScreen(kTraits, services, listener) {
    Add(ControlKind::Label, "Label1", "");
    Add(ControlKind::Label, "Label21", "");
    Add(ControlKind::Label, "Label19", "");
    Add(ControlKind::Label, "Label17", "");
    Add(ControlKind::Label, "Label18", "");
}

// Must follow RandomizeSigns, or C would not agree with the signs of A and B. With A = -3 and B =
// -4, C is 12 and the answer stays -4.
void Type2Screen::ComputeRightSide2() {
    DrillState& state = TheDrill().State();
    state.ValueC = state.ValueB * state.ValueA;
}

void Type2Screen::ComputeAnswer2() {
    DrillState& state = TheDrill().State();
    state.ExpectedAnswer2 = state.ValueB;
}

void Type2Screen::DrawProblem() {
    Drill& drill = TheDrill();
    drill.GenerateValues();
    drill.RandomizeSigns();
    ComputeRightSide2();
    // The answer is fixed with the draw.
    ComputeAnswer2();
    DrillState& state = drill.State();
    state.LeftSign = state.ValueA >= 0 ? "+" : " ";
    state.RightSign = " ";
    SetText("Text1", NumberToText(state.ValueA));
    SetText("Text3", NumberToText(state.ValueC));
    SetText("Label19", state.LeftSign + NumberToText(state.ValueA));
    SetText("Label5", state.RightSign + NumberToText(state.ValueC));
    // No denominator or bar of the previous problem stays beside the new one.
    SetText("Label17", "");
    // A blank bar counts as no bar when the equation is read aloud, so X is then spoken without a
    // denominator.
    SetText("Label18", " ");
}

bool Type2Screen::MultiplyBothSides2() {
    const double n = NumberIn("Text4");
    const double coefficient = n * NumberIn("Text1");
    const double right = n * NumberIn("Text3");
    // The test comes before any field is written, and on the coefficient as computed, not as
    // snapped.
    if (!FitsInField(coefficient) || !FitsInField(right)) return false;
    const double snapped = TheDrill().Snap(coefficient);
    // The next operation starts from the snapped value, so what Snap removes does not build up
    // over several steps.
    SetText("Text1", NumberToText(snapped));
    // Multiply leaves the right-hand side unsnapped.
    SetText("Text3", NumberToPlainText(right));
    SetText("Label5", NumberToText(right));
    ShowCoefficient(snapped, kMultiplyRule);
    return true;
}

bool Type2Screen::DivideBothSides2() {
    const std::optional<double> coefficient = DivideCoefficientAndRight(kDivideRule);
    if (!coefficient) return false;
    // The alert sounds when x stands alone, or all but alone.
    if (std::fabs(*coefficient) == 1) Beep();
    return true;
}

bool Type2Screen::Apply(Operation operation) {
    switch (operation) {
        case Operation::Multiply: return MultiplyBothSides2();
        case Operation::Divide: return DivideBothSides2();
        case Operation::Add:
        case Operation::Subtract: break;  // refused on this screen, never selected
    }
    return true;
}

// Type 1 keeps its answer in ExpectedAnswer1, so the two screens do not overwrite each other's.
double Type2Screen::ExpectedAnswer() const {
    return TheDrill().State().ExpectedAnswer2;
}

// Clears only what is shown; the coefficient in Text1 is left alone.
void Type2Screen::ClearDisplay() {
    SetText("Label17", "");
    SetText("Label18", " ");
    SetText("Label19", " ");
}

}  // namespace quillfen
