// The program's models as the browser page sees them: a plain C interface of
// the student's actions, and the state of every open screen, the layout
// tables and the host's requests as JSON texts.
#include <emscripten/emscripten.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/drill.h"
#include "i18n/language.h"
#include "i18n/translate.h"
#include "lesson/lesson_run.h"
#include "program/program.h"
#include "program/screen_layouts.h"
#include "settings/lesson.h"
#include "settings/settings_table.h"
#include "settings/system_access.h"
#include "shell/app_info.h"
#include "shell/host.h"

namespace quillfen::web {
namespace {

// ---------------------------------------------------------------- JSON text

class Json {
public:
    // Values: after a key, or one after another in an array.
    Json& Raw(std::string_view text) {
        out_ += text;
        first_ = false;
        return *this;
    }
    Json& String(std::string_view text) {
        out_ += '"';
        for (char c : text) {
            const auto byte = static_cast<unsigned char>(c);
            if (c == '"' || c == '\\') {
                out_ += '\\';
                out_ += c;
            } else if (byte < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
                out_ += escaped;
            } else {
                out_ += c;
            }
        }
        out_ += '"';
        first_ = false;
        return *this;
    }
    // A double written so that the page reads back the very same value.
    Json& Number(double value) {
        char text[32];
        std::snprintf(text, sizeof text, "%.17g", value);
        return Raw(text);
    }
    Json& Key(std::string_view key) {
        Separate();
        String(key);
        out_ += ':';
        first_ = true;  // the value follows without a comma
        return *this;
    }
    Json& Open(char bracket) {
        Separate();
        out_ += bracket;
        first_ = true;
        return *this;
    }
    Json& Close(char bracket) {
        out_ += bracket;
        first_ = false;
        return *this;
    }
    Json& Bool(bool value) { return Raw(value ? "true" : "false"); }
    const char* Text() const { return out_.c_str(); }

private:
    void Separate() {
        if (!first_) out_ += ',';
        first_ = false;
    }
    std::string out_;
    bool first_ = true;
};

// ---------------------------------------------------------------- the host

// The host's requests are kept, in order, until the page takes them: the
// page shows each message box and waits for its OK before it goes on to the
// next request.
class PageHost final : public Host {
public:
    struct Request {
        const char* kind;
        std::string text;
        std::string title;  // a message box's; the language of a text to speak
        bool slow = false;  // a text to speak at the slower rate
    };

    void ShowMessage(const MessageBox& box) override {
        requests_.push_back({"message", box.text, box.title});
    }
    void Beep() override { requests_.push_back({"beep", {}, {}}); }
    // A browser starts no program; a test page may stand in for one.
    bool StartProgram(const std::string& commandLine) override {
        if (!programsStart_) return false;
        requests_.push_back({"start", commandLine, {}});
        return true;
    }
    // A program given as separate arguments reads as its words joined by blanks.
    bool StartArguments(const std::vector<std::string>& arguments) override {
        return StartProgram(JoinedArguments(arguments));
    }
    void OpenLink(const std::string& target) override { requests_.push_back({"link", target, {}}); }
    // The result of a lesson's test, as JSON in the request's text.
    void ShowResult(const ResultDocument& result) override;
    // The page speaks through the browser's speech, and tells the models
    // (qf_read_aloud_no_voice) when it has no voice for the language.
    bool Speak(const Utterance& utterance) override {
        requests_.push_back({"speak", utterance.text, utterance.language, utterance.slow});
        return true;
    }
    void StopSpeaking() override { requests_.push_back({"stop-speaking", {}, {}}); }
    void ShowNotice(const std::string& text) override { requests_.push_back({"notice", text, {}}); }

