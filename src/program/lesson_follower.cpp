#include "program/lesson_follower.h"

namespace quillfen {

PracticeListener::Opening LessonFollower::Opened(std::string_view screen) {
    // The lesson's range holds on every practice screen; its own screen
    // opens ready for its test.
    const Lesson& lesson = lesson_.TheLesson();
    return {.rangeMax = lesson.rangeMax,
            .readyForTest = lesson.HasTest() && screen == LessonScreen(lesson)};
}

void LessonFollower::TestEnded() {
    if (lesson_.Result()) host_.ShowResult(DocumentOf(*lesson_.Result()));
}

}  // namespace quillfen
