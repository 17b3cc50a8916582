#pragma once

#include <optional>
#include <vector>

#include "json.h"
#include "settings/lesson.h"

namespace quillfen::web {

// What the page's address (or the teacher's form) asks for, handed over
// value by value before the program starts.
struct AddressAsks {
    std::vector<NamedValue> values;  // each parameter as the page read it
    std::optional<Lesson> lesson;    // to start with, once the page decided to
    bool readAloud = false;
    bool slow = false;
};
AddressAsks& Address();

// The answer handed to the page as a JSON text, which stays valid until the
// next answer.
const char* Answer(Json json);

}  // namespace quillfen::web
