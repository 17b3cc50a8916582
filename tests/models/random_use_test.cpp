// Long random sessions against the screen models: every click, typed text and
// menu command a student could try, with the program's invariants checked
// after every event. A failure names the seed and the events that led to it.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <deque>
#include <iostream>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/drill.h"
#include "program/program.h"
#include "recording_host.h"
#include "shell/app_info.h"

namespace quillfen {
namespace {

std::string RandomText(std::mt19937& random) {
    static const std::vector<std::string> pieces = {"",
                                                    "0",
                                                    "1",
                                                    "2",
                                                    "5",
                                                    "-",
                                                    "+",
                                                    ".",
                                                    " ",
                                                    "e",
                                                    "E+",
                                                    "e-",
                                                    "x",
                                                    "abc",
                                                    "1e308",
                                                    "9e307",
                                                    "1e-320",
                                                    "-0",
                                                    "7.5",
                                                    "1e400",
                                                    "3.3333333333333",
                                                    "123456789012345678",
                                                    "\t",
                                                    "0.001",
                                                    "1000",
                                                    ",",
                                                    "99999999"};
    std::uniform_int_distribution<size_t> count(0, 4), pick(0, pieces.size() - 1);
    std::string text;
    for (size_t i = count(random); i > 0; --i) text += pieces[pick(random)];
    return text;
}

// A number shown as infinite or not a number, in any of the forms a C++ or
// Qt conversion would write ("inf", "-INF", "nan", "1.#INF").
bool HasNonFinite(const std::string& text) {
    auto lower = [&](size_t i) {
        return static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
    };
    auto letter = [&](size_t i) { return std::isalpha(static_cast<unsigned char>(text[i])) != 0; };
    for (size_t i = 0; i + 3 <= text.size(); ++i) {
        const char a = lower(i), b = lower(i + 1), c = lower(i + 2);
        const bool word = (a == 'i' && b == 'n' && c == 'f') || (a == 'n' && b == 'a' && c == 'n');
        if (word && (i == 0 || !letter(i - 1)) && (i + 3 == text.size() || !letter(i + 3)))
            return true;
    }
    return false;
}

// The states (Do, UnDo, Check, Next Problem enabled) a practice screen may be
// in: waiting for a problem, problem shown, operation done, and on the Type 1
// and Type 2 screens a problem shown after "You must select an Operation".
std::string ButtonStates(const std::string& screen) {
    if (screen == kType1 || screen == kType2) return "0001 1000 1110 1100";
    if (screen == kType3 || screen == kType4) return "0001 1000 1110";
    return {};
}

class Session {
public:
    Session(unsigned seed, const std::string& firstScreen)
        : random_(seed), seed_(seed), firstScreen_(firstScreen) {
        Start();
    }

    void Step() {
        if (!program_->Window().Running()) {
            // The main Exit ended the program: start it again.
            log_ << "(the program starts again)\n";
            Start();
        }
        MainWindow& window = program_->Window();
        const int k = std::uniform_int_distribution<int>(0, 99)(random_);
        Form* active = window.Flow().Active();
        const bool practice = active && active->Find("cmdDo");
        if (!practice && k < 50) {
            // Back to a practice screen: to the front if one is open behind.
            for (const Form* form : window.Flow().Screens()) {
                if (form->Find("cmdDo")) {
                    log_ << "activate " << form->Name() << '\n';
                    window.Activate(form->Name());
                    return Record();
                }
            }
            // A help or information screen in front is left by its Exit, the
            // about box by OK, before the practice screen is opened again.
            const char* leave = window.ShownMenuOwner() ? "mnuExit" : firstScreen_.c_str();
            if (active && active->Name() == kAbout) {
                log_ << "click cmdOK\n";
                window.Click(kAbout, "cmdOK");
            } else {
                log_ << "menu " << leave << '\n';
                window.MenuCommand(leave);
            }
        } else if (!active || k < 4 || (!practice && k < 70)) {
            std::vector<std::string> items;
            // The main Exit, which ends the program, only now and then.
            Collect(window.ShownMenu(), window.ShownMenuOwner() != nullptr || k == 0, items);
            const std::string& item = items[Pick(items.size())];
            log_ << "menu " << item << '\n';
            if (window.MenuCommand(item)) commands_.insert(item);
        } else if (k < 6) {
            const auto screens = window.Flow().Screens();
            const std::string name = screens[Pick(screens.size())]->Name();
            log_ << "activate " << name << '\n';
            window.Activate(name);
        } else if (k < 7) {
            log_ << "close " << active->Name() << '\n';
            window.CloseByControl(active->Name());
        } else if (k < 20) {
            // Mostly the same text in both fields, so operations get through.
            const std::string text = RandomText(random_);
            log_ << "type Text4, Text5 '" << text << "'\n";
            window.Type(active->Name(), "Text4", text);
            window.Type(active->Name(), "Text5", text);
        } else if (k < 30) {
            const std::string field = k < 25 ? "Text4" : "Text5";
            const std::string text = RandomText(random_);
            log_ << "type " << field << " '" << text << "'\n";
            window.Type(active->Name(), field, text);
        } else if (k < 45 && practice) {
            // A student following the flow: draw, operate, check.
            const char* next = active->Find("cmdCheck")->enabled && k < 40 ? "cmdCheck"
                               : active->Find("cmdNextProblem")->enabled   ? "cmdNextProblem"
                                                                           : "cmdDo";
            if (next == std::string("cmdDo")) {
                const std::string option = "Option" + std::to_string(1 + Pick(4));
                log_ << "click " << option << '\n';
                window.Click(active->Name(), option);
            }
            log_ << "click " << next << '\n';
            window.Click(active->Name(), next);
        } else {
            std::vector<std::string> names;
            for (const Control& control : active->Controls())
                // Now and then any control at all, labels and hidden ones too.
                if (k < 52 || control.kind == ControlKind::Button ||
                    control.kind == ControlKind::Option)
                    names.push_back(control.name);
            // The welcome screen has nothing to click.
            if (!names.empty()) {
                const std::string name = names[Pick(names.size())];
                log_ << "click " << name << '\n';
                window.Click(active->Name(), name);
            }
        }
        Record();
    }

