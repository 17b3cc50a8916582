#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/lesson.h"

namespace quillfen {

// A lesson as a teacher hands it out: with its language, when one is set,
// and reading aloud, which is no part of the lesson but is started with it.
struct Handout {
    Lesson lesson;
    bool readAloud = false;
};

// The handout a page's address or the teacher's form gives: the lesson's
// values read as ReadLesson reads them, lang and readaloud=1 beside them.
// Nothing when the values hold no lesson.
std::optional<Handout> HandoutOf(const std::vector<NamedValue>& given);

// The parameters of the student's page that start it:
// "type=2&range=20&test=10&lang=de&readaloud=1".
std::string HandoutParameters(const Handout& handout);

// The desktop's command line that starts it:
// "quillfen1 --type 2 --range 20 --test 10 --lang de --read-aloud".
std::string HandoutCommandLine(const Handout& handout);

// The name of its SCORM package's identifier and file, from the parameters:
// "quillfen1-type2-range20-test10-langde-readaloud1".
std::string PackageName(const Handout& handout);

// A SCORM manifest for it: the template's @IDENTIFIER@, @TITLE@ (the lesson
// described in the current language) and @PARAMETERS@ (what the platform
// appends to the page's address) filled in, each escaped for XML. The
// template's other parts (its edition, its files) are the site's.
std::string FilledManifest(std::string_view manifestTemplate, const Handout& handout);

}  // namespace quillfen
