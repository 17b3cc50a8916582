#pragma once

#include "page_host.h"
#include "page_state.h"
#include "program/program.h"

namespace quillfen::web {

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

}  // namespace quillfen::web
