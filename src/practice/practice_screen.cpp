/*
 * Runs an equation practice screen: it builds the controls, draws a problem, applies the student's
 * operations and judges the answer. The equation is held as numbers written in hidden text fields
 * while labels show it, and the traits carry what differs between screens. The buttons keep the
 * order: NextProblem turns on Do, a successful DoOperation turns on UnDo and Check, and
 * CheckAnswer or StartOver leaves only Next enabled of these four. Score and number range live in
 * the drill state, which other screens can change too, so the range is read again before a draw.
 */
#include "practice/practice_screen.h"

#include "engine/drill.h"
#include "engine/number_text.h"
#include "i18n/translate.h"
#include "practice/spoken_equation.h"
#include "shell/app_info.h"
#include "shell/host.h"
#include "shell/screen_flow.h"

namespace quillfen {
namespace {

// The position in this list is the operation: SelectedOperation casts it to Operation and OnClick
// uses it as the index into traits_.refused, so the order must match both.
constexpr std::array<const char*, 4> kOperationOptions = {"Option1", "Option2", "Option3",
                                                          "Option4"};
struct RangeOption {
    const char* name;
    const char* caption;
    int rangeMax;
};
// One table serves the constructor, Load, OnClick and ReadRange, so a range's caption and its
// limit stay together.
constexpr std::array<RangeOption, 4> kRangeOptions = {{{"Option5", "0-10", 10},
                                                       {"Option6", "0-20", 20},
                                                       {"Option7", "0-50", 50},
                                                       {"Option8", "0-100", 100}}};
// Captions stand at even positions, each followed by its count at the odd one; the constructor and
// SpokenScore both count on this pairing.
constexpr std::array<const char*, 8> kScoreRows = {"Label6",  "Label8",  "Label9",  "Label10",
                                                   "Label11", "Label12", "Label13", "Label14"};
constexpr std::array<const char*, 4> kScoreLines = {"Line1", "Line2", "Line3", "Line4"};

Operation Inverse(Operation operation) {
    switch (operation) {
        case Operation::Add: return Operation::Subtract;
        case Operation::Subtract: return Operation::Add;
        case Operation::Multiply: return Operation::Divide;
        case Operation::Divide: return Operation::Multiply;
    }
    // Reached only for a value outside the four cases, which comes back unchanged.
    return operation;
}

}  // namespace

// The listener may be null, so every use of it is guarded. The names of the test buttons and the
// score heading come from the traits because they differ between screens: in the layouts Command1
// is the No Test button on Type 1 but the Test Me button on Type 3.
PracticeScreen::PracticeScreen(const PracticeTraits& traits, Services& services,
                               PracticeListener* listener)
    : Form(traits.name, Tr(traits.caption)),
      traits_(traits),
      services_(services),
      listener_(listener) {
    Add(ControlKind::Label, "Label2", "X");
    Add(ControlKind::Label, "label3", "=");
    Add(ControlKind::Label, "Label4", "");
    Add(ControlKind::Label, "Label5", "0");
    // The equation's numbers are kept as text in these invisible fields; Text3 is the right-hand
    // side that Judge compares.
    for (const char* field : {"Text1", "Text2", "Text3"})
        Add(ControlKind::TextField, field, field).visible = false;
    Add(ControlKind::TextField, "Text4", "").spokenName = Tr(spoken::kLeftField);
    Add(ControlKind::Label, "Label7", "=");
    Add(ControlKind::TextField, "Text5", "").spokenName = Tr(spoken::kRightField);

    Add(ControlKind::Group, "Frame1", Tr("Operation"));
    Add(ControlKind::Option, "Option1", Tr("Add"), "Frame1");
    // TRANSLATORS: the option that subtracts (the English is misspelled).
    Add(ControlKind::Option, "Option2", Tr("Substract"), "Frame1");
    Add(ControlKind::Option, "Option3", Tr("Multiply"), "Frame1");
    Add(ControlKind::Option, "Option4", Tr("Divide"), "Frame1");
    Add(ControlKind::Group, "Frame2", Tr("Number Range"));
    for (const RangeOption& range : kRangeOptions)
        Add(ControlKind::Option, range.name, range.caption, "Frame2");
    // This only marks the option and runs no click handler; Load puts the matching 10 into the
    // drill state.
    At("Option5").checked = true;

    Add(ControlKind::Button, "cmdDo", Tr("Do Operation"));
    Add(ControlKind::Button, "cmdUnDo", Tr("UnDo Last Operation"));
    Add(ControlKind::Button, "cmdStartOver", Tr("Start Over"));
    Add(ControlKind::Button, "cmdCheck", Tr("Check Answer"));
    Add(ControlKind::Button, "cmdNextProblem", Tr("Next Problem"));
    Add(ControlKind::Button, traits.noTestButton, Tr("No Test"));
    Add(ControlKind::Button, traits.testMeButton, Tr("Test Me"));

    Add(ControlKind::Label, "Label15", Tr("Answer:")).visible = false;
    Control& answer = Add(ControlKind::Label, "Label16", "   X = ");
    answer.visible = false;
    answer.spokenCaption = "Label15";

    Add(ControlKind::Label, traits.scoreHeading, Tr("Score")).visible = false;
    const std::array<const char*, 8> rowTexts = {Tr("No. Right"), "0", Tr("No. Wrong"), "0",
                                                 Tr("Total"),     "0", Tr("Percent"),   "0"};
    for (size_t i = 0; i < kScoreRows.size(); ++i) {
        Control& row = Add(ControlKind::Label, kScoreRows[i], rowTexts[i]);
        row.visible = false;
        // Each count is read after its caption, the row before it.
        if (i % 2 == 1) row.spokenCaption = kScoreRows[i - 1];
    }
    for (const char* line : kScoreLines) Add(ControlKind::Line, line, "").visible = false;

    SetMenu({{"mnuHelp1", Tr("Help"), {}}, {"mnuExit", Tr("Exit"), {}}});
}

double PracticeScreen::NumberIn(std::string_view field) const {
    return TextToNumber(TextOf(field));
}

// Compares the right-hand number alone, and exactly: Text3 must convert to the very double that
// ExpectedAnswer returns, with no tolerance.
bool PracticeScreen::Judge() const {
    return NumberIn("Text3") == ExpectedAnswer();
}

// All three labels are written each time, so the blanks of a whole coefficient wipe out the bar
// and denominator of an earlier fraction.
void PracticeScreen::ShowCoefficient(double coefficient, const CoefficientRule& rule) {
    const CoefficientTexts texts = CoefficientDisplay(coefficient, rule, services_.drill);
    SetText("Label19", texts.sign);
    SetText("Label17", texts.denominator);
    SetText("Label18", texts.bar);
}

// Divides the coefficient in Text1 and the right-hand side in Text3 by Text4 and returns the new
// coefficient. With 4, 8 and 4 the quotients are 1 and 2, and a coefficient of 1 leaves the
// fraction labels blank. There is no test for 0 here: DoOperation and UnDo turn a 0 in Text4 away
// before they call Apply.
std::optional<double> PracticeScreen::DivideCoefficientAndRight(const CoefficientRule& rule) {
    const double n = NumberIn("Text4");
    const double coefficient = NumberIn("Text1") / n;
    const double right = NumberIn("Text3") / n;
    // Both results are tested before anything is written, so a refused division leaves the fields
    // and labels as they were.
    if (!FitsInField(coefficient) || !FitsInField(right)) return std::nullopt;
    Drill& drill = services_.drill;
    // CoefficientDisplay compares with exactly 1 and -1, so it must get the snapped value. The
    // right-hand side is snapped only for Label5; Text3 keeps the unsnapped quotient.
    const double snapped = drill.Snap(coefficient);
    SetText("Text1", NumberToText(snapped));
    SetText("Text3", NumberToText(right));
    SetText("Label5", NumberToText(drill.Snap(right)));
    ShowCoefficient(snapped, rule);
    return snapped;
}

EquationDisplay PracticeScreen::Display() const {
    // Not every screen has all five labels; one that is absent counts as empty text.
    auto shown = [this](const char* name) {
        const Control* control = Find(name);
        return control ? control->text : std::string();
    };
    // Label17 and Label18 are the fraction on the screens that have one; on
    // the Type 1 screen the bar, the panel, is empty.
    return {.coefficient = shown("Label19"),
            .denominator = shown("Label17"),
            .bar = shown("Label18"),
            .constant = shown("Label4"),
            .right = shown("Label5")};
}

std::string PracticeScreen::SpokenEquation() const {
    return quillfen::SpokenEquation(Display());
}

std::string PracticeScreen::SpokenScore() const {
    std::string score;
    // Visits the counts only, since each one's spokenCaption already brings in the caption before
    // it.
    for (size_t i = 1; i < kScoreRows.size(); i += 2)
        score += (score.empty() ? "" : ", ") + SpokenName(At(kScoreRows[i]));
    return score;
}

void PracticeScreen::Message(const std::string& text) {
    services_.host.ShowMessage(MessageBox{kAppTitle, text, true, false});
}

void PracticeScreen::Beep() {
    services_.host.Beep();
}

void PracticeScreen::Load() {
    // The design selection of "0-10" counts as a click of it while the screen
    // is created (the Type 1 and Type 4 loads set the same 10 once more).
    services_.drill.State().RangeMax = 10;
    for (const char* option : kOperationOptions) SetChecked(option, false);
    SetButtons(false, false, false, true);
    ShowScorePanel(false);
    SetFocus("cmdNextProblem");
    if (!listener_) return;
    const PracticeListener::Opening opening = listener_->Opened(Name());
    if (opening.rangeMax) {
        // One range holds for every problem: its option alone is offered.
        for (const RangeOption& range : kRangeOptions) {
            // With a limit of 20, for example, Option6 is checked and enabled and the other three
            // are cleared and disabled.
            SetChecked(range.name, range.rangeMax == opening.rangeMax);
            SetEnabled(range.name, range.rangeMax == opening.rangeMax);
        }
        services_.drill.State().RangeMax = opening.rangeMax;
    }
    // Comes last because TestMe shows the score panel that was hidden above. It leaves RangeMax
    // alone, so the range just set still holds.
    if (opening.readyForTest) TestMe();
}

void PracticeScreen::MenuCommand(std::string_view name) {
    if (name == "mnuHelp1") {
        services_.flow.Open(traits_.helpScreen);
    } else if (name == "mnuExit") {
        // The score belongs to the drill and would outlive this screen, so leaving it resets the
        // score and tells the listener that a new test begins.
        services_.drill.ResetScore();
        if (listener_) listener_->TestBegun();
        services_.flow.Close(Name());
        if (traits_.exitOpensWelcome) services_.flow.Open(kWelcome);
    }
}

void PracticeScreen::OnClick(std::string_view name) {
    for (size_t i = 0; i < kOperationOptions.size(); ++i) {
        if (name == kOperationOptions[i]) {
            if (traits_.refused[i]) {
                Message(Tr(messages::kWillNotHelp));
                // The refused option is cleared again, so SelectedOperation cannot find it and
                // DoOperation cannot apply it.
                SetChecked(name, false);
            }
            return;
        }
    }
    for (const RangeOption& range : kRangeOptions) {
        if (name == range.name) {
            services_.drill.State().RangeMax = range.rangeMax;
            return;
        }
    }
    if (name == "cmdNextProblem") {
        NextProblem();
    } else if (name == "cmdDo") {
        DoOperation();
    } else if (name == "cmdUnDo") {
        UnDo();
    } else if (name == "cmdCheck") {
        CheckAnswer();
    } else if (name == "cmdStartOver") {
        StartOver();
    } else if (name == traits_.testMeButton) {
        TestMe();
    } else if (name == traits_.noTestButton) {
        NoTest();
    }
}

void PracticeScreen::NextProblem() {
    ShowAnswer(false);
    // The range shown selected on this screen governs the draw, whatever
    // another screen chose since.
    ReadRange();
    // The draw has to follow ReadRange directly: ClearOperations may put RangeMax back to 10, and
    // called in between it would narrow the draw.
    DrawProblem();
    EmptyStudentFields();
    SetButtons(true, false, false, false);
    ClearOperations();
    SetFocus("Text4");
    if (listener_) listener_->Drawn(WrittenEquation(Display()));
    Say(TrFill(spoken::kNewProblem, {SpokenEquation()}));
}

void PracticeScreen::DoOperation() {
    // The tests run from the fields to the operation, and each failure ends with a message before
    // the equation is touched. First both fields must hold the same number, since an operation has
    // to be done to both sides.
    if (!SameNumberText(TextOf("Text4"), TextOf("Text5"))) {
        Message(Tr(messages::kOtherSide));
        return;
    }
    // As the fields agree by now, testing Text4 is enough to keep 0 out of a division; some
    // screens test Text5 as well.
    if (NumberIn("Text4") == 0 || (traits_.zeroTestsBothFields && NumberIn("Text5") == 0)) {
        Message(Tr(traits_.zeroMessage));
        return;
    }
    const std::optional<Operation> operation = SelectedOperation();
    if (!operation) {
        if (traits_.undoEnabledBeforeOperation) SetEnabled("cmdUnDo", true);
        Message(Tr(messages::kSelectOperation));
        return;
    }
    // A result too large for its field makes Apply return false; UnDo and Check are then not
    // turned on by this attempt.
    if (!Apply(*operation)) {
        Message(Tr(messages::kTooLarge));
        return;
    }
    SetEnabled("cmdUnDo", true);
    SetEnabled("cmdCheck", true);
    Say(SpokenEquation());
}

void PracticeScreen::UnDo() {
    // UnDo keeps no history: it applies the opposite of the operation selected
    // now with the number now in Text4. A 0 there undoes nothing, so nothing is
    // ever divided or multiplied by 0.
    const std::optional<Operation> operation = SelectedOperation();
    // With Add selected and 5 in Text4 this subtracts 5. With no operation selected, or a 0, the
    // equation stays as it is but the options below are still cleared.
    if (operation && NumberIn("Text4") != 0 && !Apply(Inverse(*operation))) {
        Message(Tr(messages::kTooLarge));
        return;
    }
    // Once the options are cleared, another click of UnDo applies nothing until an operation is
    // selected again.
    ClearOperations();
    if (traits_.undoEmptiesFields) {
        EmptyStudentFields();
        ClearOperations();
    }
    Say(SpokenEquation());
}

void PracticeScreen::CheckAnswer() {
    // Tested before anything is counted, so a check after the end of a test changes neither the
    // score nor the problem.
    if (listener_ && listener_->TestOver()) {
        Message(Tr(messages::kTestIsOver));
        return;
    }
    const double expected = ExpectedAnswer();
    SetText("Label16", "X = " + NumberToText(expected));
    ShowAnswer(true);
    const bool right = Judge();
    const char* judgement = Tr(right ? messages::kCorrect : messages::kWrong);
    Message(judgement);
    // The answer display goes with the message box; the student who cannot
    // see it hears it afterwards.
    std::string sentence = CollapseBlanks(judgement) + ". " + SpokenName(At("Label16"));

    // Counting comes before the labels are filled and before the listener is told, so both get a
    // score that includes this check.
    services_.drill.CountCheck(right);
    const DrillState& state = services_.drill.State();
    SetScoreValues(NumberToText(state.RightCount), NumberToText(state.WrongCount),
                   NumberToText(state.TotalCount), NumberToText(state.PercentRight));

    EmptyStudentFields();
    // With Check and Do both off, the same problem cannot be counted twice; NextProblem has to
    // turn Do on first.
    SetButtons(false, false, false, true);
    SetFocus("cmdNextProblem");
    ShowAnswer(false);
    ClearOperations();
    // The score is spoken only while its panel is shown, though it is counted either way.
    if (At(traits_.scoreHeading).visible) sentence += ". " + SpokenScore();
    // The listener's answer decides whether the test ends here. The closing message comes before
    // TestEnded, which reports that the end has been said.
    if (listener_ && listener_->Checked(right, "X = " + NumberToPlainText(expected), state)) {
        // The end of a lesson's test: said, and its result shown.
        const std::string end = TrFill(messages::kTestEnded, {std::to_string(state.RightCount),
                                                              std::to_string(state.TotalCount),
                                                              std::to_string(state.PercentRight)});
        Message(end);
        sentence += ". " + end;
        listener_->TestEnded();
    }
    Say(sentence);
}

void PracticeScreen::StartOver() {
    services_.drill.ResetScore();
    if (listener_) listener_->TestBegun();
    SetText("Label4", "");
    SetText("Label5", "0");
    SetScoreValues("0", "0", "0", "0");
    EmptyStudentFields();
    SetButtons(false, false, false, true);
    ShowAnswer(false);
    ClearOperations();
    ClearDisplay();
    SetFocus("cmdNextProblem");
    // Has to follow ClearOperations, which may have set RangeMax to 10 whatever range option is
    // checked.
    if (traits_.startOverReadsRange) ReadRange();
}

// Starts a test from a zero score but leaves the buttons and the hidden equation fields alone. The
// counts are blank, not 0, until CheckAnswer writes them.
void PracticeScreen::TestMe() {
    services_.drill.ResetScore();
    if (listener_) listener_->TestBegun();
    SetScoreValues("", "", "", "");
    SetText("Label4", "");
    EmptyStudentFields();
    ShowScorePanel(true);
    Say(Tr(spoken::kTestOn));
}

// Only hides the panel: the score stays and CheckAnswer goes on adding to it, until TestMe,
// StartOver or the Exit command resets it.
void PracticeScreen::NoTest() {
    ShowScorePanel(false);
    Say(Tr(spoken::kTestOff));
}

void PracticeScreen::ShowScorePanel(bool visible) {
    SetVisible(traits_.scoreHeading, visible);
    for (const char* row : kScoreRows) SetVisible(row, visible);
    for (const char* line : kScoreLines) SetVisible(line, visible);
}

void PracticeScreen::SetScoreValues(const std::string& right, const std::string& wrong,
                                    const std::string& total, const std::string& percent) {
    SetText("Label8", right);
    SetText("Label10", wrong);
    SetText("Label12", total);
    SetText("Label14", percent);
}

void PracticeScreen::ShowAnswer(bool visible) {
    SetVisible("Label15", visible);
    SetVisible("Label16", visible);
}

void PracticeScreen::EmptyStudentFields() {
    SetText("Text4", "");
    SetText("Text5", "");
}

void PracticeScreen::SetButtons(bool doOn, bool undoOn, bool checkOn, bool nextOn) {
    SetEnabled("cmdDo", doOn);
    SetEnabled("cmdUnDo", undoOn);
    SetEnabled("cmdCheck", checkOn);
    SetEnabled("cmdNextProblem", nextOn);
}

// On screens with clearingResetsRange the limit falls back to 10 while the checked range option
// stays, so option and limit can differ until ReadRange runs.
void PracticeScreen::ClearOperations() {
    for (const char* option : kOperationOptions) SetChecked(option, false);
    if (traits_.clearingResetsRange) services_.drill.State().RangeMax = 10;
}

// Takes the first checked option; with none checked RangeMax keeps its value.
void PracticeScreen::ReadRange() {
    for (const RangeOption& range : kRangeOptions) {
        if (Checked(range.name)) {
            services_.drill.State().RangeMax = range.rangeMax;
            return;
        }
    }
}

// Gives no value when no option is checked, which DoOperation answers with a message and UnDo
// treats as nothing to reverse.
std::optional<Operation> PracticeScreen::SelectedOperation() const {
    for (size_t i = 0; i < kOperationOptions.size(); ++i)
        if (Checked(kOperationOptions[i])) return static_cast<Operation>(i);
    return std::nullopt;
}

}  // namespace quillfen
