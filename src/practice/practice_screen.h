#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "i18n/translate.h"
#include "practice/coefficient_display.h"
#include "practice/practice_listener.h"
#include "practice/spoken_equation.h"
#include "shell/form.h"
#include "shell/services.h"

namespace quillfen {

class Drill;

enum class Operation { Add, Subtract, Multiply, Divide };

// Where the practice screens depart from one another, beyond the equation each
// one draws, operates on and judges.
struct PracticeTraits {
    const char* name;
    const char* caption;
    const char* testMeButton;
    const char* noTestButton;
    const char* scoreHeading;
    const char* helpScreen;
    std::array<bool, 4> refused;  // by Operation
    bool clearingResetsRange;     // clearing the operation options also sets RangeMax to 10
    bool zeroTestsBothFields;     // Do Operation tests Text5 for 0 as well as Text4
    const char* zeroMessage;
    bool undoEnabledBeforeOperation;  // so "You must select an Operation" enables UnDo
    bool undoEmptiesFields;
    bool startOverReadsRange;
    bool exitOpensWelcome;
};

namespace messages {
inline constexpr const char* kOtherSide = TrMark("Your forgot the other side of the equation");
inline constexpr const char* kSelectOperation = TrMark("You must select an Operation");
inline constexpr const char* kWillNotHelp = TrMark("This operation will not help.");
// TRANSLATORS: the blanks around the judgement centre it in its message box.
inline constexpr const char* kCorrect = TrMark("          Correct Answer          ");
inline constexpr const char* kWrong = TrMark("     Sorry , wrong answer     ");
inline constexpr const char* kTooLarge =
    TrMark("The result would be too large to work with. Try a smaller number.");
// TRANSLATORS: the end of a lesson's test: {1} right of {2}, {3} the percentage.
inline constexpr const char* kTestEnded = TrMark("The test is over: {1} of {2} right, {3}%.");
inline constexpr const char* kTestIsOver =
    TrMark("This test is over. Test Me or Start Over begins a new one.");
}  // namespace messages

// What a screen reader hears besides the message boxes.
namespace spoken {
inline constexpr const char* kNewProblem = TrMark("New problem: {1}");
inline constexpr const char* kTestOn = TrMark("Test mode on, the score is kept");
inline constexpr const char* kTestOff = TrMark("Test mode off");
inline constexpr const char* kLeftField = TrMark("Number for the left side");
inline constexpr const char* kRightField = TrMark("Number for the right side");
}  // namespace spoken

// The frame shared by the four practice screens: load, the range and operation
// options, Next Problem, Do Operation's checks, UnDo, Check Answer, Start Over,
// Test Me, No Test, Help and Exit. A type adds its equation controls and says
// how it draws, operates and judges.
class PracticeScreen : public Form {
public:
    // listener: whoever follows the student's work, or nullptr.
    PracticeScreen(const PracticeTraits& traits, Services& services, PracticeListener* listener);

    void Load() override;
    void MenuCommand(std::string_view name) override;

    // The equation shown, as one sentence: "X + 5 = 7", "X over 4 = 3".
    std::string SpokenEquation() const;
    // The score shown, each count after its caption: "No. Right 1, ...".
    std::string SpokenScore() const;

protected:
    // The equation display's texts as shown now.
    EquationDisplay Display() const;
    // Draws a problem and shows it, fixing the expected answer.
    virtual void DrawProblem() = 0;
    // Applies the operation to both sides with the number in Text4. Returns
    // false, changing nothing, when a result would not fit in a field.
    virtual bool Apply(Operation operation) = 0;
    virtual double ExpectedAnswer() const = 0;
    // Right when the right-hand side (Text3) is the expected answer exactly;
    // a type may ask for more.
    virtual bool Judge() const;
    // The type's own display labels that Start Over clears.
    virtual void ClearDisplay() {}

    void OnClick(std::string_view name) override;

    Drill& TheDrill() { return services_.drill; }
    const Drill& TheDrill() const { return services_.drill; }
    double NumberIn(std::string_view field) const;
    // The coefficient of x shown by a rule: Label19 before the X, Label17 the
    // denominator and Label18 the bar of a unit fraction.
    void ShowCoefficient(double coefficient, const CoefficientRule& rule);
    // Ax = C (coefficient in Text1, right-hand side in Text3) divided on both
    // sides by the number in Text4: the coefficient is snapped, the right-hand
    // side is kept as computed and shown snapped. Gives the snapped
    // coefficient, or nothing, changing nothing, when a result would not fit.
    std::optional<double> DivideCoefficientAndRight(const CoefficientRule& rule);
    void Message(const std::string& text);
    void Beep();

private:
    void NextProblem();
    void DoOperation();
    void UnDo();
    void CheckAnswer();
    void StartOver();
    void TestMe();
    void NoTest();
    void ShowScorePanel(bool visible);
    void SetScoreValues(const std::string& right, const std::string& wrong,
                        const std::string& total, const std::string& percent);
    void ShowAnswer(bool visible);
    void EmptyStudentFields();
    void SetButtons(bool doOn, bool undoOn, bool checkOn, bool nextOn);
    void ClearOperations();
    void ReadRange();
    std::optional<Operation> SelectedOperation() const;

    const PracticeTraits& traits_;
    Services& services_;
    PracticeListener* listener_;
};

}  // namespace quillfen
