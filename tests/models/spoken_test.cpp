// What a screen reader is given: the equation of every practice screen as one
// sentence, the sentences at the moments that matter, and the names of the
// controls a student reaches.
#include <gtest/gtest.h>

#include <vector>

#include "practice/practice_screen.h"
#include "practice/spoken_equation.h"
#include "program/program.h"
#include "recording_host.h"
#include "shell/app_info.h"

namespace quillfen {
namespace {

// Checks the text given to a screen reader, first with a direct call that turns display strings
// into a sentence, then through whole screens driven by a Program over a RecordingHost.
// DisplayCase and StepCase are rows of tables that a loop walks. Drive holds the host, the program
// and its window, opens one screen by its menu command, and lends the later tests Draw and Step. A
// problem has to be drawn before a step can be taken, and the last sentence is read back with
// Spoken() after a click.
struct DisplayCase {
    // Five strings in order: the text before the X, the denominator, the fraction bar, the
    // constant, and the right-hand side. {"-", " 2", "-------", "-6", " 4"} reads "-X over 2 - 6 =
    // 4".
    EquationDisplay display;
    const char* spoken;
};

// The blanks that align the displays must not reach the sentence, and a sign is read by its place:
// between terms it stands apart, " -5" giving "X - 5", before a lone number it stays attached,
// "-3" giving "= -3", and a leading plus goes, "+  2" giving "2".
TEST(SpokenEquation, ReadsEveryDisplayForm) {
    const std::vector<DisplayCase> cases = {
        // x + A = B: the constant in its draw, add and subtract forms
        {{"", "", "", "+ 5", "  7"}, "X + 5 = 7"},
        {{"", "", "", " -5", "  7"}, "X - 5 = 7"},
        {{"", "", "", "", "+  2"}, "X = 2"},
        {{"", "", "", "-5", "-3"}, "X - 5 = -3"},
        {{"", "", "", " ", "0"}, "X = 0"},
        {{"", "", "", "+ .5", " 1.25"}, "X + .5 = 1.25"},
        {{"", "", "", "+ 1E+16", " 1E+16"}, "X + 1E+16 = 1E+16"},
        {{"", "", "", "-2.5E-20", "-1.5E+300"}, "X - 2.5E-20 = -1.5E+300"},
        // Ax = B: a coefficient, a bare sign, a unit fraction with either bar
        {{"+ 4", "", " ", "", "  12"}, "4X = 12"},
        {{" -4", "", " ", "", "  12"}, "-4X = 12"},
        {{"-", " ", " ", "", "-3"}, "-X = -3"},
        {{" ", " ", " ", "", " 3"}, "X = 3"},
        {{" ", " 2", "-------", "", " 1.5"}, "X over 2 = 1.5"},
        {{"-", " 4", "----------", "", "-3"}, "-X over 4 = -3"},
        {{" 1E-05", " ", " ", "", " 2.5E-20"}, "1E-05X = 2.5E-20"},
        {{" .25", "", " ", "", " 3"}, ".25X = 3"},
        // x/A = B: the denominator under the X, a coefficient before it
        {{"", "+ 4", "----------", "", "  3"}, "X over 4 = 3"},
        {{"", " -4", "----------", "", "  3"}, "X over -4 = 3"},
        {{"-1", " ", " ", "", " 12"}, "-1X = 12"},
        {{" ", " 8", "-------", "", " 1.5"}, "X over 8 = 1.5"},
        // Ax + B = C: all parts at once
        {{" 2", "", " ", "+ 3", " 11"}, "2X + 3 = 11"},
        {{"-", " 2", "-------", "-6", " 4"}, "-X over 2 - 6 = 4"},
        {{" ", " ", " ", " ", " 4"}, "X = 4"},
        {{" 1E+16", " ", " ", "+ 0", " 2E+16"}, "1E+16X + 0 = 2E+16"},
        // no bar, no fraction: a denominator left standing is not read
        {{" 3", " 5", " ", "", " 6"}, "3X = 6"},
    };
    // The expected sentence is printed with a failure, since the loop alone would not tell which
    // row it was.
    for (const DisplayCase& c : cases) EXPECT_EQ(SpokenEquation(c.display), c.spoken) << c.spoken;
}

// The real screens with known draws: the sentence follows what they show.
struct Drive {
    // Declared before program, because members are built in the order of their declaration and
    // Program takes the host.
    RecordingHost host;
    Program program{host, 7};
    MainWindow& window = program.Window();
    const char* screen;

