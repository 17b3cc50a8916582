// A teacher's lesson: the calls of `lessonBridge` in the page's bridge.js,
// from the student's page (the lesson in its address, what a learning
// platform is told) and from the teacher's (the lesson handed out).
#include <emscripten/emscripten.h>

#include <utility>

#include "i18n/language.h"
#include "lesson/handout.h"
#include "lesson/lesson_run.h"
#include "page_program.h"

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
// without problems is the one the program starts with. The lesson comes
// with its forms handed out: the page's parameters and the desktop's
// command line, each with the language (lang) and reading aloud
// (readaloud=1) when they were handed over, and its package's name.
EMSCRIPTEN_KEEPALIVE const char* qf_lesson_read() {
    const LessonReading reading = ReadLesson(Address().values);
    Json json;
    json.Open('{');
    json.Key("lesson");
    if (const auto handout = HandoutOf(Address().values)) {
        const Lesson& lesson = *reading.lesson;
        json.Open('{');
        json.Key("type").Number(lesson.type);
        json.Key("range").Number(lesson.rangeMax);
        json.Key("test").Number(lesson.testProblems);
        if (lesson.passMark) json.Key("pass").Number(*lesson.passMark);
        json.Key("lock").Bool(lesson.locked);
        json.Key("query").String(LessonQuery(lesson));
        json.Key("described").String(DescribeLesson(lesson));
        json.Key("parameters").String(HandoutParameters(*handout));
        json.Key("commandLine").String(HandoutCommandLine(*handout));
        json.Key("packageName").String(PackageName(*handout));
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
// A SCORM package's manifest for the lesson the values give, from the
// site's template of an edition; empty without a lesson.
EMSCRIPTEN_KEEPALIVE const char* qf_lesson_manifest(const char* manifestTemplate) {
    const auto handout = HandoutOf(Address().values);
    Json json;
    json.String(handout ? FilledManifest(manifestTemplate, *handout) : "");
    return Answer(std::move(json));
}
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
