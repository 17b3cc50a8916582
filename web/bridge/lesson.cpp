// A teacher's lesson on the student's page: the calls of `lessonBridge`
// that start the program with the lesson the address gave and tell a
// learning platform of its test.
#include <emscripten/emscripten.h>

#include <utility>

#include "i18n/language.h"
#include "lesson/lesson_run.h"
#include "page_program.h"

using namespace quillfen;
using namespace quillfen::web;

extern "C" {

// The program starts anew with the lesson the address gave; 0 when it gave
// none that holds.
EMSCRIPTEN_KEEPALIVE int qf_lesson_start() {
    const LessonReading reading = ReadLesson(Address().values);
    if (!reading.lesson) return 0;
    Address().lesson = reading.lesson;
    Address().lesson->language = LanguageInUse();
    StartAnew();
    return 1;
}
// What a learning platform is told now, or null without a lesson: the
// report, and the data model's elements and values for SCORM 1.2 (version
// 12) or 2004, the student having spent sessionSeconds since the launch.
// A platform that launched the page in a mode that records nothing (mode as
// it gave it) is given no values at all.
EMSCRIPTEN_KEEPALIVE const char* qf_lesson_report(int version, double sessionSeconds,
                                                  const char* mode) {
    Json json;
    LessonRun* lesson = TheProgram().LessonInForce();
    if (!lesson) return Answer(std::move(json.Raw("null")));
    const PlatformReport report = lesson->Report(TheProgram().TheDrill().State());
    json.Open('{');
    json.Key("test").Bool(report.test);
    json.Key("ended").Bool(report.ended);
    json.Key("raw").Number(report.raw);
    json.Key("right").Number(report.right);
    json.Key("total").Number(report.total);
    json.Key("testsEnded").Number(lesson->TestsEnded());
    const bool records = PlatformRecords(mode);
    json.Key("records").Bool(records);
    json.Key("values").Open('[');
    const ScormVersion edition = version == 12 ? ScormVersion::Scorm12 : ScormVersion::Scorm2004;
    for (const auto& [element, value] :
         records ? PlatformValues(report, edition, sessionSeconds) : PlatformValueList{}) {
        json.Open('[').String(element).Raw(",").String(value).Close(']');
    }
    json.Close(']');
    json.Close('}');
    return Answer(std::move(json));
}

}  // extern "C"
