/*
 * Holds the page's one session, a host with its program, which TheProgram builds at first use from
 * what Address() holds. Dropping it leaves Address() untouched, so the next use starts with the
 * same lesson and reading aloud.
 */
#include "page_program.h"

#include <memory>
#include <random>
#include <utility>

namespace quillfen::web {
namespace {

struct Session {
    // Stands before program, whose initializer takes it: members are built in this order.
    PageHost host;
    // Built-in settings, an empty registry and no files: the page reads no file.
    Program program{host, std::random_device{}()};
};

std::unique_ptr<Session> session;

}  // namespace

Program& TheProgram() {
    if (!session) {
        session = std::make_unique<Session>();
        session->program.Window().StartUp();
        const AddressAsks& asks = Address();
        if (asks.lesson) session->program.StartLesson(*asks.lesson);
        session->program.Window().Speech().Start(asks.readAloud, asks.slow);
    }
    return session->program;
}

MainWindow& Window() {
    return TheProgram().Window();
}

PageHost& TheHost() {
    TheProgram();
    return session->host;
}

bool ProgramStarted() {
    return session != nullptr;
}

void StartAnew() {
    // References got earlier from TheProgram, Window or TheHost dangle after this.
    session.reset();
}

void StartForTest() {
    session = std::make_unique<Session>();
    session->host.SetProgramsStart(true);
    session->program.Window().StartUp();
}

}  // namespace quillfen::web
