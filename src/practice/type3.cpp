/*
 * Runs the practice screen for x/A = B. Drawing a problem takes fresh values from the drill, fixes
 * the answer as their product and fills the fields and labels. Multiply then reads the equation
 * back from Text1 and Text3, scales both sides and stores them again, while Divide hands that work
 * to an inherited method. The fields hold the working equation, so each operation starts from the
 * text the last one left.
 */
#include "practice/type3.h"

#include "engine/drill.h"
#include "engine/number_text.h"
#include "shell/app_info.h"

namespace quillfen {
namespace {

// Multiply never shows a fraction; Divide shows X over a whole denominator.
constexpr CoefficientRule kMultiplyRule{kMultiplyBar, false, true, "-"};
constexpr CoefficientRule kDivideRule{kDivideBar, true, true, "-1"};

}  // namespace

// The first two refused flags cover Add and Subtract. They must stay true as long as Apply has no
// code for those two, since it would report success without changing the equation.
const PracticeTraits Type3Screen::kTraits = {
    .name = kType3,
    .caption = TrMark("Type 3 Equations"),
    .testMeButton = "Command1",
    .noTestButton = "Command2",
    .scoreHeading = "Label20",
    .helpScreen = kHelp3,
    .refused = {true, true, false, false},
    .clearingResetsRange = false,
    .zeroTestsBothFields = false,
    .zeroMessage = TrMark("You must input a Number for the Do Operation"),
    .undoEnabledBeforeOperation = false,
    .undoEmptiesFields = false,
    .startOverReadsRange = true,
    .exitOpensWelcome = true,
};

Type3Screen::Type3Screen(Services& services, PracticeListener* listener)
    : PracticeScreen(kTraits, services, listener) {
    Add(ControlKind::Label, "Label1", "");
    Add(ControlKind::Label, "Label19", "");
    Add(ControlKind::Label, "Label18", "");
    Add(ControlKind::Label, "Label17", "");
    SetText("Label16", "  X = ");
}

void Type3Screen::ComputeAnswer3() {
    DrillState& state = TheDrill().State();
    state.ValueC = state.ValueB * state.ValueA;
    state.ExpectedAnswer3 = state.ValueC;
}

void Type3Screen::DrawProblem() {
    Drill& drill = TheDrill();
    SetText("Label19", "");
    drill.GenerateValues();
    // The signs are settled before the answer: A = -4 and B = 3 must give -12, not 12.
    drill.RandomizeSigns();
    // The answer is fixed with the draw.
    ComputeAnswer3();
    DrillState& state = drill.State();
    state.LeftSign = state.ValueA >= 0 ? "+" : " ";
    state.RightSign = " ";
    // ValueA must not be 0 here. The coefficient is stored as the quotient, so A = 4 puts 0.25 in
    // Text1 while Label17 shows the 4 itself.
    SetText("Text1", NumberToText(1 / state.ValueA));
    SetText("Text3", NumberToText(state.ValueB));
    SetText("Label17", state.LeftSign + NumberToText(state.ValueA));
    SetText("Label5", state.RightSign + NumberToText(state.ValueB));
    SetText("Label18", kMultiplyBar);
}

bool Type3Screen::MultiplyBothSides3() {
    const double n = NumberIn("Text4");
    const double coefficient = n * NumberIn("Text1");
    const double right = n * NumberIn("Text3");
    // Both sides are tested before either is written, so a refusal cannot leave them out of step.
    if (!FitsInField(coefficient) || !FitsInField(right)) return false;
    const double snapped = TheDrill().Snap(coefficient);
    SetText("Text1", NumberToText(snapped));
    const double snappedRight = TheDrill().Snap(right);
    SetText("Text3", NumberToPlainText(snappedRight));
    SetText("Label5", NumberToText(snappedRight));
    ShowCoefficient(snapped, kMultiplyRule);
    return true;
}

bool Type3Screen::DivideBothSides3() {
    return DivideCoefficientAndRight(kDivideRule).has_value();
}

bool Type3Screen::Apply(Operation operation) {
    switch (operation) {
        case Operation::Multiply: return MultiplyBothSides3();
        case Operation::Divide: return DivideBothSides3();
        case Operation::Add:
        case Operation::Subtract: break;  // refused on this screen, never selected
    }
    return true;
}

double Type3Screen::ExpectedAnswer() const {
    // Taken from the draw, not from the fields, so the student's operations do not move the
    // target.
    return TheDrill().State().ExpectedAnswer3;
}

void Type3Screen::ClearDisplay() {
    SetText("Label17", "");
    SetText("Label18", "");
    SetText("Label19", "");
}

}  // namespace quillfen
