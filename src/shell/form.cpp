/*
 * Keeps a screen's controls in a list and applies the student's actions to them by name. Click
 * checks that the control can take the action, updates the option group and the focus, and only
 * then calls the screen's OnClick; Enter and Escape go through Click as well. Lookups compare
 * names from the front, so a control whose name is already in the list would not be found.
 */
#include "shell/form.h"

#include <stdexcept>
#include <utility>

namespace quillfen {
namespace {

bool Clickable(ControlKind kind) {
    return kind == ControlKind::Button || kind == ControlKind::Option ||
           kind == ControlKind::LinkLabel;
}

}  // namespace

Form::Form(std::string name, std::string caption)
    : name_(std::move(name)), caption_(std::move(caption)) {}

const MenuItem* FindMenuItem(const std::vector<MenuItem>& items, std::string_view name) {
    for (const MenuItem& item : items) {
        if (item.name == name) return &item;
        // Depth first: an item's drop-down is searched before the next item beside it.
        if (const MenuItem* found = FindMenuItem(item.children, name)) return found;
    }
    return nullptr;
}

std::string CollapseBlanks(std::string_view text) {
    std::string result;
    bool blank = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Only a CR directly before an LF is dropped; a lone one is kept like any other character.
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        if (c == '\n') {
            result += '\n';
            blank = false;
        } else if (c == ' ' || c == '\t') {
            // A blank is only noted here and written when a further character follows on the line,
            // so none is left at a line's start or end: "a \t b \nc" gives "a b\nc".
            blank = !result.empty() && result.back() != '\n';
        } else {
            if (blank) result += ' ';
            blank = false;
            result += c;
        }
    }
    return result;
}

std::string Form::SpokenName(const Control& control) const {
    if (!control.spokenName.empty()) return control.spokenName;
    std::string text = control.text;
    // The & marks the access key on these two kinds only; in other controls it is part of the text
    // and is kept.
    if (control.kind == ControlKind::Button || control.kind == ControlKind::Option)
        std::erase(text, '&');
    text = CollapseBlanks(text);
    if (const Control* caption = Find(control.spokenCaption)) {
        const std::string before = CollapseBlanks(caption->text);
        // A caption "No. Right" and a text "5" give "No. Right 5"; with no text the caption stands
        // alone, without a trailing blank.
        text = text.empty() ? before : before + " " + text;
    }
    return text;
}

void Form::Say(std::string sentence) {
    spoken_ = std::move(sentence);
    // Counted even when the sentence is the same as the last, so that a repeated one is spoken
    // again.
    ++spokenCount_;
}

const Control* Form::Find(std::string_view name) const {
    for (const Control& control : controls_)
        if (control.name == name) return &control;
    return nullptr;
}

const Control& Form::At(std::string_view name) const {
    if (const Control* control = Find(name)) return *control;
    // A missing name is a mistake in the screen's own code, so it throws, while Click and Type
    // answer false.
    throw std::logic_error("screen " + name_ + " has no control " + std::string(name));
}

Control& Form::At(std::string_view name) {
    // Casting const away is allowed because this overload runs only on a form that is not const.
    return const_cast<Control&>(std::as_const(*this).At(name));
}

const std::string& Form::TextOf(std::string_view name) const {
    return At(name).text;
}

bool Form::Checked(std::string_view name) const {
    return At(name).checked;
}

Control& Form::Add(ControlKind kind, std::string name, std::string text, std::string group) {
    Control control;
    control.name = std::move(name);
    control.kind = kind;
    control.text = std::move(text);
    control.group = std::move(group);
    controls_.push_back(std::move(control));
    // The reference points into the vector, so the next Add may leave it dangling: use it before
    // adding another control.
    return controls_.back();
}

bool Form::Click(std::string_view name) {
    const Control* control = Find(name);
    if (!control || !Clickable(control->kind) || !control->visible || !control->enabled)
        return false;
    // The group is settled before OnClick, so a handler reading Checked sees the new choice.
    // Options with an empty group name form one group together.
    if (control->kind == ControlKind::Option) {
        const std::string group = control->group;
        for (Control& other : controls_)
            if (other.kind == ControlKind::Option && other.group == group)
                other.checked = other.name == name;
    }
    // A link label leaves the focus where it was.
    if (control->kind != ControlKind::LinkLabel) focus_ = std::string(name);
    OnClick(name);
    return true;
}

bool Form::Type(std::string_view name, std::string text) {
    const Control* control = Find(name);
    if (!control || control->kind != ControlKind::TextField || !control->visible ||
        !control->enabled)
        return false;
    focus_ = std::string(name);
    // Replaces the whole text and calls no handler.
    At(name).text = std::move(text);
    return true;
}

void Form::SetFocusByUser(std::string_view name) {
    if (Find(name)) focus_ = std::string(name);
}

void Form::SetDefaultButtons(std::string enter, std::string escape) {
    enterButton_ = std::move(enter);
    escapeButton_ = std::move(escape);
}

void Form::KeyEnter() {
    // Since this goes through Click, a hidden or disabled default button ignores the key.
    if (!enterButton_.empty()) Click(enterButton_);
}

void Form::KeyEscape() {
    if (!escapeButton_.empty()) Click(escapeButton_);
}

}  // namespace quillfen
