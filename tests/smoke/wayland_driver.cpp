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
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "app/application.h"
#include "app/run.h"
#include "shell/qt/form_view.h"

namespace quillfen::qt {
namespace {

struct Step {
    const char* waitingFor;
    std::function<bool()> ready;
    std::function<void()> then;
};

void Say(const QString& text) {
    std::fprintf(stderr, "smoke driver: %s\n", qPrintable(text));
    std::fflush(stderr);
}

// A left click at `point` of `widget`, as the window system would send it.
void Click(QWidget* widget, QPoint point) {
    const QPointF local(point);
    const QPointF global(widget->mapToGlobal(point));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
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

QString ActiveScreen(MainWindowView& view) {
    const QMdiSubWindow* window = view.Area()->activeSubWindow();
    return window && window->widget() ? window->widget()->objectName() : QString();
}

template <typename T>
T* Control(MainWindowView& view, const char* screen, const char* name) {
    FormView* form = view.ViewOf(screen);
    return form ? form->findChild<T*>(name) : nullptr;
}

void StartSmokeDriver(Application& program, const QString& folder) {
    MainWindowView& view = program.View();
    const auto screenIs = [&view](const char* name) {
        return [&view, name] { return ActiveScreen(view) == name; };
    };
    auto steps = std::make_shared<std::vector<Step>>(std::vector<Step>{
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
         [&view] { return !QApplication::activeModalWidget() && ActiveScreen(view) == "frmType1"; },
         [&view] { ClickMenu(view, "mnuExit"); }},
        {"the welcome screen", screenIs("frmWelcome"), [&view] { ClickMenu(view, "mnuExit"); }},
    });

    // Each step is checked every 50 ms; its action runs once it holds.
    auto* timer = new QTimer(&view);
    auto next = std::make_shared<std::size_t>(0);
    auto waited = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, &view, [steps, next, waited, timer] {
        if (*next == steps->size()) {
            timer->stop();
            return;
        }
        Step& step = (*steps)[*next];
        if (step.ready()) {
            ++*next;
            *waited = 0;
            // Apart from this timer's own call, so that a message box the
            // action opens (a nested event loop) does not stop the steps.
            QTimer::singleShot(0, timer, step.then);
        } else if (++*waited > 400) {
            Say(QString("gave up waiting for %1").arg(step.waitingFor));
            QCoreApplication::exit(3);
        }
    });
    timer->start(50);
}

}  // namespace
}  // namespace quillfen::qt

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FOLDER [PROGRAM-OPTION...]\n", argc > 0 ? argv[0] : "");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    // The program's own arguments: its name, then what follows the folder.
    std::vector<char*> arguments{argv[0]};
    arguments.insert(arguments.end(), argv + 2, argv + argc);
    arguments.push_back(nullptr);
    return quillfen::qt::RunProgram(argc - 1, arguments.data(),
                                    [&folder](quillfen::qt::Application& program) {
                                        quillfen::qt::StartSmokeDriver(program, folder);
                                    });
}
