/*
 * Runs the practice screen for Ax + B = C. Drawing picks A and two different numbers, scales both
 * by A so that the solution comes out whole, gives random signs and then fixes the answer. The
 * working equation is kept as text in Text1, Text2 and Text3: an operation reads what it needs
 * there and its operand from Text4, tests that the results fit, and only then writes the fields
 * and their labels. Judge compares those same fields with the stored answer.
 */
#include "practice/type4.h"

#include <cmath>
#include <limits>

#include "engine/drill.h"
#include "engine/number_text.h"
#include "practice/coefficient_display.h"
#include "shell/app_info.h"

namespace quillfen {
namespace {

// A draw in single precision. A number just below 1 would round up to 1 in
// single precision and give a value one past the range, so it stays below 1.
double SingleDraw(UniformSource& random) {
    const float r = static_cast<float>(random.Next());
    // For example 0.99999999 rounds to 1 as a float and is replaced by about 0.99999994. The
    // result is widened to double again, so the caller's multiplication does not round it back up.
    return r < 1.0F ? r : std::nextafter(1.0F, 0.0F);
}

// Both operations show a coefficient between -1 and 1 as a fraction only when
// its denominator is whole; they differ in the bar.
constexpr CoefficientRule kMultiplyRule{kMultiplyBar, true, true, "-"};
constexpr CoefficientRule kDivideRule{kDivideBar, true, true, "-"};

}  // namespace

// The two button names are the other way round from the Type 3 screen: here Command2 starts the
// test and Command1 does not.
const PracticeTraits Type4Screen::kTraits = {
    .name = kType4,
    .caption = TrMark("Type 4 Equations"),
    .testMeButton = "Command2",
    .noTestButton = "Command1",
    .scoreHeading = "Label20",
    .helpScreen = kHelp4,
    .refused = {false, false, false, false},
    .clearingResetsRange = false,
    .zeroTestsBothFields = false,
    .zeroMessage = TrMark("You must input a Number for the Do Operation"),
    .undoEnabledBeforeOperation = false,
    .undoEmptiesFields = false,
    .startOverReadsRange = true,
    .exitOpensWelcome = true,
};

Type4Screen::Type4Screen(Services& services, PracticeListener* listener)
    : PracticeScreen(kTraits, services, listener) {
    Add(ControlKind::Label, "Label1", "");
    Add(ControlKind::Label, "Label19", "         ");
    Add(ControlKind::Label, "Label17", "");
    Add(ControlKind::Label, "Label18", "");
}

void Type4Screen::GenerateValues4() {
    Drill& drill = TheDrill();
    DrillState& state = drill.State();
    const int range = state.RangeMax;
    // Gives whole numbers from 2 to range + 1: with a range of 10, a draw of 0 gives 2 and the
    // largest gives 11. Starting at 2 keeps A from being 0, which the answer divides by, or 1,
    // which would leave nothing to divide away.
    auto draw = [&] { return std::floor(range * SingleDraw(drill.Random()) + 2); };
    drill.ReseedFromClock();
    state.ValueA = draw();
    state.ValueB = draw();
    // The fallback below takes 3 when ValueB is 2 and otherwise 2, so it differs from ValueB in
    // either case and ends the loop at the next test. A range of 1 needs it, as each draw is then
    // 2.
    state.ValueC = draw();
    // Repeated until it differs from the second; a range too small to hold
    // two values (never offered) must not hang the program.
    for (int tries = 0; state.ValueC == state.ValueB; ++tries)
        state.ValueC = range >= 2 && tries < 100000 ? draw() : (state.ValueB == 2 ? 3 : 2);
    // Scaling waits until the two numbers are known to differ. A = 3 with 4 and 6 becomes 3x + 12
    // = 18, whose solution is (18 - 12) / 3 = 2.
    state.ValueB *= state.ValueA;
    state.ValueC *= state.ValueA;
}

void Type4Screen::ComputeAnswer4() {
    DrillState& state = TheDrill().State();
    state.ExpectedAnswer4 = (state.ValueC - state.ValueB) / state.ValueA;
}

void Type4Screen::DrawProblem() {
    GenerateValues4();
    TheDrill().RandomizeSigns();
    // This has to follow the signs: turning 3x + 12 = 18 into 3x - 12 = 18 moves the answer from 2
    // to 10. B and C stay multiples of A either way, so the division is still exact.
    ComputeAnswer4();
    const DrillState& state = TheDrill().State();
    SetText("Text1", NumberToText(state.ValueA));
    SetText("Text2", NumberToText(state.ValueB));
    SetText("Text3", NumberToText(state.ValueC));
    SetText("Label19", NumberToText(state.ValueA));
    SetText("Label4", SignedText(state.ValueB));
    SetText("Label5", NumberToText(state.ValueC));
    // A fresh coefficient is whole, so the two labels used for a fraction stay blank.
    SetText("Label17", " ");
    SetText("Label18", " ");
}

// Adding the same number to both sides leaves the coefficient alone, so Text1 and Label19 are not
// touched. Subtraction comes here too with its operand negated: taking 12 from 3x + 12 = 18 adds
// -12 and leaves 0 and 6.
bool Type4Screen::AddToBothSides(double n) {
    const double constant = NumberIn("Text2") + n;
    const double right = NumberIn("Text3") + n;
    if (!FitsInField(constant) || !FitsInField(right)) return false;
    SetText("Text2", NumberToText(constant));
    SetText("Text3", NumberToText(right));
    SetText("Label4", SignedText(constant));
    SetText("Label5", NumberToText(right));
    return true;
}

bool Type4Screen::AddBothSides4() {
    return AddToBothSides(NumberIn("Text4"));
}

bool Type4Screen::SubtractBothSides4() {
    return AddToBothSides(-NumberIn("Text4"));
}

bool Type4Screen::MultiplyBothSides4() {
    const double n = NumberIn("Text4");
    const double coefficient = n * NumberIn("Text1");
    const double right = n * NumberIn("Text3");
    const double constant = n * NumberIn("Text2");
    // One product too large for its field refuses the whole step. Writing the others first would
    // leave an equation with a different solution.
    if (!FitsInField(coefficient) || !FitsInField(right) || !FitsInField(constant)) return false;
    Drill& drill = TheDrill();
    // The snapped number goes to both the field and its label, so the next operation works on the
    // value the student sees.
    const double snappedCoefficient = drill.Snap(coefficient);
    SetText("Text1", NumberToText(snappedCoefficient));
    const double snappedRight = drill.Snap(right);
    SetText("Text3", NumberToText(snappedRight));
    SetText("Label5", NumberToText(snappedRight));
    const double snappedConstant = drill.Snap(constant);
    SetText("Text2", NumberToText(snappedConstant));
    SetText("Label4", SignedText(snappedConstant));
    ShowCoefficient(snappedCoefficient, kMultiplyRule);
    return true;
}

bool Type4Screen::DivideBothSides4() {
    // Needs an operand other than 0, or the quotients would be infinite or not numbers. Dividing
    // 3x + 12 = 18 by 3 gives 1, 4 and 6; subtracting 4 then reaches x = 2, the same end as
    // subtracting 12 first.
    const double n = NumberIn("Text4");
    const double coefficient = NumberIn("Text1") / n;
    const double constant = NumberIn("Text2") / n;
    const double right = NumberIn("Text3") / n;
    if (!FitsInField(coefficient) || !FitsInField(right) || !FitsInField(constant)) return false;
    Drill& drill = TheDrill();
    const double snappedConstant = drill.Snap(constant);
    const double snappedCoefficient = drill.Snap(coefficient);
    const double snappedRight = drill.Snap(right);
    SetText("Text2", NumberToText(snappedConstant));
    SetText("Text1", NumberToText(snappedCoefficient));
    SetText("Text3", NumberToText(snappedRight));
    SetText("Label5", NumberToText(snappedRight));
    // The constant's sign is the one it had before snapping: a small positive
    // constant snapped to 0 shows as '+ 0'.
    if (constant > 0)
        SetText("Label4", "+" + NumberToText(snappedConstant));
    else if (constant < 0)
        SetText("Label4", NumberToText(snappedConstant));
    else
        SetText("Label4", " ");
    ShowCoefficient(snappedCoefficient, kDivideRule);
    return true;
}

bool Type4Screen::Apply(Operation operation) {
    switch (operation) {
        case Operation::Add: return AddBothSides4();
        case Operation::Subtract: return SubtractBothSides4();
        case Operation::Multiply: return MultiplyBothSides4();
        case Operation::Divide: return DivideBothSides4();
    }
    // Not reached for the four operations, as each case returns.
    return true;
}

double Type4Screen::ExpectedAnswer() const {
    return TheDrill().State().ExpectedAnswer4;
}

// Looks at the whole working equation: with an answer of 2, both 3x = 6 and x + 4 = 6 still count
// as unfinished.
bool Type4Screen::Judge() const {
    // Right only once x stands alone: coefficient 1, no constant, and the
    // right-hand side the solution.
    return NumberIn("Text1") == 1 && NumberIn("Text2") == 0 &&
           NumberIn("Text3") == ExpectedAnswer();
}

void Type4Screen::ClearDisplay() {
    SetText("Label17", "");
    SetText("Label18", "");
    SetText("Label19", "");
}

}  // namespace quillfen
