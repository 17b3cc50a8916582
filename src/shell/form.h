#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillfen {

enum class ControlKind { Label, TextField, Button, Option, Group, Line, LinkLabel, Picture };

struct Control {
    std::string name;
    ControlKind kind = ControlKind::Label;
    std::string text;
    bool visible = true;
    bool enabled = true;
    bool checked = false;
    // The option group an option button belongs to: selecting one option of a
    // group deselects the others.
    std::string group;
    // What a screen reader calls the control when its text does not say what
    // it is for: a name of its own, or the control whose text goes before its
    // own ("No. Right" before the count).
    std::string spokenName;
    std::string spokenCaption;
};

// The text with line ends made LF, blanks and tabs within a line run together
// to one and none at either end of a line.
std::string CollapseBlanks(std::string_view text);

struct MenuItem {
    std::string name;
    std::string caption;
    std::vector<MenuItem> children;  // a drop-down when not empty
};

// The item of that name anywhere in a menu, drop-downs included.
const MenuItem* FindMenuItem(const std::vector<MenuItem>& items, std::string_view name);

// A screen as a named set of controls with its event handlers, free of any
// windowing toolkit.
class Form {
public:
    Form(std::string name, std::string caption);
    virtual ~Form() = default;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const std::string& Name() const { return name_; }
    const std::string& Caption() const { return caption_; }
    const std::vector<Control>& Controls() const { return controls_; }
    const std::vector<MenuItem>& Menu() const { return menu_; }
    bool HasMenu() const { return !menu_.empty(); }
    bool HasCloseControl() const { return closeControl_; }
    const std::string& Focus() const { return focus_; }

    const Control* Find(std::string_view name) const;

    // The name a screen reader gives the control: its own spoken name, or its
    // text without the access-key marker and blanks collapsed, after the text
    // of its caption.
    std::string SpokenName(const Control& control) const;
    // The latest sentence for a screen reader to speak, and how many were
    // given so far: a toolkit speaks it when the count changes.
    const std::string& Spoken() const { return spoken_; }
    unsigned SpokenCount() const { return spokenCount_; }

    // What the student does. Each returns false when the control cannot take
    // the action (unknown, hidden, disabled or of the wrong kind).
    bool Click(std::string_view name);
    bool Type(std::string_view name, std::string text);
    void SetFocusByUser(std::string_view name);
    virtual void MenuCommand(std::string_view name) { (void)name; }
    // Enter and Escape press the default and the cancel button, if any.
    void KeyEnter();
    void KeyEscape();

    // Runs once when the screen is opened.
    virtual void Load() {}

protected:
    Control& Add(ControlKind kind, std::string name, std::string text, std::string group = {});
    Control& At(std::string_view name);
    const Control& At(std::string_view name) const;

    void SetText(std::string_view name, std::string text) { At(name).text = std::move(text); }
    const std::string& TextOf(std::string_view name) const;
    void SetVisible(std::string_view name, bool visible) { At(name).visible = visible; }
    void SetEnabled(std::string_view name, bool enabled) { At(name).enabled = enabled; }
    void SetChecked(std::string_view name, bool checked) { At(name).checked = checked; }
    bool Checked(std::string_view name) const;
    void SetFocus(std::string name) { focus_ = std::move(name); }
    void SetCaption(std::string caption) { caption_ = std::move(caption); }
    void SetMenu(std::vector<MenuItem> menu) { menu_ = std::move(menu); }
    void SetCloseControl(bool present) { closeControl_ = present; }
    void SetDefaultButtons(std::string enter, std::string escape);
    void Say(std::string sentence);

    // Handlers of the screen; an option button is already selected when its
    // handler runs.
    virtual void OnClick(std::string_view name) { (void)name; }

private:
    std::string name_;
    std::string caption_;
    std::vector<Control> controls_;
    std::vector<MenuItem> menu_;
    std::string focus_;
    std::string enterButton_;
    std::string escapeButton_;
    bool closeControl_ = true;
    std::string spoken_;
    unsigned spokenCount_ = 0;
};

}  // namespace quillfen