    // Leaves the screen open but without a problem; StartUp must come before the menu command.
    Drive(const char* menu, const char* name) : screen(name) {
        window.StartUp();
        window.MenuCommand(menu);
    }
    // Looks the screen up by name and dereferences the result, so the screen must still be open.
    const Form& Shown() const { return *window.Flow().Find(screen); }
    // The values are queued before the click, because Next Problem takes them while it draws. On
    // Type 1, 0.35 and 0.55 become 5 and 7, and a third value of 0.6 instead of 0.1 makes the
    // constant negative.
    void Draw(const std::vector<double>& draws) {
        for (double r : draws) program.QueueRandom(r);
        EXPECT_TRUE(window.Click(screen, "cmdNextProblem"));
    }
    // Enters the same number on both sides, as a step with one side empty is refused.
    void Step(const char* option, const char* number) {
        EXPECT_TRUE(window.Click(screen, option));
        EXPECT_TRUE(window.Type(screen, "Text4", number));
        EXPECT_TRUE(window.Type(screen, "Text5", number));
        EXPECT_TRUE(window.Click(screen, "cmdDo"));
    }
};

struct StepCase {
    const char* menu;
    const char* screen;
    // Four values for Types 1 to 3 and five for Type 4, which draws a coefficient as well as the
    // constant and the right-hand side.
    std::vector<double> draws;
    // The equation alone; the test adds the "New problem: " in front.
    const char* drawn;
    const char* option;
    const char* number;
    const char* afterStep;
    // Not always the drawn equation: X over 4 divided by 2 is X over 8, and UnDo multiplies by 2
    // to give 2/8, read as .25X.
    const char* afterUndo;
};

TEST(SpokenEquation, FollowsEveryScreenThroughDrawStepAndUndo) {
    const std::vector<StepCase> cases = {
        {"mnuType1",
         kType1,
         {0.35, 0.55, 0.1, 0.1},
         "X + 5 = 7",
         "Option2",
         "5",
         "X = 2",
         "X + 5 = 7"},
        // 15 digits kept: the 5 is lost beside 1E+16, and UnDo leaves 0
        {"mnuType1",
         kType1,
         {0.35, 0.55, 0.1, 0.1},
         "X + 5 = 7",
         "Option1",
         "1E+16",
         "X + 1E+16 = 1E+16",
         "X = 0"},
        {"mnuType1",
         kType1,
         {0.35, 0.55, 0.6, 0.1},
         "X - 5 = 7",
         "Option1",
         "5",
         "X = 12",
         "X - 5 = 7"},
        {"mnuType2",
         kType2,
         {0.2, 0.15, 0.1, 0.1},
         "4X = 12",
         "Option4",
         "8",
         "X over 2 = 1.5",
         "4X = 12"},
        {"mnuType2",
         kType2,
         {0.2, 0.15, 0.6, 0.1},
         "-4X = -12",
         "Option4",
         "-4",
         "X = 3",
         "-4X = -12"},
        // UnDo multiplies, and Multiply shows no fraction on this screen
        {"mnuType3",
         kType3,
         {0.2, 0.15, 0.1, 0.1},
         "X over 4 = 3",
         "Option4",
         "2",
         "X over 8 = 1.5",
         ".25X = 3"},
        {"mnuType3",
         kType3,
         {0.2, 0.15, 0.1, 0.1},
         "X over 4 = 3",
         "Option3",
         "4",
         "X = 12",
         "X over 4 = 3"},
        {"mnuType4",
         kType4,
         {0.0, 0.1, 0.2, 0.1, 0.1},
         "2X + 6 = 8",
         "Option4",
         "4",
         "X over 2 + 1.5 = 2",
         "2X + 6 = 8"},
        {"mnuType4",
         kType4,
         {0.0, 0.1, 0.2, 0.1, 0.1},
         "2X + 6 = 8",
         "Option2",
         "6",
         "2X = 2",
         "2X + 6 = 8"},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.drawn);
        // A new program for each row, so no problem or score carries over.
        Drive drive(c.menu, c.screen);
        // The cast holds only because each row's menu command opens a practice screen.
        const auto& screen = static_cast<const PracticeScreen&>(drive.Shown());
        drive.Draw(c.draws);
        EXPECT_EQ(screen.Spoken(), std::string("New problem: ") + c.drawn);
        drive.Step(c.option, c.number);
        EXPECT_EQ(screen.Spoken(), c.afterStep);
        EXPECT_TRUE(drive.window.Click(c.screen, "cmdUnDo"));
        EXPECT_EQ(screen.Spoken(), c.afterUndo);
    }
}

TEST(Spoken, JudgementCarriesTheAnswerAndTheScoreInTestMode) {
    Drive drive("mnuType1", kType1);
    const Form& screen = drive.Shown();
    drive.Draw({0.35, 0.55, 0.1, 0.1});
    // Taking 4 from both sides of X + 5 = 7 leaves a true equation that is not yet solved, so
    // Check judges it wrong and gives X = 2.
    drive.Step("Option2", "4");
    EXPECT_EQ(screen.Spoken(), "X + 1 = 3");
    EXPECT_TRUE(drive.window.Click(kType1, "cmdCheck"));
    EXPECT_EQ(screen.Spoken(), "Sorry , wrong answer. Answer: X = 2");

    EXPECT_TRUE(drive.window.Click(kType1, "Command2"));
    EXPECT_EQ(screen.Spoken(), spoken::kTestOn);
    drive.Draw({0.35, 0.55, 0.6, 0.1});
    drive.Step("Option1", "5");
    EXPECT_TRUE(drive.window.Click(kType1, "cmdCheck"));
    // The wrong answer before the test is not in the score: Test Me started the counts afresh, so
    // one right of one is 100 percent.
    EXPECT_EQ(screen.Spoken(),
              "Correct Answer. Answer: X = 12. "
              "No. Right 1, No. Wrong 0, Total 1, Percent 100");
    EXPECT_TRUE(drive.window.Click(kType1, "Command1"));
    EXPECT_EQ(screen.Spoken(), spoken::kTestOff);
}

TEST(Spoken, NothingIsSaidWhenAStepIsRefused) {
    Drive drive("mnuType1", kType1);
    const Form& screen = drive.Shown();
    drive.Draw({0.35, 0.55, 0.1, 0.1});
    // Taken after the draw, which speaks itself. The count is compared rather than the text, since
    // the same sentence said twice would look unchanged.
    const unsigned said = screen.SpokenCount();
    EXPECT_TRUE(drive.window.Type(kType1, "Text4", "3"));
    EXPECT_TRUE(drive.window.Click(kType1, "cmdDo"));    // the other side is empty
    EXPECT_TRUE(drive.window.Click(kType1, "Option3"));  // refused on this screen
    EXPECT_EQ(screen.SpokenCount(), said);
}

TEST(SpokenName, SaysWhatEachControlIsFor) {
    Drive drive("mnuType1", kType1);
    const Form& screen = drive.Shown();
    auto name = [&](const char* control) { return screen.SpokenName(*screen.Find(control)); };
    EXPECT_EQ(name("Text4"), spoken::kLeftField);
    EXPECT_EQ(name("Text5"), spoken::kRightField);
    EXPECT_EQ(name("Option2"), "Substract");
    EXPECT_EQ(name("cmdUnDo"), "UnDo Last Operation");
    // A score value is named by its caption and its number together.
    EXPECT_EQ(name("Label8"), "No. Right 0");
    EXPECT_EQ(name("Label14"), "Percent 0");
    EXPECT_EQ(name("Label16"), "Answer: X =");
    // The practice screen is closed first, so that About is chosen from the main menu.
    drive.window.MenuCommand("mnuExit");
    drive.window.MenuCommand("mnuAbout");
    const Form& about = *drive.window.Flow().Find(kAbout);
    EXPECT_EQ(about.SpokenName(*about.Find("cmdSysInfo")), "System Info...");
    EXPECT_FALSE(about.SpokenName(*about.Find("lblLink")).empty());
}

TEST(CollapseBlanks, KeepsLinesAndDropsRunsOfBlanks) {
    EXPECT_EQ(CollapseBlanks("  (1)       x + A = B  "), "(1) x + A = B");
    // A line end of either two or one characters becomes one, blanks beside it go, and the empty
    // line between paragraphs stays.
    EXPECT_EQ(CollapseBlanks("one  \r\n\ttwo\r\n\r\nthree"), "one\ntwo\n\nthree");
    EXPECT_EQ(CollapseBlanks(""), "");
}

}  // namespace
}  // namespace quillfen
