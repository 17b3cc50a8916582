// The runner's own rules: what it reads, what it reports, and that it never
// crashes on a name it does not know.
#include <gtest/gtest.h>

#include <ostream>

#include "scenario.h"

namespace quillfen::scenario {
namespace {

using Status = Outcome::Status;

// Feeds short scripts to the scenario runner and compares the outcome of each with a table row. A
// row holds a script, the status it must end with and a fragment of the report. Rows marked
// Unreadable hold a line that is malformed in itself, such as an open quote or a random number of
// 1, while Failed rows are well formed but name something absent or expect something that does not
// hold. The parameterized test plays the rows from memory through RunText, and a separate test
// covers RunFile with a path that cannot be opened.
struct RunnerCase {
    const char* name;
    const char* script;
    Status status;
    const char* message;  // a part of the report, or "" for a pass
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// RunnerCase. Without it a failing row would be printed as the raw bytes of the struct.
void PrintTo(const RunnerCase& c, std::ostream* out) {
    *out << c.name;
}

class RunnerTest : public ::testing::TestWithParam<RunnerCase> {};

TEST_P(RunnerTest, Reports) {
    // The name given here is the prefix of the reports. Blank and comment lines count towards the
    // line number after it: two empty lines before frobnicate give "t.scn:3:".
    const Outcome outcome = RunText("t.scn", GetParam().script);
    EXPECT_EQ(outcome.status, GetParam().status) << outcome.message;
    // The fragment may stand anywhere in the report. An empty one is found at position 0 of any
    // text, so for passing rows only the status decides.
    EXPECT_NE(outcome.message.find(GetParam().message), std::string::npos) << outcome.message;
}

// The last argument turns each row's name into the test's name, so names must be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, RunnerTest,
    ::testing::Values(
        RunnerCase{"StartUp",
                   "expect-open MDIForm1 yes\nexpect-active frmWelcome\n"
                   "expect Label2 \"Version 3.0.0\"  # filled at start-up\n",
                   Status::Passed, ""},
        RunnerCase{"UnknownCommand", "\n\nfrobnicate Text4\n", Status::Unreadable,
                   "t.scn:3: unknown command frobnicate"},
        RunnerCase{"OpenQuote", "expect Label2 \"Version\n", Status::Unreadable, "t.scn:1:"},
        RunnerCase{"WrongArity", "click\n", Status::Unreadable, "t.scn:1: click takes"},
        RunnerCase{"TextNotQuoted", "type Text4 5\n", Status::Unreadable, "quoted string"},
        RunnerCase{"BadTruth", "expect-open MDIForm1 maybe\n", Status::Unreadable, "yes or no"},
        RunnerCase{"RandomOutOfRange", "rnd 0.5 1\n", Status::Unreadable, "[0, 1)"},
        RunnerCase{"UnknownControl", "expect Nothing \"\"\n", Status::Failed,
                   "t.scn:1: screen frmWelcome has no control Nothing"},
        RunnerCase{"ClosedScreen", "expect frmType1.Label4 \"\"\n", Status::Failed,
                   "no open screen frmType1"},
        RunnerCase{"Mismatch", "expect Label2 \"Version 3\"\n", Status::Failed,
                   "t.scn:1: expected Label2 \"Version 3\", found \"Version 3.0.0\""},
        RunnerCase{"EscapesInText", "expect Label2 \"Version\\t3\"\n", Status::Failed,
                   "expected Label2 \"Version\\t3\""},
        RunnerCase{"MissingMenuCommand", "menu mnuHelp1\n", Status::Failed,
                   "mnuHelp1 on the menu bar"},
        RunnerCase{"DisabledButton", "menu mnuType1\nclick cmdDo\n", Status::Failed,
                   "t.scn:2: expected cmdDo enabled, found it disabled"},
        RunnerCase{"LeftOverEvent", "menu mnuType1\nclick Option3\n# the message is never taken\n",
                   Status::Failed, "t.scn:3: expected every event taken"},
        RunnerCase{"WrongEvent", "menu mnuType1\nclick Option3\nexpect-beep\n", Status::Failed,
                   "expected a beep, found message \"This operation will not help.\""},
        RunnerCase{"NoEventToTake", "expect-message \"x\"\n", Status::Failed, "found no event"},
        RunnerCase{"StateAsText", "expect-state LeftSign \"\"\nexpect-state RangeMax 0\n",
                   Status::Passed, ""},
        RunnerCase{"UnknownStateField", "expect-state Nothing 0\n", Status::Failed,
                   "no field Nothing"},
        RunnerCase{"NoCloseControl", "close frmWelcome\n", Status::Failed, "close control"},
        RunnerCase{"AfterTheEnd", "menu mnuExit\nexpect-open MDIForm1 no\nmenu mnuType1\n",
                   Status::Failed, "t.scn:3: menu: expected a running program"},
        RunnerCase{"RegistryAndFile",
                   "registry \"SOFTWARE\\Microsoft\\Shared Tools\\MSINFO\" \"PATH\" sz "
                   "\"C:\\a\\0b\"\nregistry \"K\" \"V\" dword \"4294967295\"\nfile \"C:\\x\"\n",
                   Status::Passed, ""},
        RunnerCase{"BadDword", "registry \"K\" \"V\" dword \"-1\"\n", Status::Unreadable, "dword"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(Runner, AMissingFileCannotBeRead) {
    const Outcome outcome = RunFile("/nonexistent/scenario.scn");
    EXPECT_EQ(outcome.status, Status::Unreadable);
    EXPECT_NE(outcome.message.find("/nonexistent/scenario.scn:0:"), std::string::npos);
}

}  // namespace
}  // namespace quillfen::scenario
