/*
 * Runs the practice on x + A = B, solved by adding to or subtracting from both sides. A draw puts
 * A and B into Text2 and Text3 and fixes the answer in the drill's state; each operation then
 * reads those two fields, works on both and writes them back. Label4 and Label5 only show the
 * result, so the arithmetic never reads them.
 */
#include "practice/type1.h"

#include "engine/drill.h"
#include "engine/number_text.h"
#include "practice/coefficient_display.h"
#include "shell/app_info.h"

namespace quillfen {

// The base class keeps a reference to these traits, so they must outlive the screen. The refused
// entries follow the order of Operation: Add and Subtract are open, Multiply and Divide are not.
const PracticeTraits Type1Screen::kTraits = {
    .name = kType1,
    .caption = TrMark("Type 1 Equations"),
    .testMeButton = "Command2",
    .noTestButton = "Command1",
    .scoreHeading = "Label17",
    .helpScreen = kHelp1,
    .refused = {false, false, true, true},
    .clearingResetsRange = false,
    .zeroTestsBothFields = true,
    .zeroMessage = TrMark("You must input a Number to do the Operation"),
    .undoEnabledBeforeOperation = true,
    .undoEmptiesFields = false,
    .startOverReadsRange = false,
    .exitOpensWelcome = true,
};

Type1Screen::Type1Screen(Services& services, PracticeListener* listener)
    : PracticeScreen(kTraits, services, listener) {
    Add(ControlKind::Label, "Label18", "");
    Add(ControlKind::Label, "Label1", " ");
}

// Needs the values with their final signs: A = -3 and B = 4 give 4 - (-3) = 7.
void Type1Screen::ComputeAnswer1() {
    DrillState& state = TheDrill().State();
    state.ExpectedAnswer1 = state.ValueB - state.ValueA;
}

void Type1Screen::DrawProblem() {
    Drill& drill = TheDrill();
    drill.GenerateValues();
    drill.RandomizeSigns();
    // The answer is fixed with the draw, so a draw on another screen before
    // the check does not change what this problem is judged against.
    ComputeAnswer1();
    DrillState& state = drill.State();
    // A negative number brings its own minus, so only zero and above get a sign here.
    state.LeftSign = state.ValueA >= 0 ? "+" : " ";
    state.RightSign = " ";
    SetText("Text2", NumberToText(state.ValueA));
    SetText("Text3", NumberToText(state.ValueB));
    SetText("Label4", state.LeftSign + NumberToText(state.ValueA));
    SetText("Label5", state.RightSign + NumberToText(state.ValueB));
}

bool Type1Screen::AddBothSides1() {
    const double n = NumberIn("Text4");
    const double left = NumberIn("Text2") + n;
    const double right = NumberIn("Text3") + n;
    // Both results are tested before the first SetText, so a refusal leaves the equation whole.
    if (!FitsInField(left) || !FitsInField(right)) return false;
    // A value between 0 and 1 shows like any other positive one; the blank
    // and ' 0' forms are kept for an exact 0.
    SetText("Label4", SignedText(left));
    SetText("Label5", NumberToText(right));
    SetText("Text2", NumberToText(left));
    SetText("Text3", NumberToText(right));
    return true;
}

bool Type1Screen::SubtractBothSides1() {
    const double n = NumberIn("Text4");
    const double left = NumberIn("Text2") - n;
    const double right = NumberIn("Text3") - n;
    if (!FitsInField(left) || !FitsInField(right)) return false;
    // An exact 0 empties Label4, so x stands alone on the left: x + 5 = 7 less 5 leaves 0 and 2,
    // shown as a blank and "+ 2".
    if (left == 0)
        SetText("Label4", "");
    else if (left < 0)
        SetText("Label4", NumberToText(left));
    else
        SetText("Label4", "+" + NumberToText(left));
    if (right > 0)
        SetText("Label5", "+ " + NumberToText(right));
    else if (right < 0)
        SetText("Label5", NumberToText(right));
    else
        SetText("Label5", "0");
    SetText("Text2", NumberToText(left));
    SetText("Text3", NumberToText(right));
    return true;
}

bool Type1Screen::Apply(Operation operation) {
    switch (operation) {
        case Operation::Add: return AddBothSides1();
        case Operation::Subtract: return SubtractBothSides1();
        case Operation::Multiply:
        case Operation::Divide: break;  // refused on this screen, never selected
    }
    // False is kept for results that do not fit, so an operation without a case counts as done
    // with nothing changed.
    return true;
}

double Type1Screen::ExpectedAnswer() const {
    return TheDrill().State().ExpectedAnswer1;
}

// Asks for more than the base class: the constant must be gone as well. From x + 5 = 7, taking 5
// leaves 0 and 2, which is right; taking 4 leaves 1 and 3, which is not. Both comparisons are
// exact, without a tolerance.
bool Type1Screen::Judge() const {
    return NumberIn("Text2") == 0 && NumberIn("Text3") == ExpectedAnswer();
}

}  // namespace quillfen
