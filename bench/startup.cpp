// The program's real start-up, as RunProgram in src/desktop/run.cpp does it, timed
// from the start of main to the first paint of the welcome screen. Run it with
// QT_QPA_PLATFORM=offscreen.
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <cstdio>

#include "desktop/application.h"
#include "first_paint.h"

int main(int argc, char** argv) {
    const auto start = quillfen::bench::Clock::now();
    QApplication app(argc, argv);
    quillfen::qt::Application program;

    const QMdiSubWindow* active = program.View().Area()->activeSubWindow();
    QWidget* welcome = active ? active->widget() : nullptr;
    if (!welcome || welcome->objectName() != "frmWelcome") {
        std::fprintf(stderr, "the welcome screen is not the active window\n");
        return 1;
    }
    quillfen::bench::QuitAfterFirstPaint(welcome, start);
    return quillfen::bench::RunUntilFirstPaint();
}
