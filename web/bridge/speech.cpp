// Reading aloud: the calls of `speechBridge` in the page's bridge.js.
#include <emscripten/emscripten.h>

#include <string>
#include <utility>

#include "page_program.h"
#include "settings/settings_table.h"

using namespace quillfen;
using namespace quillfen::web;

extern "C" {

// The read-aloud key.
EMSCRIPTEN_KEEPALIVE int qf_read_aloud_key() {
    Window().KeyReadAloud();
    return 1;
}
// The browser has no voice for the student's language, or no speech.
EMSCRIPTEN_KEEPALIVE int qf_read_aloud_no_voice() {
    Window().Speech().NoVoice();
    return 1;
}
// Reading aloud as the address asks for it (readaloud=1, rate=slow), each
// value checked by the settings table; before the program's first state.
// The values not taken, each "name=value: why" in the student's language.
EMSCRIPTEN_KEEPALIVE const char* qf_read_aloud_start(const char* readaloud, const char* rate) {
    Json json;
    json.Open('[');
    bool on = false;
    bool slow = false;
    bool first = true;
    for (const auto& [name, value] :
         {std::pair<const char*, const char*>{"readaloud", readaloud}, {"rate", rate}}) {
        if (!*value) continue;
        const SettingRow& row = *SettingNamed(name);
        const auto accepted = AcceptedValue(row, value);
        if (!accepted) {
            if (!first) json.Raw(",");
            first = false;
            json.String(std::string(name) + "=" + value + ": " + WhatItTakes(row));
            continue;
        }
        if (row.name == "readaloud") on = *accepted == "1";
        if (row.name == "rate") slow = *accepted == "slow";
    }
    json.Close(']');
    Address().readAloud = on;
    Address().slow = slow;
    if (ProgramStarted()) Window().Speech().Start(on, slow);
    return Answer(std::move(json));
}
// The host's requests since the last call alone: what reading aloud asks
// for when the student moves the focus.
EMSCRIPTEN_KEEPALIVE const char* qf_requests() {
    Json json;
    WriteRequests(json, TheHost());
    return Answer(std::move(json));
}

}  // extern "C"
