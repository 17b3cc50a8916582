#pragma once

#include <optional>
#include <vector>

#include "json.h"
#include "page_host.h"
#include "program/program.h"
#include "settings/lesson.h"

namespace quillfen::web {

// What the page's address asks for, handed over before the program starts.
struct AddressAsks {
    std::vector<NamedValue> values;  // each parameter as the page read it
    std::optional<Lesson> lesson;    // to start with, once the page decided to
    bool readAloud = false;
    bool slow = false;
};
AddressAsks& Address();

// The program the page shows, started at its first use with what the
// address asks for, and its host.
Program& TheProgram();
MainWindow& Window();
PageHost& TheHost();
bool ProgramStarted();
// The program forgotten: the next use starts it anew (in a new language,
// with a lesson).
void StartAnew();
// A program started now whose program starts are handed to the page: for
// the page's tests, which stand in for the programs a screen starts.
void StartForTest();

// The answer handed to the page as a JSON text, which stays valid until the
// next answer.
const char* Answer(Json json);

}  // namespace quillfen::web
