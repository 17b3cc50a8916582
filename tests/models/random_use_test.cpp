// Long random sessions against the screen models: every click, typed text and
// menu command a student could try, with the program's invariants checked
// after every event. A failure names the seed and the events that led to it.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/drill.h"
#include "program/program.h"
#include "shell/app_info.h"
#include "shell/recording_host.h"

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

bool HasNonFinite(const std::string& text) {
    for (const char* bad : {"inf", "nan", "INF", "NAN", "Inf", "NaN"})
        if (text.find(bad) != std::string::npos) return true;
    return false;
}

class Session {
public:
    explicit Session(unsigned seed) : random_(seed), program_(host_, seed) {
        program_.Window().StartUp();
    }

    void Step() {
        MainWindow& window = program_.Window();
        std::uniform_int_distribution<int> kind(0, 99);
        const int k = kind(random_);
        Form* active = window.Flow().Active();
        if (k < 10) {
            std::vector<std::string> items;
            Collect(window.ShownMenu(), items);
            const std::string& item = items[Pick(items.size())];
            log_ << "menu " << item << '\n';
            window.MenuCommand(item);
        } else if (k < 15 && active) {
            log_ << "activate/close " << active->Name() << '\n';
            if (k < 12) {
                const auto screens = window.Flow().Screens();
                window.Activate(screens[Pick(screens.size())]->Name());
            } else {
                window.CloseByControl(active->Name());
            }
        } else if (k < 40 && active) {
            const std::string field = k < 32 ? "Text4" : "Text5";
            // Mostly the same text in both fields, so operations get through.
            const std::string text = k < 30 ? last_ : RandomText(random_);
            if (k % 3 == 0) last_ = RandomText(random_);
            log_ << "type " << field << " '" << text << "'\n";
            window.Type(active->Name(), field, text);
        } else if (active) {
            const auto& controls = active->Controls();
            const std::string name = controls[Pick(controls.size())].name;
            log_ << "click " << name << '\n';
            window.Click(active->Name(), name);
        } else {
            log_ << "menu mnuType1\n";
            window.MenuCommand("mnuType1");
        }
        host_.Clear();
        ++events_;
    }

    // Empty when every invariant holds.
    std::string Violation() const {
        const MainWindow& window = program_.Window();
        const DrillState& s = program_.TheDrill().State();
        if (s.TotalCount != s.RightCount + s.WrongCount) return "TotalCount is not Right + Wrong";
        if (s.PercentRight < 0 || s.PercentRight > 100) return "PercentRight out of 0..100";
        // Before the first draw both values are 0; after it they are whole and
        // lie within the widest range.
        for (double v : {s.ValueA, s.ValueB})
            if (v != 0 && (std::fabs(v) < 2 || std::fabs(v) > 101 || v != std::floor(v)))
                return "a drawn value is out of range";
        std::vector<std::string> names;
        for (const Form* form : window.Flow().Screens()) {
            for (const std::string& seen : names)
                if (seen == form->Name()) return "two instances of " + seen;
            names.push_back(form->Name());
            for (const Control& control : form->Controls())
                if (HasNonFinite(control.text))
                    return form->Name() + "." + control.name + " shows " + control.text;
            if (form->Name() == kType1) {
                auto on = [&](const char* n) { return form->Find(n)->enabled ? '1' : '0'; };
                const std::string buttons = {on("cmdDo"), on("cmdUnDo"), on("cmdCheck"),
                                             on("cmdNextProblem")};
                if (buttons != "0001" && buttons != "1000" && buttons != "1110" &&
                    buttons != "1100")
                    return "Type 1 buttons in state " + buttons;
            }
        }
        return {};
    }

    bool Running() { return program_.Window().Running(); }
    std::string Log() const { return log_.str(); }
    int Events() const { return events_; }

private:
    size_t Pick(size_t size) { return std::uniform_int_distribution<size_t>(0, size - 1)(random_); }
    static void Collect(const std::vector<MenuItem>& items, std::vector<std::string>& out) {
        for (const MenuItem& item : items) {
            // The main Exit ends the session; it is tried at the end instead.
            if (item.name != "mnuExit" || !item.children.empty()) out.push_back(item.name);
            Collect(item.children, out);
        }
        if (out.empty()) out.push_back("mnuExit");
    }

    std::mt19937 random_;
    RecordingHost host_;
    Program program_;
    std::ostringstream log_;
    std::string last_ = "5";
    int events_ = 0;
};

TEST(RandomUse, TheType1ScreenKeepsItsInvariants) {
    for (unsigned seed = 1; seed <= 10; ++seed) {
        Session session(seed);
        for (int i = 0; i < 2000 && session.Running(); ++i) {
            session.Step();
            const std::string violation = session.Violation();
            ASSERT_TRUE(violation.empty()) << "seed " << seed << ", event " << session.Events()
                                           << ": " << violation << "\nevents:\n"
                                           << session.Log();
        }
    }
}

}  // namespace
}  // namespace quillfen
