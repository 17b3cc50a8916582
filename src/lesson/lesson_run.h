#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/drill_state.h"
#include "settings/lesson.h"
#include "shell/host.h"

namespace quillfen {

// One problem of a test as the student met it.
struct ProblemOutcome {
    std::string equation;  // as drawn, written as on paper: "X + 5 = 7"
    std::string answer;    // the expected answer: "X = 2"
    bool right = false;
};

// What a lesson's test came to: the lesson, the score as the score panel
// shows it, when it ended and each problem.
struct LessonResult {
    Lesson lesson;
    int right = 0;
    int wrong = 0;
    int total = 0;
    int percent = 0;
    std::string finished;  // the local date and time, "2026-12-17 09:41"
    std::vector<ProblemOutcome> problems;
    std::optional<bool> passed;  // against the pass mark, when there is one
};

// What a learning platform is told of a lesson's test, in the terms of
// SCORM 1.2 and 2004: the share of the whole test earned so far while the
// launch's first test runs, then that first test's result for good; the
// tests after it are practice. A test left early never stands above what
// was earned of the whole test.
struct PlatformReport {
    bool test = false;   // the lesson has a test: there is a score to report
    bool ended = false;  // the launch's first test has ended: the report is final
    int raw = 0;         // whole percent of the test earned; at the end, the score panel's
    double scaled = 0;   // right answers over the test's number of problems
    int right = 0;
    int total = 0;
    std::string_view lessonStatus = "incomplete";      // 1.2: incomplete, completed, passed, failed
    std::string_view completionStatus = "incomplete";  // 2004: incomplete, completed
    std::string_view successStatus = "unknown";        // 2004: unknown, passed, failed
    bool operator==(const PlatformReport&) const = default;
};

// The two editions of SCORM a learning platform may speak.
enum class ScormVersion { Scorm12, Scorm2004 };

// What a platform is given for one report, element by element in the order
// they are set: the score, the status, in 2004 how the attempt is left, and
// the time the student has spent since the launch. Without a test there is
// no score, only the status "incomplete" and the time.
using PlatformValueList = std::vector<std::pair<std::string, std::string>>;
PlatformValueList PlatformValues(const PlatformReport& report, ScormVersion version,
                                 double sessionSeconds);

// Whether a platform that launched the page in this mode (1.2's
// cmi.core.lesson_mode, 2004's cmi.mode) keeps what it is told. "review"
// and "browse" show an attempt again without recording it: a finished
// attempt opened again must keep its result, so such a platform is told
// nothing at all. "normal", no mode and any other word record.
bool PlatformRecords(std::string_view mode);

// A span of time as each edition writes it: 1.2 "0001:02:03.45",
// 2004 "PT1H2M3.45S".
std::string ScormTimespan(double seconds, ScormVersion version);

// The lesson in force while the program runs: its test counts the checks
// of every practice screen, as the shared score does, and ends when the
// score's total reaches the lesson's number of problems. A reset of the score
// (Test Me, Start Over, a practice screen's Exit) begins a new test.
class LessonRun {
public:
    // now() gives the local date and time as the result shows it.
    LessonRun(Lesson lesson, std::function<std::string()> now);

    const Lesson& TheLesson() const { return lesson_; }

    // The score was reset: a new test begins.
    void NewTest();
    // A problem was drawn; equation as written.
    void Drawn(std::string equation);
    // A check was counted into the score, which stands as given. True when it
    // ended the test.
    bool Checked(bool right, std::string answer, const DrillState& score);
    // The test has ended and takes no more checks until a new one begins.
    bool TestOver() const { return over_; }
    // How many tests of this run reached their number of problems.
    int TestsEnded() const { return testsEnded_; }
    // The result of the test that ended last.
    const std::optional<LessonResult>& Result() const { return result_; }
    // The problems of the test under way, checked so far.
    const std::vector<ProblemOutcome>& Problems() const { return problems_; }
    // What the platform is told now, the score standing as given.
    PlatformReport Report(const DrillState& score) const;

private:
    Lesson lesson_;
    std::function<std::string()> now_;
    std::string drawn_;
    std::vector<ProblemOutcome> problems_;
    bool over_ = false;
    int testsEnded_ = 0;
    std::optional<LessonResult> result_;
    std::optional<LessonResult> first_;  // the launch's first ended test
};

// As the result shows it: "2026-12-17 09:41".
std::string LocalDateTime();

// The result as a student hands it in, in the student's language.
ResultDocument DocumentOf(const LessonResult& result);

// The lesson in one line, in the student's language: "Type 2 Equations,
// numbers 0-20, problems: 10".
std::string DescribeLesson(const Lesson& lesson);

// The desktop's command line that starts the same lesson:
// "quillfen1 --type 2 --range 20 --test 10 --lock --lang de".
std::string LessonCommandLine(const Lesson& lesson);

// The caption of a lesson type's practice screen as the catalogues know it,
// untranslated: "Type 2 Equations".
const char* LessonTypeCaption(int type);

// The names of a lesson's screen and of its menu command: frmType2, mnuType2.
const char* LessonScreen(const Lesson& lesson);
const char* LessonMenuCommand(const Lesson& lesson);

}  // namespace quillfen
