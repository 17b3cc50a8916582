// The teacher's page's own calls: its language, and the lesson its form
// gives as it is handed out. Built into the teacher's module alone, which
// holds no program.
#include <emscripten/emscripten.h>

#include <string_view>
#include <utility>

#include "i18n/language.h"
#include "lesson/handout.h"
#include "page_state.h"

using namespace quillfen;
using namespace quillfen::web;

extern "C" {

// The catalogue of the teacher's language, as the page fetched it. 0 when
// the bytes are no catalogue of a shipped language.
EMSCRIPTEN_KEEPALIVE int qf_language(const char* language, const char* bytes, int length) {
    return UseLanguageCatalogue(language, std::string_view(bytes, static_cast<size_t>(length))) ? 1
                                                                                                : 0;
}
// The lesson the values give as it is handed out, or null: the student's
// page's parameters and the desktop's command line, each with the language
// (lang) and reading aloud (readaloud=1) when they were handed over, and
// its package's name.
EMSCRIPTEN_KEEPALIVE const char* qf_lesson_handout() {
    Json json;
    const auto handout = HandoutOf(Address().values);
    if (!handout) return Answer(std::move(json.Raw("null")));
    json.Open('{');
    json.Key("parameters").String(HandoutParameters(*handout));
    json.Key("commandLine").String(HandoutCommandLine(*handout));
    json.Key("packageName").String(PackageName(*handout));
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
}  // extern "C"
