// Plays scenario files against the program's screen models and reports what
// differs: one line per failing file, then "N passed, N failed".
#include <cstdio>
#include <string>

#include "scenario.h"

int main(int argc, char** argv) {
    using quillfen::scenario::Outcome;
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FILE...\n", argv[0]);
        return 2;
    }
    int passed = 0;
    int failed = 0;
    bool unreadable = false;
    for (int i = 1; i < argc; ++i) {
        const Outcome outcome = quillfen::scenario::RunFile(argv[i]);
        if (outcome.status == Outcome::Status::Passed) {
            ++passed;
            continue;
        }
        ++failed;
        unreadable = unreadable || outcome.status == Outcome::Status::Unreadable;
        std::printf("%s\n", outcome.message.c_str());
    }
    std::printf("%d passed, %d failed\n", passed, failed);
    return unreadable ? 2 : (failed > 0 ? 1 : 0);
}
