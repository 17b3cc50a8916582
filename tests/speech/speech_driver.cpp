// Reading aloud's test driver: the program started exactly as its main starts
// it (give it --type 1 and --read-aloud or not), with a known draw and a
// scripted step, for a test that records what the device says. It waits for
// the Type 1 screen, draws x + 5 = 7 with Next Problem and reports it; waits
// until the file "continue" appears in FOLDER (the test records the problem
// meanwhile); subtracts 5 from both sides (Subtract, 5 typed into both boxes,
// Do) and reports the new equation; waits for "continue-step" and ends.
// Clicks and keys are the events the window system would send.
// Built for the tests only, never installed.
//   quillfen1-speech-driver FOLDER [PROGRAM-OPTION...]
#include <QDir>
#include <QLabel>
#include <QLineEdit>

#include "scripted_session.h"

namespace quillfen::qt {
namespace {

using scripted::Click;
using scripted::Control;

void Say(const QString& text) {
    scripted::Say("speech driver", text);
}

// The equation as the screen shows it: x, the left side's term (none once it
// is gone), and the right side.
QString Equation(MainWindowView& view) {
    QStringList parts{"x"};
    const QString left = Control<QLabel>(view, "frmType1", "Label4")->text().simplified();
    if (!left.isEmpty()) parts << left;
    parts << "=" << Control<QLabel>(view, "frmType1", "Label5")->text().simplified();
    return parts.join(' ');
}

void StartSpeechDriver(Application& program, const QString& folder) {
    MainWindowView& view = program.View();
    auto drawn = std::make_shared<QString>();
    scripted::Run(
        view, "speech driver",
        {
            {"the Type 1 screen",
             [&view] {
                 return view.isVisible() && scripted::ActiveScreen(view) == "frmType1" &&
                        Control<QAbstractButton>(view, "frmType1", "cmdNextProblem");
             },
             [&program, &view] {
                 // x + 5 = 7 in the range 10.
                 for (const double r : {0.35, 0.55, 0.1, 0.1}) program.Model().QueueRandom(r);
                 Click(Control<QAbstractButton>(view, "frmType1", "cmdNextProblem"));
             }},
            {"a problem",
             [&view] {
                 auto* left = Control<QLabel>(view, "frmType1", "Label4");
                 return left && !left->text().isEmpty();
             },
             [&view, drawn] {
                 *drawn = Equation(view);
                 Say("problem drawn: " + *drawn);
             }},
            {"the test to record the problem", [folder] { return QDir(folder).exists("continue"); },
             [&view] {
                 Click(Control<QAbstractButton>(view, "frmType1", "Option2"));
                 for (const char* box : {"Text4", "Text5"}) {
                     auto* field = Control<QLineEdit>(view, "frmType1", box);
                     Click(field);
                     scripted::Type(field, "5");
                 }
                 Click(Control<QAbstractButton>(view, "frmType1", "cmdDo"));
             }},
            {"the new equation", [&view, drawn] { return Equation(view) != *drawn; },
             [&view] { Say("step applied: " + Equation(view)); }},
            {"the test to record the step",
             [folder] { return QDir(folder).exists("continue-step"); },
             [] { QCoreApplication::quit(); }},
        });
}

}  // namespace
}  // namespace quillfen::qt

int main(int argc, char** argv) {
    return quillfen::qt::scripted::RunDriver(argc, argv, quillfen::qt::StartSpeechDriver);
}
