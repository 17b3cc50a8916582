// What the site's build takes of a lesson from the models, run in node:
//   node quillfen1-handout.js manifest TEMPLATE PARAMETERS
// writes TEMPLATE's manifest for the lesson of PARAMETERS
// ("type=1&range=10&test=10", values as they stand, not percent-encoded), as
// the teacher's page writes a package's;
//   node quillfen1-handout.js lesson-form
// writes, as JSON, the settings of a lesson as the settings table has them:
// {"names": [...], "types": [[1, "Type 1 Equations"], ...], "ranges": [10, ...],
// "test": [1, 100], "pass": [0, 100]}, for the pages, which never write them
// again.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "json.h"
#include "lesson/handout.h"
#include "lesson/lesson_run.h"
#include "settings/settings_table.h"

namespace {

std::vector<quillfen::NamedValue> ValuesOf(std::string_view parameters) {
    std::vector<quillfen::NamedValue> values;
    while (!parameters.empty()) {
        const size_t end = parameters.find('&');
        const std::string_view pair = parameters.substr(0, end);
        const size_t equals = pair.find('=');
        values.push_back(
            {std::string(pair.substr(0, equals)),
             equals == std::string_view::npos ? "" : std::string(pair.substr(equals + 1))});
        parameters = end == std::string_view::npos ? "" : parameters.substr(end + 1);
    }
    return values;
}

std::string LessonForm() {
    using quillfen::web::Json;
    Json json;
    json.Open('{');
    json.Key("names").Open('[');
    for (const quillfen::SettingRow& row : quillfen::SettingsTable()) {
        if (row.lesson) json.Element().String(row.name);
    }
    json.Close(']');
    const auto choices = [&json](std::string_view name) {
        json.Open('[');
        for (int choice : quillfen::SettingNamed(name)->choices) {
            if (choice) json.Element().Number(choice);
        }
        json.Close(']');
    };
    json.Key("types").Open('[');
    for (int type : quillfen::SettingNamed("type")->choices) {
        if (!type) continue;
        json.Open('[').Number(type).Element().String(quillfen::LessonTypeCaption(type)).Close(']');
    }
    json.Close(']');
    json.Key("ranges");
    choices("range");
    for (const char* name : {"test", "pass"}) {
        const quillfen::SettingRow& row = *quillfen::SettingNamed(name);
        json.Key(name).Open('[').Number(row.low).Element().Number(row.high).Close(']');
    }
    json.Close('}');
    return json.Text();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string_view(argv[1]) == "lesson-form") {
        std::cout << LessonForm() << "\n";
        return std::cout ? 0 : 1;
    }
    if (argc != 4 || std::string_view(argv[1]) != "manifest") {
        std::fprintf(stderr,
                     "usage: quillfen1-handout manifest TEMPLATE PARAMETERS\n"
                     "       quillfen1-handout lesson-form\n");
        return 2;
    }
    std::ifstream file(argv[2], std::ios::binary);
    std::ostringstream manifestTemplate;
    manifestTemplate << file.rdbuf();
    if (!file) {
        std::fprintf(stderr, "quillfen1-handout: cannot read %s\n", argv[2]);
        return 1;
    }
    const auto handout = quillfen::HandoutOf(ValuesOf(argv[3]));
    if (!handout) {
        std::fprintf(stderr, "quillfen1-handout: %s is no lesson\n", argv[3]);
        return 1;
    }
    std::cout << quillfen::FilledManifest(manifestTemplate.str(), *handout);
    return std::cout ? 0 : 1;
}
