/*
 * Follows a lesson's tests from drawn problem to final result and words that result for platforms,
 * documents and command lines. For each problem LessonRun takes Drawn and then Checked; the check
 * that brings the score's total to the lesson's number closes the test, and NewTest opens the
 * next. Report condenses the run into a PlatformReport, which PlatformValues turns into named
 * SCORM elements. DocumentOf takes a finished LessonResult instead, with its texts in the language
 * in use at the call.
 */
#include "lesson/lesson_run.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <utility>

#include "engine/random_source.h"
#include "i18n/translate.h"
#include "settings/settings_table.h"
#include "shell/app_info.h"

namespace quillfen {
namespace {

// This array and the two below are all indexed by TypeIndex, so their entries must stay in the
// same order.
constexpr std::array<const char*, 4> kScreens = {kType1, kType2, kType3, kType4};
constexpr std::array<const char*, 4> kMenuCommands = {"mnuType1", "mnuType2", "mnuType3",
                                                      "mnuType4"};
// The captions are only marked here; Tr translates them at use, because the catalogue can change
// while the program runs.
constexpr std::array<const char*, 4> kCaptions = {
    TrMark("Type 1 Equations"), TrMark("Type 2 Equations"), TrMark("Type 3 Equations"),
    TrMark("Type 4 Equations")};

// Any type outside 1 to 4 falls back to the first entry, so the result is a valid index: 3 gives
// 2, while 0 and 9 give 0.
size_t TypeIndex(int type) {
    return static_cast<size_t>(type >= 1 && type <= 4 ? type - 1 : 0);
}

}  // namespace

LessonRun::LessonRun(Lesson lesson, std::function<std::string()> now)
    : lesson_(std::move(lesson)), now_(std::move(now)) {}

// The last result, the first result and the count of ended tests are kept, so Result and Report
// still answer for earlier tests.
void LessonRun::NewTest() {
    problems_.clear();
    drawn_.clear();
    over_ = false;
}

void LessonRun::Drawn(std::string equation) {
    // Drawing again before a check replaces the equation, so the next outcome records the problem
    // drawn last.
    drawn_ = std::move(equation);
}

// The score must already include this check, because its total decides whether the test ends.
bool LessonRun::Checked(bool right, std::string answer, const DrillState& score) {
    if (!lesson_.HasTest() || over_) return false;
    problems_.push_back({drawn_, std::move(answer), right});
    // With 10 problems, the check that arrives with a total of 10 ends the test; a total beyond 10
    // would end it too.
    if (score.TotalCount < lesson_.testProblems) return false;
    over_ = true;
    ++testsEnded_;
    LessonResult result{.lesson = lesson_,
                        .right = score.RightCount,
                        .wrong = score.WrongCount,
                        .total = score.TotalCount,
                        .percent = score.PercentRight,
                        .finished = now_(),
                        .problems = problems_,
                        .passed = std::nullopt};
    // The mark itself is enough: 80 percent passes a mark of 80. Without a mark, passed stays
    // empty, which is different from false.
    if (lesson_.passMark) result.passed = score.PercentRight >= *lesson_.passMark;
    // This copy has to come before the move below, which empties the result.
    if (!first_) first_ = result;
    result_ = std::move(result);
    return true;
}

PlatformReport LessonRun::Report(const DrillState& score) const {
    PlatformReport report;
    if (!lesson_.HasTest()) return report;
    report.test = true;
    // The divisor is the whole test, not the problems checked so far: three right of ten is 0.3.
    const auto scaled = [this](int right) {
        return static_cast<double>(right) / static_cast<double>(lesson_.testProblems);
    };
    if (!first_) {
        // Under way, the share of the whole test: three right of ten is 30,
        // whatever the student has checked so far.
        report.raw = static_cast<int>(std::int64_t{score.RightCount} * 100 /
                                      std::max(lesson_.testProblems, 1));
        report.right = score.RightCount;
        report.total = score.TotalCount;
        report.scaled = scaled(score.RightCount);
        return report;
    }
    // From here on the score passed in is ignored, so practice tests after the first cannot change
    // what the platform is told.
    report.ended = true;
    report.raw = first_->percent;
    report.right = first_->right;
    report.total = first_->total;
    report.scaled = scaled(first_->right);
    report.completionStatus = "completed";
    // Without a pass mark the 2004 success status keeps its default "unknown", and the 1.2 status
    // says only "completed".
    if (first_->passed) {
        report.lessonStatus = *first_->passed ? "passed" : "failed";
        report.successStatus = report.lessonStatus;
    } else {
        report.lessonStatus = "completed";
    }
    return report;
}

bool PlatformRecords(std::string_view mode) {
    return mode != "review" && mode != "browse";
}

std::string ScormTimespan(double seconds, ScormVersion version) {
    // Hundredths of a second, the finest either edition takes; 1.2 counts
    // hours in at most four digits.
    long long hundredths = std::llround(std::max(seconds, 0.0) * 100);
    // The cap is 9999:59:59.99 in hundredths, so the hours never need a fifth digit. The 2004 form
    // is not capped.
    if (version == ScormVersion::Scorm12)
        hundredths = std::min(hundredths, 9999LL * 360000 + 359999);
    // Splitting after rounding lets a carry reach the larger units: 59.999 seconds is 6000
    // hundredths, so one minute and no seconds. 3723.45 seconds is 372345 hundredths, so 1 hour, 2
    // minutes, 3 seconds and 45.
    const long long hours = hundredths / 360000;
    const long long minutes = hundredths / 6000 % 60;
    const long long wholeSeconds = hundredths / 100 % 60;
    const long long fraction = hundredths % 100;
    std::array<char, 48> text{};
    int length = 0;
    if (version == ScormVersion::Scorm12) {
        length = std::snprintf(text.data(), text.size(), "%04lld:%02lld:%02lld.%02lld", hours,
                               minutes, wholeSeconds, fraction);
    } else {
        length = std::snprintf(text.data(), text.size(), "PT%lldH%lldM%lld.%02lldS", hours, minutes,
                               wholeSeconds, fraction);
    }
    // snprintf returns the length it needed, not the length it stored, so the buffer must hold the
    // longest text. A negative return, its sign of failure, gives an empty string.
    return std::string(text.data(), static_cast<size_t>(std::max(length, 0)));
}

PlatformValueList PlatformValues(const PlatformReport& report, ScormVersion version,
                                 double sessionSeconds) {
    PlatformValueList values;
    const std::string time = ScormTimespan(sessionSeconds, version);
    if (version == ScormVersion::Scorm12) {
        if (report.test) {
            values.emplace_back("cmi.core.score.raw", std::to_string(report.raw));
            values.emplace_back("cmi.core.score.min", "0");
            values.emplace_back("cmi.core.score.max", "100");
        }
        values.emplace_back("cmi.core.lesson_status", report.lessonStatus);
        values.emplace_back("cmi.core.session_time", time);
        return values;
    }
    if (report.test) {
        values.emplace_back("cmi.score.raw", std::to_string(report.raw));
        values.emplace_back("cmi.score.min", "0");
        values.emplace_back("cmi.score.max", "100");
        // Seven significant digits, as the data model asks of a real number.
        std::array<char, 32> scaled{};
        // A third is written as 0.3333333. The decimal separator comes from the C locale, so the
        // numeric locale must be one that writes a point.
        const int length = std::snprintf(scaled.data(), scaled.size(), "%.7g", report.scaled);
        values.emplace_back("cmi.score.scaled",
                            std::string(scaled.data(), static_cast<size_t>(std::max(length, 0))));
    }
    values.emplace_back("cmi.completion_status", report.completionStatus);
    values.emplace_back("cmi.success_status", report.successStatus);
    // A test left before its end suspends the attempt, which the platform
    // resumes or replaces as the teacher set it; an ended test ends it.
    if (report.test) values.emplace_back("cmi.exit", report.ended ? "normal" : "suspend");
    values.emplace_back("cmi.session_time", time);
    return values;
}

std::string LocalDateTime() {
    const std::tm local = LocalTimeNow();
    std::array<char, 32> text{};
    // strftime returns 0 when the text does not fit, which would give an empty string; this format
    // needs 16 characters.
    const size_t length = std::strftime(text.data(), text.size(), "%Y-%m-%d %H:%M", &local);
    return std::string(text.data(), length);
}

ResultDocument DocumentOf(const LessonResult& result) {
    ResultDocument document;
    document.title = Tr("Test result");
    const Lesson& lesson = result.lesson;
    document.facts.emplace_back(Tr("Lesson"), DescribeLesson(lesson));
    document.facts.emplace_back(Tr("No. Right"), std::to_string(result.right));
    document.facts.emplace_back(Tr("No. Wrong"), std::to_string(result.wrong));
    document.facts.emplace_back(Tr("Total"), std::to_string(result.total));
    document.facts.emplace_back(Tr("Percent"), std::to_string(result.percent));
    // Checked sets passed only when the lesson has a pass mark, and the line below reads that mark
    // without testing it. A LessonResult filled in elsewhere must keep the two together.
    if (result.passed) {
        // TRANSLATORS: {1} is the pass mark, a percentage.
        document.facts.emplace_back(TrFill("Pass mark {1}%", {std::to_string(*lesson.passMark)}),
                                    *result.passed ? Tr("passed") : Tr("not passed"));
    }
    document.facts.emplace_back(Tr("Date and time"), result.finished);
    document.problemsHeading = Tr("Problems");
    for (size_t i = 0; i < result.problems.size(); ++i) {
        const ProblemOutcome& problem = result.problems[i];
        document.problems.push_back({std::to_string(i + 1) + ".", problem.equation, problem.answer,
                                     problem.right ? Tr("right") : Tr("wrong")});
    }
    document.nameCaption = Tr("Name:");
    return document;
}

std::string DescribeLesson(const Lesson& lesson) {
    // The caption is translated on its own and then put into the translated sentence, so a
    // catalogue needs both texts.
    const char* caption = Tr(kCaptions[TypeIndex(lesson.type)]);
    const std::string range = "0-" + std::to_string(lesson.rangeMax);
    if (!lesson.HasTest()) {
        // TRANSLATORS: a lesson without a test: {1} is the screen's caption
        // ("Type 2 Equations"), {2} the number range ("0-20").
        return TrFill("{1}, numbers {2}", {caption, range});
    }
    // TRANSLATORS: the lesson on a test's result: {1} is the screen's caption
    // ("Type 2 Equations"), {2} the number range ("0-20"), {3} the number of problems.
    return TrFill("{1}, numbers {2}, problems: {3}",
                  {caption, range, std::to_string(lesson.testProblems)});
}

std::string LessonCommandLine(const Lesson& lesson) {
    // Each of the lesson's values is the option of the same name; a flag
    // (lock) takes no value there.
    std::string line = "quillfen1";
    for (const NamedValue& value : LessonValues(lesson)) {
        line += " --" + value.name;
        // The looked-up setting is used without a null test, so each name LessonValues gives must
        // have its row in the settings table.
        if (SettingNamed(value.name)->kind != SettingKind::Flag) line += " " + value.value;
    }
    // The language is added apart from the loop and comes last; HandoutCommandLine appends its own
    // option after it.
    if (!lesson.language.empty()) line += " --lang " + lesson.language;
    return line;
}

const char* LessonTypeCaption(int type) {
    return kCaptions[TypeIndex(type)];
}

const char* LessonScreen(const Lesson& lesson) {
    return kScreens[TypeIndex(lesson.type)];
}

const char* LessonMenuCommand(const Lesson& lesson) {
    // Using the same index as LessonScreen keeps the menu command and the screen on the same type,
    // even for a type out of range.
    return kMenuCommands[TypeIndex(lesson.type)];
}

}  // namespace quillfen
