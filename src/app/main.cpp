// Quillfen 1: drills linear equations in one variable, solved step by step.
#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "app/application.h"

namespace {

// Qt aborts with a toolkit error when there is no display; say how to get one.
bool DisplayAvailable() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform) return true;
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

}  // namespace

int main(int argc, char** argv) {
    if (!DisplayAvailable()) {
        std::fprintf(stderr,
                     "quillfen1: no display found (DISPLAY and WAYLAND_DISPLAY are not set).\n"
                     "Start it on a desktop, or in a virtual display with\n"
                     "    xvfb-run -s '-screen 0 1280x800x24' build/bin/quillfen1\n"
                     "or serve it over VNC with\n"
                     "    QT_QPA_PLATFORM=vnc build/bin/quillfen1\n");
        return 1;
    }
    QApplication app(argc, argv);
    quillfen::qt::Application program;
    return QApplication::exec();
}
