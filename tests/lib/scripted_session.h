// A session scripted inside the program, for the test drivers that start the
// program exactly as its main starts it: steps, each waiting for its condition
// and then acting on the real widgets with the events the window system would
// send. Each step waits for at most 20 seconds; one that times out ends the
// program with status 3. For the tests only, never installed.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "desktop/application.h"
#include "desktop/form_view.h"
#include "desktop/run.h"

namespace quillfen::qt::scripted {

struct Step {
    const char* waitingFor;
    std::function<bool()> ready;
    std::function<void()> then;
};

// A line on standard error, which the test reads, under the driver's name.
inline void Say(const char* driver, const QString& text) {
    std::fprintf(stderr, "%s: %s\n", driver, qPrintable(text));
    std::fflush(stderr);
}

// A left click at `point` of `widget`, as the window system would send it.
inline void Click(QWidget* widget, QPoint point) {
    const QPointF local(point);
    const QPointF global(widget->mapToGlobal(point));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

inline void Click(QWidget* widget) {
    Click(widget, widget->rect().center());
}

// The text typed into `widget` key by key (digits, signs and the point).
inline void Type(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

inline QString ActiveScreen(MainWindowView& view) {
    const QMdiSubWindow* window = view.Area()->activeSubWindow();
    return window && window->widget() ? window->widget()->objectName() : QString();
}

template <typename T>
T* Control(MainWindowView& view, const char* screen, const char* name) {
    FormView* form = view.ViewOf(screen);
    return form ? form->findChild<T*>(name) : nullptr;
}

// Runs the steps in turn: each is checked every 50 ms and its action runs
// once it holds.
inline void Run(MainWindowView& view, const char* driver, std::vector<Step> script) {
    auto steps = std::make_shared<std::vector<Step>>(std::move(script));
    auto* timer = new QTimer(&view);
    auto next = std::make_shared<std::size_t>(0);
    auto waited = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, &view, [steps, next, waited, timer, driver] {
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
            Say(driver, QString("gave up waiting for %1").arg(step.waitingFor));
            QCoreApplication::exit(3);
        }
    });
    timer->start(50);
}

// A driver's main: `driver FOLDER [PROGRAM-OPTION...]` starts the program
// exactly as its main starts it, with the options, and hands the application
// and FOLDER (where the test leaves its files) to `start` once it is set up.
inline int RunDriver(int argc, char** argv,
                     const std::function<void(Application&, const QString&)>& start) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FOLDER [PROGRAM-OPTION...]\n", argc > 0 ? argv[0] : "");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    // The program's own arguments: its name, then what follows the folder.
    std::vector<char*> arguments{argv[0]};
    arguments.insert(arguments.end(), argv + 2, argv + argc);
    arguments.push_back(nullptr);
    return RunProgram(argc - 1, arguments.data(),
                      [&](Application& program) { start(program, folder); });
}

}  // namespace quillfen::qt::scripted
