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
    result_ = std::move(result);
    return true;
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
    // TRANSLATORS: the lesson on a test's result: {1} is the screen's caption
    // ("Type 2 Equations"), {2} the number range ("0-20"), {3} the number of problems.
    document.facts.emplace_back(Tr("Lesson"), TrFill("{1}, numbers {2}, {3} problems",
                                                     {Tr(kCaptions[TypeIndex(lesson)]),
                                                      "0-" + std::to_string(lesson.rangeMax),
                                                      std::to_string(lesson.testProblems)}));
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
