/*
 * Parses a scenario script and plays it against a Program built on a host that records what the
 * screens ask for. Parse splits the text into lines of tokens and checks each line's words against
 * the command table, so a malformed script is reported before a Program exists. RunText then gives
 * the script a Player, which sends actions to the main window and compares expectations with its
 * screens, menu, drill state and recorded events. Events form a queue that expectations take
 * strictly in order, and one left at the end is a failure. An empty optional means success in
 * these functions, and a filled one carries the text to report.
 */
#include "scenario.h"

#include <charconv>
#include <cstdint>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <stdexcept>
#include <variant>

#include "engine/drill.h"
#include "engine/float_chars.h"
#include "program/program.h"
#include "recording_host.h"
#include "settings/system_access.h"
#include "shell/app_info.h"

namespace quillfen::scenario {
namespace {

// ---------------------------------------------------------------- reading

std::string Quote(const std::string& text) {
    // Uses the same escapes that Tokenize reads, so text shown in a failure report can be copied
    // into a scenario and yields the same string. Escaping line breaks also keeps such a report on
    // one line.
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\r': out += "\\r"; break;
            case '\n': out += "\\n"; break;
            case '\t': out += "\\t"; break;
            case '\0': out += "\\0"; break;
            default: out += c;
        }
    }
    return out + "\"";
}

// Splits one line into words and quoted strings; a # outside quotes starts a
// comment. Returns an error text when a quoted string is not closed.
std::optional<std::string> Tokenize(const std::string& line, std::vector<Token>& words) {
    size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        // A carriage return counts as a blank because getline strips just the line feed, so a file
        // with CRLF line ends leaves one at the end of each line.
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            Token token{"", true};
            ++i;
            bool closed = false;
            while (i < line.size()) {
                const char d = line[i++];
                if (d == '"') {
                    closed = true;
                    break;
                }
                // A backslash that is the last character of the line has nothing to escape and is
                // added as it is. The line then runs out before a closing quote, so it is refused
                // below.
                if (d == '\\' && i < line.size()) {
                    const char e = line[i++];
                    switch (e) {
                        case '"': token.text += '"'; break;
                        case '\\': token.text += '\\'; break;
                        case 'r': token.text += '\r'; break;
                        case 'n': token.text += '\n'; break;
                        case 't': token.text += '\t'; break;
                        case '0': token.text += '\0'; break;
                        // An unlisted escape keeps its backslash, so "C:\Docs" stays as written.
                        // "C:\new" does not: its \n turns into a line feed, and the backslash has
                        // to be doubled there.
                        default: token.text += '\\'; token.text += e;
                    }
                } else {
                    token.text += d;
                }
            }
            if (!closed) return "a quoted string is not closed";
            // Stops two tokens from running together, as in "a"b. A # directly after the closing
            // quote is refused as well, whereas after an unquoted word it ends the word and starts
            // a comment.
            if (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
                return "a quoted string must be followed by a blank";
            words.push_back(std::move(token));
        } else {
            Token token;
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' &&
                   line[i] != '#') {
                if (line[i] == '"') return "a word may not hold a quote";
                token.text += line[i++];
            }
            words.push_back(std::move(token));
        }
    }
    return std::nullopt;
}

// A whole word in decimal form: [+|-]DIGITS[.DIGITS][e[+|-]DIGITS], or with
// the digits after the point only.
std::optional<double> ParseNumber(const std::string& text) {
    std::string_view view = text;
    if (!view.empty() && view.front() == '+') view.remove_prefix(1);
    size_t i = !view.empty() && view.front() == '-' ? 1 : 0;
    // Moves i past a run of digits and tells whether there was at least one. It changes i even
    // where the caller cares just about the answer.
    auto digits = [&] {
        const size_t start = i;
        while (i < view.size() && view[i] >= '0' && view[i] <= '9') ++i;
        return i > start;
    };
    bool mantissa = digits();
    if (i < view.size() && view[i] == '.') {
        ++i;
        // digits() has to stand first. With mantissa first, the || would skip the call for 1.5, i
        // would stay on the 5, and the check for a fully used word would refuse the number.
        // Keeping the earlier result in the || lets digits on either side of the point suffice,
        // while a lone point fails.
        mantissa = digits() || mantissa;
    }
    if (!mantissa) return std::nullopt;
    if (i < view.size() && (view[i] == 'e' || view[i] == 'E')) {
        ++i;
        if (i < view.size() && (view[i] == '+' || view[i] == '-')) ++i;
        if (!digits()) return std::nullopt;
    }
    // Trailing characters make the word invalid, so 12x is refused instead of being read as 12.
    if (i != view.size()) return std::nullopt;
    return float_chars::ReadNumber(view);
}

