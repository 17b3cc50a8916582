// The site build's own lesson packages, made by the same writer as the
// teacher's page makes them:
//   node quillfen1-handout.js manifest TEMPLATE PARAMETERS
// writes TEMPLATE's manifest for the lesson of PARAMETERS
// ("type=1&range=10&test=10", values as they stand, not percent-encoded).
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "lesson/handout.h"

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

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4 || std::string_view(argv[1]) != "manifest") {
        std::fprintf(stderr, "usage: quillfen1-handout manifest TEMPLATE PARAMETERS\n");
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
