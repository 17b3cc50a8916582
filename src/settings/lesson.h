#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quillfen {

// A lesson a teacher sets: the practice screen the program opens, the number
// range of every problem, a test of so many problems with an optional pass
// mark, whether the student may leave for the other practice screens, and the
// language. Without a lesson the program starts on its welcome screen.
struct Lesson {
    int type = 1;                 // the practice screen, 1 to 4
    int rangeMax = 10;            // 10, 20, 50 or 100
    int testProblems = 0;         // a test of this many problems, 1 to 100; 0: no test
    std::optional<int> passMark;  // the least percentage that passes, 0 to 100
    bool locked = false;          // the other practice screens are not offered
    std::string language;         // empty: the student's own

    bool HasTest() const { return testProblems > 0; }
    bool operator==(const Lesson&) const = default;
};

// A value as one source gives it, by the settings table's name of its row
// (type, range, test, pass, lock).
struct NamedValue {
    std::string name;
    std::string value;
};

// A value that could not be taken, and why, in the student's language.
struct ValueProblem {
    std::string name;
    std::string value;
    std::string why;
};

struct LessonReading {
    std::optional<Lesson> lesson;
    std::vector<ValueProblem> problems;
};

// The lesson that one source (the command line, the page's address, the
// policy key or the settings file) gives: there is one when `type` is given.
// Every value is checked against the settings table; a value it does not
// take, a name given twice, and range, test, pass or lock without type are
// problems, and with any problem there is no lesson, so that nothing is
// guessed. Names of rows that are no part of a lesson are passed over.
LessonReading ReadLesson(const std::vector<NamedValue>& given);

// The lesson's values as a source gives them, by the settings table's names
// in its order, those left at their defaults left out but type and range:
// type 2, range 20, test 10, lock 1 (the language is not among them).
std::vector<NamedValue> LessonValues(const Lesson& lesson);

// The lesson as one line of a page's address: "type=2&range=20&test=10&lock=1".
std::string LessonQuery(const Lesson& lesson);

}  // namespace quillfen