    void SetProgramsStart(bool start) { programsStart_ = start; }
    std::vector<Request> Take() { return std::exchange(requests_, {}); }

private:
    std::vector<Request> requests_;
    bool programsStart_ = false;
};

void WriteResult(Json& json, const ResultDocument& result) {
    json.Open('{');
    json.Key("title").String(result.title);
    json.Key("facts").Open('[');
    for (const auto& [caption, value] : result.facts) {
        json.Open('[');
        json.String(caption);
        json.Raw(",");
        json.String(value);
        json.Close(']');
    }
    json.Close(']');
    json.Key("problemsHeading").String(result.problemsHeading);
    json.Key("problems").Open('[');
    for (const ResultDocument::Line& line : result.problems) {
        json.Open('{');
        json.Key("number").String(line.number);
        json.Key("equation").String(line.equation);
        json.Key("answer").String(line.answer);
        json.Key("judgement").String(line.judgement);
        json.Close('}');
    }
    json.Close(']');
    json.Key("nameCaption").String(result.nameCaption);
    json.Close('}');
}

void PageHost::ShowResult(const ResultDocument& result) {
    Json json;
    WriteResult(json, result);
    requests_.push_back({"result", json.Text(), result.title});
}

// The lesson the page's address gives, read before the program starts: its
// values as the page found them, and the lesson to start, once the page has
// decided to (a faulty address asks the student first).
std::vector<NamedValue> addressValues;
std::optional<Lesson> lessonToStart;
// Reading aloud as the address asks for it: on, and at the slower rate.
std::pair<bool, bool> readAloudToStart{false, false};

struct Session {
    PageHost host;
    // Built-in settings, an empty registry and no files: the page reads no file.
    Program program{host, std::random_device{}()};
};

std::unique_ptr<Session> session;
Json reply;

const char* Answer(Json json) {
    reply = std::move(json);
    return reply.Text();
}

Program& TheProgram() {
    if (!session) {
        session = std::make_unique<Session>();
        session->program.Window().StartUp();
        if (lessonToStart) session->program.StartLesson(*lessonToStart);
        session->program.Window().Speech().Start(readAloudToStart.first, readAloudToStart.second);
    }
    return session->program;
}

MainWindow& Window() {
    return TheProgram().Window();
}

const char* KindName(ControlKind kind) {
    switch (kind) {
        case ControlKind::Label: return "label";
        case ControlKind::TextField: return "text";
        case ControlKind::Button: return "button";
        case ControlKind::Option: return "option";
        case ControlKind::Group: return "group";
        case ControlKind::Line: return "line";
        case ControlKind::LinkLabel: return "link";
        case ControlKind::Picture: return "picture";
    }
    return "label";
}

void WriteMenu(Json& json, const std::vector<MenuItem>& items) {
    json.Open('[');
    for (const MenuItem& item : items) {
        json.Open('{');
        json.Key("name").String(item.name);
        json.Key("caption").String(item.caption);
        json.Key("children");
        WriteMenu(json, item.children);
        json.Close('}');
    }
    json.Close(']');
}

void WriteScreen(Json& json, const Form& form) {
    json.Open('{');
    json.Key("name").String(form.Name());
    // Tells a screen opened anew from the one it replaces.
    json.Key("id").Number(static_cast<double>(reinterpret_cast<std::uintptr_t>(&form)));
    json.Key("caption").String(form.Caption());
    json.Key("closable").Bool(form.HasCloseControl());
    json.Key("focus").String(form.Focus());
    // The latest sentence for a screen reader, spoken when the count changes.
    json.Key("spoken").String(form.Spoken());
    json.Key("spokenCount").Number(form.SpokenCount());
    json.Key("controls").Open('[');
    for (const Control& control : form.Controls()) {
        json.Open('{');
        json.Key("name").String(control.name);
        json.Key("kind").String(KindName(control.kind));
        json.Key("text").String(control.text);
        json.Key("visible").Bool(control.visible);
        json.Key("enabled").Bool(control.enabled);
        json.Key("checked").Bool(control.checked);
        json.Key("group").String(control.group);
        json.Key("spokenName").String(form.SpokenName(control));
        json.Close('}');
    }
    json.Close(']');
    json.Close('}');
}

void WriteColour(Json& json, const Rgb& colour) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.r, colour.g, colour.b);
    json.String(text);
}

const char* AlignName(HAlign align) {
    return align == HAlign::Left ? "left" : align == HAlign::Centre ? "center" : "right";
}

const char* VerticalName(VAlign align) {
    return align == VAlign::Top ? "start" : align == VAlign::Centre ? "center" : "end";
}

void WriteControlLayout(Json& json, const ControlLayout& c) {
    json.Open('{');
    json.Key("name").String(c.name);
    json.Key("x").Number(c.geometry.x);
    json.Key("y").Number(c.geometry.y);
    json.Key("width").Number(c.geometry.width);
    json.Key("height").Number(c.geometry.height);
    json.Key("pointSize").Number(c.pointSize);
    json.Key("bold").Bool(c.bold);
    json.Key("italic").Bool(c.italic);
    json.Key("serif").Bool(c.face == Face::Serif);
    json.Key("align").String(AlignName(c.align));
    json.Key("verticalAlign").String(VerticalName(c.verticalAlign));
    if (c.background) WriteColour(json.Key("background"), *c.background);
    if (c.foreground) WriteColour(json.Key("foreground"), *c.foreground);
    json.Key("underline").Bool(c.underline);
    json.Key("fullWidth").Bool(c.fullWidth);
    json.Key("wordWrap").Bool(c.wordWrap);
    json.Key("autoSize").Bool(c.autoSize);
    json.Close('}');
}

}  // namespace
}  // namespace quillfen::web

