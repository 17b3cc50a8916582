#pragma once

#include <string>

namespace quillfen {

// Why Qt could not open its platform, in the user's words: which window
// system was tried and what is wrong with it (a variable not set, no server
// answering, no such platform). `requested` is the -platform value or empty;
// `qt_message` is Qt's own fatal message, which lists the platforms there are.
struct DisplayProblem {
    std::string text;
    bool causeKnown = true;  // false when a platform failed for a reason not told
};
DisplayProblem FindDisplayProblem(const std::string& requested, const std::string& qt_message);

}  // namespace quillfen
