#include "practice/type2.h"

#include <cmath>

#include "engine/drill.h"
#include "engine/number_text.h"
#include "practice/coefficient_display.h"
#include "shell/app_info.h"

namespace quillfen {

const PracticeTraits Type2Screen::kTraits = {
    .name = kType2,
    .caption = "Type 2 Equations",
    .testMeButton = "Command3",
    .noTestButton = "Command4",
    .scoreHeading = "Label20",
    .helpScreen = kHelp2,
    .refused = {true, true, false, false},
    .loadSetsRange = false,
    .clearingResetsRange = true,
    .zeroTestsBothFields = true,
    .zeroMessage = "You must enter a Number to do the Operation",
    .undoEnabledBeforeOperation = true,
    .undoEmptiesFields = true,
    .startOverReadsRange = true,
    .exitOpensWelcome = true,
};

Type2Screen::Type2Screen(Services& services) : PracticeScreen(kTraits, services) {
    Add(ControlKind::Label, "Label1", "");
    Add(ControlKind::Label, "Label21", "");
    Add(ControlKind::Label, "Label19", "");
    Add(ControlKind::Label, "Label17", "");
    Add(ControlKind::Label, "Label18", "");
}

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
    SetText("Label18", " ");
}

void Type2Screen::ShowCoefficient2(double coefficient, const char* bar, bool wholeDenominator) {
    const CoefficientTexts texts =
        ShowCoefficient(coefficient, {bar, true, wholeDenominator, "-"}, TheDrill());
    SetText("Label19", texts.sign);
    SetText("Label17", texts.denominator);
    SetText("Label18", texts.bar);
}

bool Type2Screen::MultiplyBothSides2() {
    const double n = NumberIn("Text4");
    const double coefficient = n * NumberIn("Text1");
    const double right = n * NumberIn("Text3");
    if (!FitsInField(coefficient) || !FitsInField(right)) return false;
    const double snapped = TheDrill().Snap(coefficient);
    SetText("Text1", NumberToText(snapped));
    // Multiply leaves the right-hand side unsnapped.
    SetText("Text3", NumberToPlainText(right));
    SetText("Label5", NumberToText(right));
    ShowCoefficient2(snapped, kMultiplyBar, false);
    return true;
}

bool Type2Screen::DivideBothSides2() {
    const double n = NumberIn("Text4");
    const double coefficient = NumberIn("Text1") / n;
    const double right = NumberIn("Text3") / n;
    if (!FitsInField(coefficient) || !FitsInField(right)) return false;
    const double snapped = TheDrill().Snap(coefficient);
    SetText("Text1", NumberToText(snapped));
    // The right-hand side is kept as computed and shown snapped.
    SetText("Text3", NumberToText(right));
    SetText("Label5", NumberToText(TheDrill().Snap(right)));
    if (std::fabs(snapped) == 1) Beep();
    ShowCoefficient2(snapped, kDivideBar, true);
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

double Type2Screen::ExpectedAnswer() const {
    return TheDrill().State().ExpectedAnswer2;
}

bool Type2Screen::Judge() const {
    return NumberIn("Text3") == ExpectedAnswer();
}

void Type2Screen::ClearDisplay() {
    SetText("Label17", "");
    SetText("Label18", " ");
    SetText("Label19", " ");
}

}  // namespace quillfen
