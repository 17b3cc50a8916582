// A teacher's lesson read from the values the page hands over: the calls of
// `lessonBridge` that both pages make, the student's from its address, the
// teacher's from its form.
#include <emscripten/emscripten.h>

#include <utility>

#include "lesson/lesson_run.h"
#include "page_state.h"

using namespace quillfen;
using namespace quillfen::web;

extern "C" {

// A lesson in the page's address: each parameter is handed over as the page
// read it (names other than a lesson's are passed over), then read as one.
EMSCRIPTEN_KEEPALIVE void qf_lesson_value(const char* name, const char* value) {
    Address().values.push_back({name, value});
}
// The values handed over so far forgotten: the teacher's page reads a lesson
// anew at each change of its form.
EMSCRIPTEN_KEEPALIVE void qf_lesson_clear() {
    Address().values.clear();
}
// What the values give: {"lesson": {...} or null, "problems": [{"name",
// "value", "why"}]}, the reasons in the student's language. A lesson
// without problems is the one the program starts with.
EMSCRIPTEN_KEEPALIVE const char* qf_lesson_read() {
    const LessonReading reading = ReadLesson(Address().values);
    Json json;
    json.Open('{');
    json.Key("lesson");
    if (reading.lesson) {
        const Lesson& lesson = *reading.lesson;
        json.Open('{');
        json.Key("type").Number(lesson.type);
        json.Key("range").Number(lesson.rangeMax);
        json.Key("test").Number(lesson.testProblems);
        if (lesson.passMark) json.Key("pass").Number(*lesson.passMark);
        json.Key("lock").Bool(lesson.locked);
        json.Key("query").String(LessonQuery(lesson));
        json.Key("described").String(DescribeLesson(lesson));
        json.Close('}');
    } else {
        json.Raw("null");
    }
    json.Key("problems").Open('[');
    for (const ValueProblem& problem : reading.problems) {
        json.Open('{');
        json.Key("name").String(problem.name);
        json.Key("value").String(problem.value);
        json.Key("why").String(problem.why);
        json.Close('}');
    }
    json.Close(']');
    json.Close('}');
    return Answer(std::move(json));
}
}  // extern "C"