    void Record() {
        recent_.push_back(log_.str());
        log_.str("");
        if (recent_.size() > 100) recent_.pop_front();
        for (const auto& event : host_.Events())
            if (event.message.text.find("Answer") != std::string::npos ||
                event.message.text.find("answer") != std::string::npos)
                ++judged_;
        host_.Clear();
        ++events_;
    }

    // Empty when every invariant holds.
    std::string Violation() const {
        const MainWindow& window = program_->Window();
        const DrillState& s = program_->TheDrill().State();
        if (!window.Running() && !window.Flow().Screens().empty())
            return "screens left open after the program ended";
        if (s.TotalCount != s.RightCount + s.WrongCount) return "TotalCount is not Right + Wrong";
        if (s.PercentRight < 0 || s.PercentRight > 100) return "PercentRight out of 0..100";
        // Before the first draw the values are 0; after it they are whole, A
        // within the widest range and B at most a product of two such draws
        // (on the Type 4 screen).
        auto whole = [](double v, double lo, double hi) {
            return v == std::floor(v) && std::fabs(v) >= lo && std::fabs(v) <= hi;
        };
        if (s.ValueA != 0 && (!whole(s.ValueA, 2, 101) || !whole(s.ValueB, 2, 101 * 101)))
            return "a drawn value is out of range";
        if (s.ExpectedAnswer4 != 0 && !whole(s.ExpectedAnswer4, 1, 101 * 101))
            return "a Type 4 answer that is not whole";
        std::vector<std::string> names;
        for (const Form* form : window.Flow().Screens()) {
            for (const std::string& seen : names)
                if (seen == form->Name()) return "two instances of " + seen;
            names.push_back(form->Name());
            for (const Control& control : form->Controls())
                if (HasNonFinite(control.text))
                    return form->Name() + "." + control.name + " shows " + control.text;
            if (const std::string states = ButtonStates(form->Name()); !states.empty()) {
                auto on = [&](const char* n) { return form->Find(n)->enabled ? '1' : '0'; };
                const std::string buttons = {on("cmdDo"), on("cmdUnDo"), on("cmdCheck"),
                                             on("cmdNextProblem")};
                if (states.find(buttons) == std::string::npos)
                    return form->Name() + " buttons in state " + buttons;
            }
        }
        return {};
    }

    // The last events before now; the seed replays the whole session.
    std::string Log() const {
        std::string log;
        for (const std::string& event : recent_) log += event;
        return log;
    }
    int Events() const { return events_; }
    int Judged() const { return judged_; }
    const std::set<std::string>& Commands() const { return commands_; }

private:
    void Start() {
        program_ = std::make_unique<Program>(host_, seed_ + starts_++);
        program_->Window().StartUp();
        program_->Window().MenuCommand(firstScreen_);
    }
    size_t Pick(size_t size) { return std::uniform_int_distribution<size_t>(0, size - 1)(random_); }
    static void Collect(const std::vector<MenuItem>& items, bool withExit,
                        std::vector<std::string>& out) {
        for (const MenuItem& item : items) {
            if (withExit || item.name != "mnuExit") out.push_back(item.name);
            Collect(item.children, withExit, out);
        }
    }

    std::mt19937 random_;
    RecordingHost host_;
    unsigned seed_;
    unsigned starts_ = 0;
    std::unique_ptr<Program> program_;
    std::ostringstream log_;  // the event being played
    std::deque<std::string> recent_;
    std::string firstScreen_;
    int events_ = 0;
    int judged_ = 0;
    std::set<std::string> commands_;  // the menu commands given
};

// Ten seeds from each of the four screens: a million events in all.
constexpr int kEventsPerSeed = 25000;

class RandomUse : public ::testing::TestWithParam<const char*> {};

TEST_P(RandomUse, ThePracticeScreensKeepTheirInvariants) {
    int events = 0;
    int judged = 0;
    std::string lastLog;
    std::set<std::string> commands;
    for (unsigned seed = 1; seed <= 10; ++seed) {
        Session session(seed, GetParam());
        for (int i = 0; i < kEventsPerSeed; ++i) {
            session.Step();
            const std::string violation = session.Violation();
            ASSERT_TRUE(violation.empty()) << "seed " << seed << ", event " << session.Events()
                                           << ": " << violation << "\nthe events before it:\n"
                                           << session.Log();
        }
        events += session.Events();
        lastLog = session.Log();
        judged += session.Judged();
        commands.insert(session.Commands().begin(), session.Commands().end());
    }
    // The sessions got far enough to have answers judged.
    EXPECT_EQ(events, 10 * kEventsPerSeed);
    EXPECT_GT(judged, 500) << GetParam();
    // Every menu command was given, the main Exit included.
    for (const char* command : {"mnuHelp", "mnuGen", "mnuSolution", "mnuType1", "mnuType2",
                                "mnuType3", "mnuType4", "mnuAbout", "mnuExit", "mnuHelp1"})
        EXPECT_TRUE(commands.count(command)) << command << " never given";
    if (judged <= 500) std::cerr << lastLog;
}

// Each session starts on one screen and mostly stays there.
INSTANTIATE_TEST_SUITE_P(FromEachScreen, RandomUse,
                         ::testing::Values("mnuType1", "mnuType2", "mnuType3", "mnuType4"));

}  // namespace
}  // namespace quillfen
