// Quillfen 1: drills linear equations in one variable, solved step by step.
#include "desktop/run.h"

int main(int argc, char** argv) {
    return quillfen::qt::RunProgram(argc, argv);
}
