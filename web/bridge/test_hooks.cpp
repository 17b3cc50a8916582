// What only the page's tests ask of the models, built into the test module
// alone: a fresh program whose draws, registry and files a test decides,
// and the state of its drill.
#include <emscripten/emscripten.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>

#include "engine/drill.h"
#include "page_program.h"
#include "settings/system_access.h"

using namespace quillfen;
using namespace quillfen::web;

extern "C" {

EMSCRIPTEN_KEEPALIVE void qf_test_restart() {
    StartForTest();
}
EMSCRIPTEN_KEEPALIVE void qf_test_random(double value) {
    TheProgram().QueueRandom(value);
}
// A string value holds data's bytes as they are; a DWORD value the decimal
// number of data as four bytes, low byte first.
EMSCRIPTEN_KEEPALIVE void qf_test_registry(const char* key, const char* value, int dword,
                                           const char* data, int length) {
    std::string bytes(data, static_cast<size_t>(length));
    if (dword) {
        const auto number = static_cast<std::uint32_t>(std::strtoul(bytes.c_str(), nullptr, 10));
        bytes.clear();
        for (int i = 0; i < 4; ++i) bytes += static_cast<char>((number >> (8 * i)) & 0xFF);
    }
    TheProgram().TestRegistry()->Set(key, value, dword ? Registry::kDword : Registry::kString,
                                     bytes);
}
EMSCRIPTEN_KEEPALIVE void qf_test_file(const char* path) {
    TheProgram().TestFiles()->Add(path);
}
EMSCRIPTEN_KEEPALIVE const char* qf_test_drill() {
    const DrillState& s = TheProgram().TheDrill().State();
    Json json;
    json.Open('{');
    for (const auto& [name, value] : NumericFields(s)) json.Key(name).Number(value);
    json.Key("LeftSign").String(s.LeftSign);
    json.Key("RightSign").String(s.RightSign);
    json.Close('}');
    return Answer(std::move(json));
}

}  // extern "C"
