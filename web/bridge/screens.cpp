// The screens as the page shows them and the student's actions on them:
// the calls of `bridge`, `readState`, `layoutOf` and `useCatalogue` in the
// page's bridge.js.
#include <emscripten/emscripten.h>

#include <cstdint>
#include <cstdio>
#include <string_view>
#include <utility>
#include <vector>

#include "i18n/language.h"
#include "page_program.h"
#include "program/screen_layouts.h"
#include "shell/app_info.h"

namespace quillfen::web {
namespace {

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
    WriteRequests(json, TheHost());
    json.Close('}');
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
    StartAnew();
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

}  // extern "C"