using namespace quillfen;
using namespace quillfen::web;

extern "C" {

static void WriteRequests(Json& json) {
    json.Open('[');
    for (const PageHost::Request& request : session->host.Take()) {
        json.Open('{');
        json.Key("kind").String(request.kind);
        json.Key("text").String(request.text);
        json.Key("title").String(request.title);
        json.Key("slow").Bool(request.slow);
        json.Close('}');
    }
    json.Close(']');
}

// Everything the page shows, and the host's requests since the last call.
EMSCRIPTEN_KEEPALIVE const char* qf_state() {
    MainWindow& window = Window();
    Json json;
    json.Open('{');
    json.Key("running").Bool(window.Running());
    json.Key("caption").String(window.Caption());
    const Form* owner = window.ShownMenuOwner();
    json.Key("menuOwner").String(owner ? owner->Name() : "");
    json.Key("menu");
    WriteMenu(json, window.ShownMenu());
    const Form* active = window.Flow().Active();
    json.Key("active").String(active ? active->Name() : "");
    json.Key("screens").Open('[');
    for (const Form* form : window.Flow().Screens()) WriteScreen(json, *form);
    json.Close(']');
    json.Key("requests");
    WriteRequests(json);
    json.Close('}');
    return Answer(std::move(json));
}

// The host's requests since the last call alone: what reading aloud asks
// for when the student moves the focus.
EMSCRIPTEN_KEEPALIVE const char* qf_requests() {
    Window();
    Json json;
    WriteRequests(json);
    return Answer(std::move(json));
}

// The layout of a screen, the compact one for a phone held upright when
// compact is not 0, or null for a screen without.
EMSCRIPTEN_KEEPALIVE const char* qf_layout(const char* screen, int compact) {
    Json json;
    const ScreenLayout* layout = compact ? CompactLayoutFor(screen) : LayoutFor(screen);
    if (!layout) return Answer(std::move(json.Raw("null")));
    json.Open('{');
    WriteColour(json.Key("background"), layout->background);
    json.Key("maximised").Bool(layout->maximised);
    if (layout->size) {
        json.Key("width").Number(layout->size->width);
        json.Key("height").Number(layout->size->height);
    }
    json.Key("fixedSize").Bool(layout->fixedSize);
    json.Key("controls").Open('[');
    for (const ControlLayout& control : layout->controls) WriteControlLayout(json, control);
    json.Close(']');
    json.Close('}');
    return Answer(std::move(json));
}

// The catalogue of the student's language, as the page fetched it: the
// screens are built anew in that language, numbers with its decimal
// separator. 0 when the bytes are no catalogue of a shipped language.
EMSCRIPTEN_KEEPALIVE int qf_language(const char* language, const char* bytes, int length) {
    if (!UseLanguageCatalogue(language, std::string_view(bytes, static_cast<size_t>(length))))
        return 0;
    session.reset();
    return 1;
}

// The student's actions; each gives 0 when the student could not have done it.
EMSCRIPTEN_KEEPALIVE int qf_menu(const char* name) {
    return Window().MenuCommand(name);
}
EMSCRIPTEN_KEEPALIVE int qf_click(const char* screen, const char* control) {
    return Window().Click(screen, control);
}
EMSCRIPTEN_KEEPALIVE int qf_type(const char* screen, const char* control, const char* text) {
    return Window().Type(screen, control, text);
}
EMSCRIPTEN_KEEPALIVE int qf_key(int enter) {
    return enter ? Window().KeyEnter() : Window().KeyEscape();
}
EMSCRIPTEN_KEEPALIVE int qf_close(const char* screen) {
    if (std::string_view(screen) == kMainWindow) {
        Window().Close();
        return 1;
    }
    return Window().CloseByControl(screen);
}
EMSCRIPTEN_KEEPALIVE int qf_activate(const char* screen) {
    return Window().Activate(screen);
}
EMSCRIPTEN_KEEPALIVE void qf_focus(const char* screen, const char* control) {
    Window().NoteFocus(screen, control);
}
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
    readAloudToStart = {on, slow};
    if (session) session->program.Window().Speech().Start(on, slow);
    return Answer(std::move(json));
}

