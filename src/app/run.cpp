#include "app/run.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/command_line.h"
#include "app/display_problem.h"

namespace {

const char* program_name = "quillfen1";
std::string requested_platform;
QtMessageHandler qt_handler = nullptr;
struct HeldMessage {
    QtMsgType type;
    QString text;
};
std::vector<HeldMessage> held_messages;

// Qt ends with an abort and a plea to reinstall when its window system cannot
// start (no display, no server answering, no such platform). While the
// application starts, that message is replaced by what is wrong and how to
// start the program, and the program ends with status 1. Qt's other start-up
// messages are held back, and shown after it only when no cause is known.
void StartUpMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtFatalMsg) {
        held_messages.push_back({type, message});
        return;
    }
    const quillfen::DisplayProblem problem =
        quillfen::FindDisplayProblem(requested_platform, message.toStdString());
    std::fprintf(stderr, "%s: cannot open a window: %s.\n", program_name, problem.text.c_str());
#if defined(__unix__) && !defined(__APPLE__)
    std::fprintf(stderr,
                 "Start it on a desktop, or in a virtual display with\n"
                 "    xvfb-run -s '-screen 0 1280x800x24' %s\n"
                 "or serve it over VNC with\n"
                 "    QT_QPA_PLATFORM=vnc %s\n",
                 program_name, program_name);
#endif
    if (!problem.causeKnown) {
        held_messages.push_back({type, message});
        for (const HeldMessage& held : held_messages)
            std::fprintf(stderr, "  %s\n", qPrintable(held.text));
    }
    std::fflush(stderr);
    std::_Exit(1);
}

}  // namespace

namespace quillfen::qt {

int RunProgram(int argc, char** argv, const std::function<void(Application&)>& started) {
    if (argc > 0 && argv[0] && *argv[0]) program_name = argv[0];
    const quillfen::CommandLine line = quillfen::ParseCommandLine(
        std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
    switch (line.action) {
        case quillfen::CommandLine::Action::Help:
            std::fputs(quillfen::HelpText(program_name).c_str(), stdout);
            return 0;
        case quillfen::CommandLine::Action::Version:
            std::fputs(quillfen::VersionText().c_str(), stdout);
            return 0;
        case quillfen::CommandLine::Action::Error:
            std::fprintf(stderr, "%s: %s; try '%s --help'\n", program_name, line.error.c_str(),
                         program_name);
            return 2;
        case quillfen::CommandLine::Action::Run: break;
    }
    requested_platform = line.platform;
    qt_handler = qInstallMessageHandler(StartUpMessages);
    QApplication app(argc, argv);
    qInstallMessageHandler(qt_handler);
    for (const HeldMessage& held : held_messages)
        qt_handler(held.type, QMessageLogContext(), held.text);
    held_messages.clear();
    Application program;
    if (started) started(program);
    return QApplication::exec();
}

}  // namespace quillfen::qt
