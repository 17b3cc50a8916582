// What any Qt program of this shape costs: a main window with an MDI area and
// one label in a maximised child window, shown maximised, timed from the
// start of main to the label's first paint. Run it with
// QT_QPA_PLATFORM=offscreen.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>

#include "first_paint.h"

int main(int argc, char** argv) {
    const auto start = quillfen::bench::Clock::now();
    QApplication app(argc, argv);

    QMainWindow window;
    auto* area = new QMdiArea(&window);
    window.setCentralWidget(area);
    auto* label = new QLabel("Welcome");
    QMdiSubWindow* child = area->addSubWindow(label);
    // Like the program: no window manager honours a maximise request here.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    child->showMaximized();

    quillfen::bench::QuitAfterFirstPaint(label, start);
    return quillfen::bench::RunUntilFirstPaint();
}
