/*
 * Turns the named values of one source into a lesson or a list of problems, and turns a lesson
 * back into such values. Reading goes through the values once, checking each against the settings
 * table, and then tests the rules that span several values, since these can come in any order.
 * LessonValues decides what is written out, and LessonQuery only joins its result into one line.
 */
#include "settings/lesson.h"

#include <algorithm>

#include "i18n/translate.h"
#include "settings/settings_table.h"

namespace quillfen {

LessonReading ReadLesson(const std::vector<NamedValue>& given) {
    LessonReading reading;
    Lesson lesson;
    bool typed = false;
    std::vector<std::string> seen;
    const auto problem = [&reading](const NamedValue& value, std::string why) {
        reading.problems.push_back({value.name, value.value, std::move(why)});
    };
    for (const NamedValue& value : given) {
        const SettingRow* row = SettingNamed(value.name);
        if (!row || !row->lesson) continue;
        if (std::find(seen.begin(), seen.end(), value.name) != seen.end()) {
            // TRANSLATORS: {1} is the name of a lesson's setting (type, range, test, pass, lock).
            problem(value, TrFill("{1} is given more than once", {value.name}));
            continue;
        }
        // Noted before the value is checked, so a second "range" counts as a repeat even when the
        // first was refused.
        seen.push_back(value.name);
        const auto accepted = AcceptedValue(*row, value.value);
        if (!accepted) {
            problem(value, WhatItTakes(*row));
            continue;
        }
        // The conversion relies on AcceptedValue returning text that begins with a number for each
        // lesson row not of kind Text; std::stoi throws on anything else.
        const int number = row->kind == SettingKind::Text ? 0 : std::stoi(*accepted);
        if (row->name == "type") {
            lesson.type = number;
            typed = true;
        } else if (row->name == "range") {
            lesson.rangeMax = number;
        } else if (row->name == "test") {
            lesson.testProblems = number;
        } else if (row->name == "pass") {
            lesson.passMark = number;
        } else if (row->name == "lock") {
            lesson.locked = number == 1;
        }
    }
    if (!typed && !seen.empty()) {
        // A type that was given but refused already has its own problem, so the other values are
        // not also blamed for lacking it.
        const bool typeFailed = std::any_of(reading.problems.begin(), reading.problems.end(),
                                            [](const ValueProblem& p) { return p.name == "type"; });
        if (!typeFailed) {
            for (const NamedValue& value : given) {
                const SettingRow* row = SettingNamed(value.name);
                if (row && row->lesson && value.name != "type")
                    // TRANSLATORS: {1} is the name of a lesson's setting; "type" stays as it is.
                    problem(value, TrFill("{1} needs type, the practice screen of the lesson",
                                          {value.name}));
            }
        }
    }
    // This has to wait until the loop is over, as test may follow pass. It is skipped when there
    // are other problems, because a refused test also leaves testProblems at 0.
    if (lesson.passMark && !lesson.HasTest() && reading.problems.empty()) {
        const auto pass = std::find_if(given.begin(), given.end(), [](const NamedValue& value) {
            return value.name == "pass";
        });
        // TRANSLATORS: "pass" and "test" are the names of a lesson's settings and stay as they are.
        problem(*pass, Tr("pass needs test, the number of problems of the lesson's test"));
    }
    if (typed && reading.problems.empty()) reading.lesson = lesson;
    return reading;
}

std::vector<NamedValue> LessonValues(const Lesson& lesson) {
    std::vector<NamedValue> values = {{"type", std::to_string(lesson.type)},
                                      {"range", std::to_string(lesson.rangeMax)}};
    if (lesson.HasTest()) values.push_back({"test", std::to_string(lesson.testProblems)});
    // Tests whether a mark is present, not its size, so a pass mark of 0 is still written out.
    if (lesson.passMark) values.push_back({"pass", std::to_string(*lesson.passMark)});
    if (lesson.locked) values.push_back({"lock", "1"});
    return values;
}

std::string LessonQuery(const Lesson& lesson) {
    std::string query;
    // Type 2 with range 20 and the rest at their defaults gives "type=2&range=20". The values are
    // plain numbers, so none needs escaping.
    for (const NamedValue& value : LessonValues(lesson))
        query += (query.empty() ? "" : "&") + value.name + "=" + value.value;
    return query;
}

}  // namespace quillfen