// from_chars takes no sign or leading blank for an unsigned type and reports overflow, so -1, +1
// and 4294967296 all give nothing. Comparing result.ptr with the end refuses a word such as 12x,
// of which just a part is a number.
std::optional<std::uint32_t> ParseDword(const std::string& text) {
    std::uint32_t value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc{} || result.ptr != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

// What a command's arguments must look like.
enum class Arg { Word, Quoted, YesNo, Number, NumberOrQuoted, Key, RegistryType };

// The shape of one command's arguments, not counting the command word. With repeatLast the last
// entry of args stands for all further arguments, so args must not be empty then.
struct Signature {
    std::vector<Arg> args;
    bool repeatLast = false;  // the last kind repeats (rnd, expect-menu)
    bool allowNone = false;   // with repeatLast: zero repetitions allowed
};

// The table CheckLine tests every line against. A new command needs an entry here and a branch in
// the Player: names that begin with "expect" go to Expectation, the rest to Action. An expect
// command without its own branch would fall through to the control checks at the end of
// Expectation and be compared with the checked flag.
const std::map<std::string, Signature, std::less<>>& Commands() {
    static const std::map<std::string, Signature, std::less<>> commands = {
        {"menu", {{Arg::Word}}},
        {"click", {{Arg::Word}}},
        {"type", {{Arg::Word, Arg::Quoted}}},
        {"key", {{Arg::Key}}},
        {"close", {{Arg::Word}}},
        {"activate", {{Arg::Word}}},
        {"rnd", {{Arg::Number}, true}},
        {"registry", {{Arg::Quoted, Arg::Quoted, Arg::RegistryType, Arg::Quoted}}},
        {"file", {{Arg::Quoted}}},
        {"expect", {{Arg::Word, Arg::Quoted}}},
        {"expect-caption", {{Arg::Word, Arg::Quoted}}},
        {"expect-enabled", {{Arg::Word, Arg::YesNo}}},
        {"expect-visible", {{Arg::Word, Arg::YesNo}}},
        {"expect-checked", {{Arg::Word, Arg::YesNo}}},
        {"expect-focus", {{Arg::Word}}},
        {"expect-state", {{Arg::Word, Arg::NumberOrQuoted}}},
        {"expect-open", {{Arg::Word, Arg::YesNo}}},
        {"expect-active", {{Arg::Word}}},
        {"expect-menu", {{Arg::Quoted}, true, true}},
        {"expect-message", {{Arg::Quoted}}},
        {"expect-beep", {{}}},
        {"expect-started", {{Arg::Quoted}}},
        {"expect-opened", {{Arg::Quoted}}},
        {"expect-no-event", {{}}},
    };
    return commands;
}

// Whether a token was quoted matters as much as its text: "yes" in quotes is no YesNo, and "5" in
// quotes is no Number. The Player relies on these checks and reads numbers and yes/no words
// without testing them again.
std::optional<std::string> CheckArg(Arg kind, const Token& token) {
    switch (kind) {
        case Arg::Word:
            if (token.quoted) return "a name is expected, not a quoted string";
            return std::nullopt;
        case Arg::Quoted:
            if (!token.quoted) return "a quoted string is expected, not " + token.text;
            return std::nullopt;
        case Arg::YesNo:
            if (token.quoted || (token.text != "yes" && token.text != "no"))
                return "yes or no is expected, not " + token.text;
            return std::nullopt;
        case Arg::Number:
            if (token.quoted || !ParseNumber(token.text))
                return "a number is expected, not " + token.text;
            return std::nullopt;
        case Arg::NumberOrQuoted:
            if (!token.quoted && !ParseNumber(token.text))
                return "a number or a quoted string is expected, not " + token.text;
            return std::nullopt;
        case Arg::Key:
            if (token.quoted || (token.text != "Enter" && token.text != "Escape"))
                return "Enter or Escape is expected, not " + token.text;
            return std::nullopt;
        case Arg::RegistryType:
            if (token.quoted || (token.text != "sz" && token.text != "dword"))
                return "sz or dword is expected, not " + token.text;
            return std::nullopt;
    }
    return std::nullopt;
}

// Needs at least one word, which Parse ensures by skipping blank and comment lines. What passes
// here may be indexed and dereferenced by the Player without further tests, so a looser rule here
// calls for new checks there.
std::optional<std::string> CheckLine(const Line& line) {
    const std::string& command = line.words.front().text;
    const auto found = Commands().find(command);
    if (line.words.front().quoted || found == Commands().end()) return "unknown command " + command;
    const Signature& signature = found->second;
    const size_t given = line.words.size() - 1;
    const size_t fixed = signature.args.size();
    // For rnd, fixed is 1 and none may not be given, so at least one number is needed. For
    // expect-menu the minimum drops to fixed - 1 = 0, and the bare command then expects a menu
    // without items.
    const bool countFits =
        signature.repeatLast ? given >= (signature.allowNone ? fixed - 1 : fixed) : given == fixed;
    if (!countFits) return command + " takes " + std::to_string(fixed) + " argument(s)";
    for (size_t i = 0; i < given; ++i) {
        // Arguments past the last kind reuse it: rnd 0.1 0.2 0.3 has fixed = 1, so i = 0, 1 and 2
        // all pick args[0]. A command without arguments never gets here, since given is 0, and so
        // fixed - 1 is not computed for it.
        const Arg kind = signature.args[std::min(i, fixed - 1)];
        if (auto error = CheckArg(kind, line.words[i + 1])) return command + ": " + *error;
    }
    if (command == "rnd") {
        for (size_t i = 1; i < line.words.size(); ++i) {
            const double value = *ParseNumber(line.words[i].text);
            if (!(value >= 0 && value < 1))
                return "rnd takes numbers in [0, 1), not " + line.words[i].text;
        }
    }
    // The table can only ask for a quoted string as data, because its form depends on the type
    // word before it. Action dereferences ParseDword's result on the strength of this check.
    if (command == "registry" && line.words[3].text == "dword" && !ParseDword(line.words[4].text))
        return "a dword's data is a decimal number from 0 to 4294967295";
    return std::nullopt;
}

// ---------------------------------------------------------------- playing

class Player {
public:
    // StartUp runs before the first line is played. An event raised by it therefore heads the
    // queue and must be expected first, and registry or file lines take effect only after it. The
    // random value differs from run to run, so a scenario that depends on drawn numbers should
    // queue them with rnd.
    Player() : program_(host_, std::random_device{}()) { program_.Window().StartUp(); }

    // Plays one line; the failure text when it does not hold.
    std::optional<std::string> Play(const Line& line);
    // What is left over when the file ends.
    std::optional<std::string> Finish() const;

private:
    // Borrowed pointers to a screen and one of its controls, owned by the program. They are looked
    // up afresh for each line and not kept between lines, as an action may change which screens
    // are open.
    struct Target {
        Form* form = nullptr;
        const Control* control = nullptr;
    };
    std::variant<Target, std::string> Resolve(const std::string& name) const;
    std::optional<std::string> ExpectEvent(RecordingHost::Kind kind, const std::string& text);
    std::optional<std::string> Action(const std::string& command, const std::vector<Token>& w);
    std::optional<std::string> Expectation(const std::string& command, const std::vector<Token>& w);
    std::optional<std::string> ExpectState(const std::string& field, const Token& value) const;
    bool Ended() const { return !program_.Window().Running(); }
    MainWindow& Window() { return program_.Window(); }

    // Must stay declared before program_: members are built in this order and destroyed in
    // reverse, so the host exists for as long as the program that was given it.
    RecordingHost host_;
    Program program_;
    // Index of the first recorded event that no expectation has taken yet. It only grows, and it
    // fits the host's list as long as that list is not cleared while a script plays.
    size_t taken_ = 0;
};

std::string Describe(const RecordingHost::Event& event) {
    switch (event.kind) {
        case RecordingHost::Kind::Message: return "message " + Quote(event.message.text);
        case RecordingHost::Kind::Beep: return "a beep";
        case RecordingHost::Kind::Started: return "program start " + Quote(event.text);
        case RecordingHost::Kind::Opened: return "link opened " + Quote(event.text);
    }
    return "an event";
}

std::string YesNo(bool value) {
    return value ? "yes" : "no";
}

std::variant<Player::Target, std::string> Player::Resolve(const std::string& name) const {
    const auto& flow = program_.Window().Flow();
    Form* form = nullptr;
    std::string controlName = name;
    // The split is at the first dot: a.b means control b on screen a, and a.b.c means control b.c
    // on screen a. A name without a dot is looked up on the active screen, so its meaning changes
    // as screens open and close.
    if (const auto dot = name.find('.'); dot != std::string::npos) {
        const std::string screen = name.substr(0, dot);
        controlName = name.substr(dot + 1);
        form = flow.Find(screen);
        if (!form) return "no open screen " + screen;
    } else {
        form = flow.Active();
        if (!form) return "no screen is open to have a control " + name;
    }
    const Control* control = form->Find(controlName);
    if (!control) return "screen " + form->Name() + " has no control " + controlName;
    return Target{form, control};
}

std::optional<std::string> Player::Play(const Line& line) {
    const std::string& command = line.words.front().text;
    if (command.rfind("expect", 0) == 0) return Expectation(command, line.words);
    // Expectations have been sent off above, so they still work once the program has ended, for
    // instance to check that the main window is closed. The three commands let through here touch
    // the random queue, the test registry and the test files, not the window.
    if (Ended() && command != "rnd" && command != "registry" && command != "file")
        return command + ": expected a running program, found it ended";
    return Action(command, line.words);
}

std::optional<std::string> Player::Action(const std::string& command, const std::vector<Token>& w) {
    if (command == "menu") {
        if (!Window().MenuCommand(w[1].text))
            return "expected menu command " + w[1].text + " on the menu bar, found it missing";
        return std::nullopt;
    }
    if (command == "click" || command == "type") {
        auto resolved = Resolve(w[1].text);
        if (auto* error = std::get_if<std::string>(&resolved)) return *error;
        const Target target = std::get<Target>(resolved);
        const Control& control = *target.control;
        if (command == "click") {
            // Kind, visibility and enabled state are tested before the window is called, so a
            // scenario fails with a clear reason when it tries something a user could not do on
            // that screen.
            if (control.kind != ControlKind::Button && control.kind != ControlKind::Option &&
                control.kind != ControlKind::LinkLabel)
                return "expected " + w[1].text +
                       " to be clickable, found a control of another kind";
            if (!control.visible) return "expected " + w[1].text + " visible, found it hidden";
            if (!control.enabled) return "expected " + w[1].text + " enabled, found it disabled";
            Window().Click(target.form->Name(), control.name);
        } else {
            if (control.kind != ControlKind::TextField)
                return "expected " + w[1].text + " to be a text field, found another kind";
            if (!control.visible) return "expected " + w[1].text + " visible, found it hidden";
            if (!control.enabled) return "expected " + w[1].text + " enabled, found it disabled";
            Window().Type(target.form->Name(), control.name, w[2].text);
        }
        return std::nullopt;
    }
    if (command == "key") {
        if (w[1].text == "Enter")
            Window().KeyEnter();
        else
            Window().KeyEscape();
        return std::nullopt;
    }
    if (command == "close") {
        // The main window is not looked up among the flow's screens, so its name is handled first.
        // For other screens, Find comes before CloseByControl to tell a screen that is not open
        // from one without a close control.
        if (w[1].text == kMainWindow) {
            Window().Close();
            return std::nullopt;
        }
        if (!Window().Flow().Find(w[1].text)) return "no open screen " + w[1].text;
        if (!Window().CloseByControl(w[1].text))
            return "expected a close control on " + w[1].text + ", found none";
        return std::nullopt;
    }
    if (command == "activate") {
        if (!Window().Activate(w[1].text)) return "no open child screen " + w[1].text;
        return std::nullopt;
    }
    if (command == "rnd") {
        for (size_t i = 1; i < w.size(); ++i) program_.QueueRandom(*ParseNumber(w[i].text));
        return std::nullopt;
    }
    if (command == "registry") {
        if (w[3].text == "sz") {
            program_.TestRegistry()->Set(w[1].text, w[2].text, Registry::kString, w[4].text);
        } else {
            // Four bytes, low byte first.
            const std::uint32_t value = *ParseDword(w[4].text);
            std::string bytes;
            // For 258 (0x0102) the shifts give the bytes 2, 1, 0, 0. Adding them one char at a
            // time keeps the zero bytes, so the data is four bytes long whatever the value.
            for (int i = 0; i < 4; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
            program_.TestRegistry()->Set(w[1].text, w[2].text, Registry::kDword, bytes);
        }
        return std::nullopt;
    }
    if (command == "file") {
        program_.TestFiles()->Add(w[1].text);
        return std::nullopt;
    }
    return "unknown command " + command;
}

// Looks at the next untaken event alone and does not search further, so a scenario must list
// events in the order they occurred. Meant for messages, starts and links: beeps carry no text and
// are compared in Expectation.
std::optional<std::string> Player::ExpectEvent(RecordingHost::Kind kind, const std::string& text) {
    const auto& events = host_.Events();
    const char* wanted = kind == RecordingHost::Kind::Message   ? "message "
                         : kind == RecordingHost::Kind::Started ? "program start "
                                                                : "link opened ";
    if (taken_ >= events.size())
        return std::string("expected ") + wanted + Quote(text) + ", found no event";
    const RecordingHost::Event& event = events[taken_];
    // A recorded message keeps its text in the box and leaves event.text empty; the other kinds do
    // the reverse. A start made from separate arguments is compared by its joined text.
    const std::string actual = event.kind == kind && kind == RecordingHost::Kind::Message
                                   ? event.message.text
                                   : event.text;
    if (event.kind != kind || actual != text)
        return std::string("expected ") + wanted + Quote(text) + ", found " + Describe(event);
    // A message must also carry the application's title, a single OK button and no icon. The
    // scenario line cannot state these, so a box that differs fails even when its text matches.
    if (kind == RecordingHost::Kind::Message) {
        const MessageBox& box = event.message;
        if (box.title != kAppTitle)
            return "expected a message titled " + Quote(kAppTitle) + ", found " + Quote(box.title);
        if (!box.okButtonOnly || box.icon)
            return "expected a message with one OK button and no icon, found another kind";
    }
    ++taken_;
    return std::nullopt;
}

std::optional<std::string> Player::Expectation(const std::string& command,
                                               const std::vector<Token>& w) {
    const auto& flow = program_.Window().Flow();
    // The commands that name no control come first and each returns. Whatever passes them all has
    // a control name as its first argument, which is resolved further down.
    if (command == "expect-message" || command == "expect-started" || command == "expect-opened") {
        const auto kind = command == "expect-message"   ? RecordingHost::Kind::Message
                          : command == "expect-started" ? RecordingHost::Kind::Started
                                                        : RecordingHost::Kind::Opened;
        return ExpectEvent(kind, w[1].text);
    }
    if (command == "expect-beep") {
        const auto& events = host_.Events();
        if (taken_ >= events.size()) return "expected a beep, found no event";
        if (events[taken_].kind != RecordingHost::Kind::Beep)
            return "expected a beep, found " + Describe(events[taken_]);
        ++taken_;
        return std::nullopt;
    }
    if (command == "expect-no-event") {
        if (taken_ < host_.Events().size())
            return "expected no event, found " + Describe(host_.Events()[taken_]);
        return std::nullopt;
    }
    if (command == "expect-open") {
        // The main window counts as open while the program runs; any other name is open when the
        // flow can find it.
        const bool open = w[1].text == kMainWindow ? !Ended() : flow.Find(w[1].text) != nullptr;
        if (open != (w[2].text == "yes"))
            return "expected " + w[1].text + " open " + w[2].text + ", found " + YesNo(open);
        return std::nullopt;
    }
    if (command == "expect-active") {
        const Form* active = flow.Active();
        // With no active screen the word none is compared, so "expect-active none" checks that
        // nothing is active.
        const std::string found = active ? active->Name() : "none";
        if (found != w[1].text) return "expected active " + w[1].text + ", found " + found;
        return std::nullopt;
    }
    if (command == "expect-menu") {
        std::string expected, found;
        // Both sides are joined from quoted captions, so one item "a b" cannot pass for the two
        // items "a" "b". Order and number of items count too.
        for (size_t i = 1; i < w.size(); ++i) expected += (i > 1 ? " " : "") + Quote(w[i].text);
        bool first = true;
        for (const MenuItem& item : program_.Window().ShownMenu()) {
            found += (first ? "" : " ") + Quote(item.caption);
            first = false;
        }
        // An expected list is either empty or starts with a quote, so this text equals none of
        // them. After the program has ended even a bare expect-menu fails, instead of matching an
        // empty menu.
        if (Ended()) found = "no menu bar (the program has ended)";
        if (expected != found) return "expected menu " + expected + ", found " + found;
        return std::nullopt;
    }
    if (command == "expect-caption") {
        std::string caption;
        if (w[1].text == kMainWindow) {
            if (Ended()) return "no open screen " + w[1].text;
            caption = program_.Window().Caption();
        } else {
            const Form* form = flow.Find(w[1].text);
            if (!form) return "no open screen " + w[1].text;
            caption = form->Caption();
        }
        if (caption != w[2].text)
            return "expected caption " + Quote(w[2].text) + ", found " + Quote(caption);
        return std::nullopt;
    }
    if (command == "expect-state") return ExpectState(w[1].text, w[2]);

    auto resolved = Resolve(w[1].text);
    if (auto* error = std::get_if<std::string>(&resolved)) return *error;
    const Target target = std::get<Target>(resolved);
    const Control& control = *target.control;
    const std::string& name = w[1].text;
    if (command == "expect") {
        if (control.text != w[2].text)
            return "expected " + name + " " + Quote(w[2].text) + ", found " + Quote(control.text);
        return std::nullopt;
    }
    if (command == "expect-focus") {
        if (target.form->Focus() != control.name)
            return "expected the focus on " + name + ", found it on " +
                   (target.form->Focus().empty() ? "nothing" : target.form->Focus());
        return std::nullopt;
    }
    // The three commands left differ just in the flag they read. Cutting the prefix off the
    // command gives the word for the report, so expect-enabled yields "enabled".
    const bool actual = command == "expect-enabled"   ? control.enabled
                        : command == "expect-visible" ? control.visible
                                                      : control.checked;
    const std::string what = command.substr(std::string("expect-").size());
    // Comes before the comparison, since otherwise "expect-checked x no" could pass on a control
    // that is no option button and tell nothing.
    if (command == "expect-checked" && control.kind != ControlKind::Option)
        return "expected " + name + " to be an option button, found another kind";
    if (actual != (w[2].text == "yes"))
        return "expected " + name + " " + what + " " + w[2].text + ", found " + YesNo(actual);
    return std::nullopt;
}

std::optional<std::string> Player::ExpectState(const std::string& field, const Token& value) const {
    const DrillState& s = program_.TheDrill().State();
    std::map<std::string, double> numbers;
    for (const auto& [name, number] : NumericFields(s)) numbers[name] = number;
    const std::map<std::string, std::string> texts = {{"LeftSign", s.LeftSign},
                                                      {"RightSign", s.RightSign}};
    if (const auto number = numbers.find(field); number != numbers.end()) {
        std::ostringstream found;
        // Seventeen significant digits are enough to tell any two doubles apart, so a mismatch
        // never shows two equal-looking numbers. The price is that 0.1 appears as
        // 0.10000000000000001.
        found.precision(17);
        found << number->second;
        if (value.quoted)
            return "expected " + field + " " + Quote(value.text) + ", found " + found.str();
        // The comparison is exact, with no tolerance, so the script must give a number that reads
        // as the same double. The dereference holds because CheckLine lets an unquoted value
        // through only if it parses.
        if (number->second != *ParseNumber(value.text))
            return "expected " + field + " " + value.text + ", found " + found.str();
        return std::nullopt;
    }
    if (const auto text = texts.find(field); text != texts.end()) {
        // The two sign fields hold text and need a quoted value. An unquoted 5 fails even if the
        // field holds the character 5.
        if (!value.quoted || text->second != value.text)
            return "expected " + field + " " + (value.quoted ? Quote(value.text) : value.text) +
                   ", found " + Quote(text->second);
        return std::nullopt;
    }
    return "the drill state has no field " + field;
}

std::optional<std::string> Player::Finish() const {
    // Keeps a scenario from passing when the program showed a message, beeped, or started or
    // opened something that no line asked about. Only the first such event is named.
    if (taken_ < host_.Events().size())
        return "expected every event taken by the end, found " + Describe(host_.Events()[taken_]) +
               " left over";
    return std::nullopt;
}

}  // namespace

// Stops at the first bad line. The script then holds the lines before it and lastLine is not set,
// so callers must look at error before using the rest.
Script Parse(const std::string& fileName, const std::string& content) {
    Script script;
    std::istringstream in(content);
    std::string text;
    int number = 0;
    while (std::getline(in, text)) {
        ++number;
        Line line;
        line.number = number;
        if (auto error = Tokenize(text, line.words)) {
            script.error = fileName + ":" + std::to_string(number) + ": " + *error;
            return script;
        }
        // Blank and comment lines are dropped after being counted, so reported numbers match the
        // file as seen in an editor.
        if (line.words.empty()) continue;
        if (auto error = CheckLine(line)) {
            script.error = fileName + ":" + std::to_string(number) + ": " + *error;
            return script;
        }
        script.lines.push_back(std::move(line));
    }
    script.lastLine = number;
    return script;
}

Outcome RunText(const std::string& fileName, const std::string& content) {
    const Script script = Parse(fileName, content);
    if (!script.error.empty()) return {Outcome::Status::Unreadable, script.error};
    // Each script gets its own Player, so open screens, queued numbers and recorded events do not
    // carry over from one file to the next.
    Player player;
    for (const Line& line : script.lines) {
        std::optional<std::string> failure;
        // An exception from the program becomes a failure of the line that caused it, and main can
        // go on with the next file. Playing ends at the first failure, as later lines would start
        // from a state the script did not intend.
        try {
            failure = player.Play(line);
        } catch (const std::exception& error) {
            failure = std::string("the program failed: ") + error.what();
        }
        if (failure)
            return {Outcome::Status::Failed,
                    fileName + ":" + std::to_string(line.number) + ": " + *failure};
    }
    // A leftover event belongs to no particular line, so it is reported at the last line of the
    // file.
    if (auto failure = player.Finish())
        return {Outcome::Status::Failed,
                fileName + ":" + std::to_string(script.lastLine) + ": " + *failure};
    return {};
}

Outcome RunFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {Outcome::Status::Unreadable, path + ":0: cannot be read"};
    std::ostringstream content;
    // An empty file inserts nothing, which sets the failbit on content, but str() still gives an
    // empty text. Such a script has no lines to play, yet the program is started and must have
    // raised no events.
    content << in.rdbuf();
    return RunText(path, content.str());
}

}  // namespace quillfen::scenario
