// The Wayland smoke test's driver: the program started exactly as its main
// starts it, with a scripted session added. A headless Wayland compositor has
// no input devices and no client may send input to another, so the session
// runs inside the program: it waits for the main window to be shown, clicks
// Type 1 in the menu bar and Next Problem, reports the problem drawn and waits
// until the file "continue" appears in FOLDER (the test looks at the
// compositor's picture meanwhile); clicks Multiply, reports the message box
// that refuses it and waits for "continue-message"; clicks its OK, then leaves
// by the screen's Exit and the main Exit. Clicks are mouse events sent to the
// widgets. Each step waits for its condition for at most 20 seconds; a step
// that times out ends the program with status 3. Built for the tests only,
// never installed.
//   quillfen1-wayland-driver FOLDER [PROGRAM-OPTION...]
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QWindow>

#include "scripted_session.h"

namespace quillfen::qt {
namespace {

using scripted::ActiveScreen;
using scripted::Click;
using scripted::Control;
using scripted::Step;

void Say(const QString& text) {
    scripted::Say("smoke driver", text);
}

void ClickMenu(MainWindowView& view, const char* name) {
    QMenuBar* bar = view.menuBar();
    for (QAction* action : bar->actions())
        if (action->objectName() == name) {
            Say(QString("clicking %1 in the menu bar").arg(action->text().trimmed()));
            Click(bar, bar->actionGeometry(action).center());
            return;
        }
    Say(QString("no %1 in the menu bar").arg(name));
}

void StartSmokeDriver(Application& program, const QString& folder) {
    MainWindowView& view = program.View();
    const auto screenIs = [&view](const char* name) {
        return [&view, name] { return ActiveScreen(view) == name; };
    };
    scripted::Run(
        view, "smoke driver",
        {
            {"the main window to be shown",
             [&view] {
                 return view.windowHandle() && view.windowHandle()->isExposed() &&
                        ActiveScreen(view) == "frmWelcome";
             },
             [&view] {
                 Say(QString("platform %1, main window %2x%3%4")
                         .arg(QGuiApplication::platformName())
                         .arg(view.width())
                         .arg(view.height())
                         .arg(view.isMaximized() ? ", maximised" : ""));
                 ClickMenu(view, "mnuType1");
             }},
            {"the Type 1 screen", screenIs("frmType1"),
             [&view] {
                 auto* next = Control<QAbstractButton>(view, "frmType1", "cmdNextProblem");
                 Say("clicking Next Problem");
                 if (next) Click(next, next->rect().center());
             }},
            {"a problem",
             [&view] {
                 auto* next = Control<QAbstractButton>(view, "frmType1", "cmdNextProblem");
                 auto* left = Control<QLabel>(view, "frmType1", "Label4");
                 auto* right = Control<QLabel>(view, "frmType1", "Label5");
                 return next && !next->isEnabled() && left && right && !left->text().isEmpty();
             },
             [&view] {
                 Say(QString("problem drawn: x %1 = %2")
                         .arg(Control<QLabel>(view, "frmType1", "Label4")->text().simplified(),
                              Control<QLabel>(view, "frmType1", "Label5")->text().simplified()));
             }},
            {"the test to look at the screen", [folder] { return QDir(folder).exists("continue"); },
             [&view] {
                 // Multiply does not help with x + A = B: a message box says so.
                 auto* multiply = Control<QAbstractButton>(view, "frmType1", "Option3");
                 Say("clicking Multiply");
                 if (multiply) Click(multiply, multiply->rect().center());
             }},
            {"a message box",
             [] {
                 auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                 return box && box->windowHandle() && box->windowHandle()->isExposed();
             },
             [] {
                 const auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                 Say(QString("message shown: %1").arg(box->text().simplified()));
             }},
            {"the test to look at the message",
             [folder] { return QDir(folder).exists("continue-message"); },
             [] {
                 auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                 QAbstractButton* ok = box ? box->button(QMessageBox::Ok) : nullptr;
                 Say("clicking OK");
                 if (ok) Click(ok, ok->rect().center());
             }},
            {"the message box to close",
             [&view] {
                 return !QApplication::activeModalWidget() && ActiveScreen(view) == "frmType1";
             },
             [&view] { ClickMenu(view, "mnuExit"); }},
            {"the welcome screen", screenIs("frmWelcome"), [&view] { ClickMenu(view, "mnuExit"); }},
        });
}

}  // namespace
}  // namespace quillfen::qt

int main(int argc, char** argv) {
    return quillfen::qt::scripted::RunDriver(argc, argv, quillfen::qt::StartSmokeDriver);
}
