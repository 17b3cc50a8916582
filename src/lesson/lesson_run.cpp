#include "lesson/lesson_run.h"

#include <array>
#include <ctime>
#include <utility>

#include "engine/random_source.h"
#include "i18n/translate.h"
#include "shell/app_info.h"

namespace quillfen {
namespace {

constexpr std::array<const char*, 4> kScreens = {kType1, kType2, kType3, kType4};
constexpr std::array<const char*, 4> kMenuCommands = {"mnuType1", "mnuType2", "mnuType3",
                                                      "mnuType4"};
constexpr std::array<const char*, 4> kCaptions = {
    TrMark("Type 1 Equations"), TrMark("Type 2 Equations"), TrMark("Type 3 Equations"),
    TrMark("Type 4 Equations")};

size_t TypeIndex(const Lesson& lesson) {
    return static_cast<size_t>(lesson.type >= 1 && lesson.type <= 4 ? lesson.type - 1 : 0);
}

}  // namespace

LessonRun::LessonRun(Lesson lesson, std::function<std::string()> now)
    : lesson_(std::move(lesson)), now_(std::move(now)) {}

void LessonRun::NewTest() {
    problems_.clear();
    drawn_.clear();
    over_ = false;
}

void LessonRun::Drawn(std::string equation) {
    drawn_ = std::move(equation);
}

bool LessonRun::Checked(bool right, std::string answer, const DrillState& score) {
    if (!lesson_.HasTest() || over_) return false;
    problems_.push_back({drawn_, std::move(answer), right});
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
    if (lesson_.passMark) result.passed = score.PercentRight >= *lesson_.passMark;
    if (!first_) first_ = result;
    result_ = std::move(result);
    return true;
}

PlatformReport LessonRun::Report(const DrillState& score) const {
    PlatformReport report;
    if (!lesson_.HasTest()) return report;
    report.test = true;
    const auto scaled = [this](int right) {
        return static_cast<double>(right) / static_cast<double>(lesson_.testProblems);
    };
    if (!first_) {
        report.raw = score.PercentRight;
        report.right = score.RightCount;
        report.total = score.TotalCount;
        report.scaled = scaled(score.RightCount);
        return report;
    }
    report.ended = true;
    report.raw = first_->percent;
    report.right = first_->right;
    report.total = first_->total;
    report.scaled = scaled(first_->right);
    report.completionStatus = "completed";
    if (first_->passed) {
        report.lessonStatus = *first_->passed ? "passed" : "failed";
        report.successStatus = report.lessonStatus;
    } else {
        report.lessonStatus = "completed";
    }
    return report;
}

std::string LocalDateTime() {
    const std::tm local = LocalTimeNow();
    std::array<char, 32> text{};
    const size_t length = std::strftime(text.data(), text.size(), "%Y-%m-%d %H:%M", &local);
    return std::string(text.data(), length);
}

ResultDocument DocumentOf(const LessonResult& result) {
    ResultDocument document;
    document.title = Tr("Test result");
    const Lesson& lesson = result.lesson;
    const char* caption = Tr(kCaptions[TypeIndex(lesson)]);
    const std::string range = "0-" + std::to_string(lesson.rangeMax);
    const std::string count = std::to_string(lesson.testProblems);
    // TRANSLATORS: the lesson on a test's result: {1} is the screen's caption
    // ("Type 2 Equations"), {2} the number range ("0-20"), {3} the number of problems.
    std::string described = TrFill("{1}, numbers {2}, problems: {3}", {caption, range, count});
    document.facts.emplace_back(Tr("Lesson"), std::move(described));
    document.facts.emplace_back(Tr("No. Right"), std::to_string(result.right));
    document.facts.emplace_back(Tr("No. Wrong"), std::to_string(result.wrong));
    document.facts.emplace_back(Tr("Total"), std::to_string(result.total));
    document.facts.emplace_back(Tr("Percent"), std::to_string(result.percent));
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

const char* LessonScreen(const Lesson& lesson) {
    return kScreens[TypeIndex(lesson)];
}

const char* LessonMenuCommand(const Lesson& lesson) {
    return kMenuCommands[TypeIndex(lesson)];
}

}  // namespace quillfen
