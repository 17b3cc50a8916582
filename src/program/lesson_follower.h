#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "lesson/lesson_run.h"
#include "practice/practice_listener.h"
#include "shell/host.h"

namespace quillfen {

// The lesson in force following the practice screens: what they tell of the
// student's work reaches the lesson's test, and the test's result the host.
class LessonFollower final : public PracticeListener {
public:
    LessonFollower(LessonRun& lesson, Host& host) : lesson_(lesson), host_(host) {}

    Opening Opened(std::string_view screen) override;
    void TestBegun() override { lesson_.NewTest(); }
    void Drawn(std::string equation) override { lesson_.Drawn(std::move(equation)); }
    bool TestOver() const override { return lesson_.TestOver(); }
    bool Checked(bool right, std::string answer, const DrillState& score) override {
        return lesson_.Checked(right, std::move(answer), score);
    }
    void TestEnded() override;

private:
    LessonRun& lesson_;
    Host& host_;
};

}  // namespace quillfen