// A lesson in the page's address: each parameter is handed over as the page
// read it (names other than a lesson's are passed over), then read as one.
EMSCRIPTEN_KEEPALIVE void qf_lesson_value(const char* name, const char* value) {
    addressValues.push_back({name, value});
}
// The values handed over so far forgotten: the teacher's page reads a lesson
// anew at each change of its form.
EMSCRIPTEN_KEEPALIVE void qf_lesson_clear() {
    addressValues.clear();
}
// What the address gives: {"lesson": {...} or null, "problems": [{"name",
// "value", "why"}]}, the reasons in the student's language. A lesson
// without problems is the one the program starts with.
EMSCRIPTEN_KEEPALIVE const char* qf_lesson_read() {
    const LessonReading reading = ReadLesson(addressValues);
    Json json;
    json.Open('{');
    json.Key("lesson");
    if (reading.lesson) {
        json.Open('{');
        json.Key("type").Number(reading.lesson->type);
        json.Key("range").Number(reading.lesson->rangeMax);
        json.Key("test").Number(reading.lesson->testProblems);
        if (reading.lesson->passMark) json.Key("pass").Number(*reading.lesson->passMark);
        json.Key("lock").Bool(reading.lesson->locked);
        json.Key("query").String(LessonQuery(*reading.lesson));
        json.Key("described").String(DescribeLesson(*reading.lesson));
        // The language, when one was handed over, belongs to the desktop's
        // command line; the address keeps its own lang.
        Lesson withLanguage = *reading.lesson;
        for (const NamedValue& value : addressValues) {
            if (value.name == "lang") withLanguage.language = value.value;
        }
        json.Key("commandLine").String(LessonCommandLine(withLanguage));
        json.Close('}');
    } else {
        json.Raw("null");
    }
    json.Key("problems").Open('[');
    for (const ValueProblem& problem : reading.problems) {
        json.Open('{');
        json.Key("name").String(problem.name);
        json.Key("value").String(problem.value);
        json.Key("why").String(problem.why);
        json.Close('}');
    }
    json.Close(']');
    json.Close('}');
    return Answer(std::move(json));
}
// The program starts anew with the lesson the address gave; 0 when it gave
// none that holds.
EMSCRIPTEN_KEEPALIVE int qf_lesson_start() {
    const LessonReading reading = ReadLesson(addressValues);
    if (!reading.lesson) return 0;
    lessonToStart = reading.lesson;
    lessonToStart->language = LanguageInUse();
    session.reset();
    return 1;
}
// What a learning platform is told now, or null without a lesson: the
// report, and the data model's elements and values for SCORM 1.2 (version
// 12) or 2004, the student having spent sessionSeconds since the launch.
// A platform that launched the page in a mode that records nothing (mode as
// it gave it) is given no values at all.
EMSCRIPTEN_KEEPALIVE const char* qf_lesson_report(int version, double sessionSeconds,
                                                  const char* mode) {
    Json json;
    LessonRun* lesson = TheProgram().LessonInForce();
    if (!lesson) return Answer(std::move(json.Raw("null")));
    const PlatformReport report = lesson->Report(TheProgram().TheDrill().State());
    json.Open('{');
    json.Key("test").Bool(report.test);
    json.Key("ended").Bool(report.ended);
    json.Key("raw").Number(report.raw);
    json.Key("right").Number(report.right);
    json.Key("total").Number(report.total);
    json.Key("testsEnded").Number(lesson->TestsEnded());
    const bool records = PlatformRecords(mode);
    json.Key("records").Bool(records);
    json.Key("values").Open('[');
    const ScormVersion edition = version == 12 ? ScormVersion::Scorm12 : ScormVersion::Scorm2004;
    for (const auto& [element, value] :
         records ? PlatformValues(report, edition, sessionSeconds) : PlatformValueList{}) {
        json.Open('[').String(element).Raw(",").String(value).Close(']');
    }
    json.Close(']');
    json.Close('}');
    return Answer(std::move(json));
}

// For tests of the page only: a fresh program whose draws, registry and files
// a test decides, and whose program starts are handed to the page.
EMSCRIPTEN_KEEPALIVE void qf_test_restart() {
    session = std::make_unique<Session>();
    session->host.SetProgramsStart(true);
    session->program.Window().StartUp();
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
