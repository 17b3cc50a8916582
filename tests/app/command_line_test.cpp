/*
 * Checks what the program makes of its arguments, which language it then settles on, and where it
 * looks for its shared files. Most tests are tables: the arguments of a row go through
 * ParseCommandLine and the fields of the result are compared with the rest of the row. Error
 * messages are compared word for word, so new wording in the parser needs the same change here.
 * The prefix test works on real folders, which it makes under the temporary directory and removes
 * again.
 */
#include "desktop/command_line.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "desktop/language_choice.h"

namespace quillfen {
namespace {

using Action = CommandLine::Action;

// One row: the arguments without the program's name, and what must come of them. Empty texts are
// compared too, so a row that expects Run also proves that no error message was set.
struct LineCase {
    std::vector<std::string> arguments;
    Action action;
    const char* error;     // for Error
    const char* platform;  // for Run
};

// GoogleTest finds this function through the type's namespace and prints the arguments beside a
// failing row; without it the row would appear as raw bytes.
void PrintTo(const LineCase& c, std::ostream* out) {
    for (const std::string& argument : c.arguments) *out << argument << ' ';
}

class CommandLineTest : public ::testing::TestWithParam<LineCase> {};

// Runs once for each row. EXPECT_EQ does not stop the test, so a failing row shows all the fields
// that differ.
TEST_P(CommandLineTest, ReadsTheArgumentsBeforeAnyWindow) {
    const CommandLine line = ParseCommandLine(GetParam().arguments);
    EXPECT_EQ(line.action, GetParam().action);
    EXPECT_EQ(line.error, GetParam().error);
    EXPECT_EQ(line.platform, GetParam().platform);
}

// Whether a value may be joined with an equals sign depends on the option: "-style=Fusion" passes,
// "-platform=xcb" is unknown. A lone "-" counts as an argument, not as an option. The platform
// column stays empty for the other Qt options, even when they carry a value.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandLineTest,
    ::testing::Values(
        LineCase{{}, Action::Run, "", ""}, LineCase{{"--help"}, Action::Help, "", ""},
        LineCase{{"-h"}, Action::Help, "", ""}, LineCase{{"--version"}, Action::Version, "", ""},
        LineCase{{"-v"}, Action::Version, "", ""},
        // The first of our own options answers; what follows is not read.
        LineCase{{"-style", "Fusion", "--version", "--bogus"}, Action::Version, "", ""},
        LineCase{{"--bogus"}, Action::Error, "unknown option '--bogus'", ""},
        LineCase{{"-x"}, Action::Error, "unknown option '-x'", ""},
        LineCase{{"-"}, Action::Error, "unexpected argument '-'", ""},
        LineCase{{"file.txt"}, Action::Error, "unexpected argument 'file.txt'", ""},
        LineCase{{"-platform=xcb"}, Action::Error, "unknown option '-platform=xcb'", ""},
        // Qt's options go through, with their values.
        LineCase{{"-platform", "wayland"}, Action::Run, "", "wayland"},
        LineCase{{"--platform", "offscreen"}, Action::Run, "", "offscreen"},
        LineCase{{"-style", "Fusion", "-reverse"}, Action::Run, "", ""},
        LineCase{{"-style=Fusion", "--widgetcount"}, Action::Run, "", ""},
        LineCase{{"-display", ":5", "-name", "q1"}, Action::Run, "", ""},
        // A value is never read as an option.
        LineCase{{"-qwindowtitle", "--help"}, Action::Run, "", ""},
        LineCase{{"-platform"}, Action::Error, "option '-platform' needs a value", ""},
        LineCase{{"-style", "Fusion", "-stylesheet"},
                 Action::Error,
                 "option '-stylesheet' needs a value",
                 ""}));

// A locale is cut down to its language: "fr_CA.UTF-8" gives "fr" and "uk-UA" gives "uk". The last
// of several --lang wins, whereas a repeated --type is an error. Unlike -qwindowtitle, --lang does
// not accept "--help" as its value, and the message then names that text.
TEST(CommandLineLanguage, LangNamesALanguageOrIsAnError) {
    struct Case {
        std::vector<std::string> arguments;
        Action action;
        const char* language;
        const char* error;
    };
    const std::vector<Case> cases = {
        {{"--lang", "de"}, Action::Run, "de", ""},
        {{"--lang=fr_CA.UTF-8", "-style", "Fusion"}, Action::Run, "fr", ""},
        {{"--lang", "it"}, Action::Run, "it", ""},
        {{"--lang=pt_BR.UTF-8"}, Action::Run, "pt", ""},
        {{"--lang", "uk-UA"}, Action::Run, "uk", ""},
        {{"--lang", "sv"}, Action::Run, "sv", ""},  // not shipped: main says so
        {{"--lang", "en", "--lang", "es"}, Action::Run, "es", ""},
        {{"--lang", "--help"}, Action::Error, "", "'--help' is not a language code"},
        {{"--lang=x1"}, Action::Error, "", "'x1' is not a language code"},
        {{"--lang"}, Action::Error, "", "option '--lang' needs a value"},
        {{"-lang", "de"}, Action::Error, "", "unknown option '-lang'"},
    };
    for (const Case& c : cases) {
        const CommandLine line = ParseCommandLine(c.arguments);
        // The last argument labels a failing row. back() needs a list that is not empty, so a row
        // without arguments must not be added to this table.
        EXPECT_EQ(line.action, c.action) << c.arguments.back();
        EXPECT_EQ(line.language, c.language) << c.arguments.back();
        EXPECT_EQ(line.error, c.error) << c.arguments.back();
    }
}

// A lesson comes about only through --type; --range or --lock without it is an error. What is left
// out takes a default: "--type 1" gives range 10, test 0, no pass mark and no lock.
TEST(CommandLineLesson, TheLessonsOptionsMakeALessonOrAreAnError) {
    struct Case {
        std::vector<std::string> arguments;
        Action action;
        std::optional<Lesson> lesson;
        const char* error;
    };
    // A value out of bounds is reported with its option, as in "--type 5: ...". "-1" after --pass
    // is read as a value and fails on its range, not as an unknown option. --lock takes no value,
    // so a "1" after it stands alone as an unexpected argument. A repeated --type fails even when
    // both values agree.
    const std::vector<Case> cases = {
        {{}, Action::Run, std::nullopt, ""},
        {{"--type", "2", "--range", "20", "--test", "10", "--lock"},
         Action::Run,
         Lesson{2, 20, 10, std::nullopt, true, ""},
         ""},
        {{"--type=4", "--test=5", "--pass=80", "-style", "Fusion"},
         Action::Run,
         Lesson{4, 10, 5, 80, false, ""},
         ""},
        {{"--lang", "de", "--type", "1", "--check-settings"},
         Action::CheckSettings,
         Lesson{1, 10, 0, std::nullopt, false, ""},
         ""},
        {{"--type", "5"}, Action::Error, std::nullopt, "--type 5: type takes 1, 2, 3 or 4"},
        {{"--type"}, Action::Error, std::nullopt, "option '--type' needs a value"},
        {{"--type", "2", "--range", "30"},
         Action::Error,
         std::nullopt,
         "--range 30: range takes 10, 20, 50 or 100"},
        {{"--type", "2", "--test", "0"},
         Action::Error,
         std::nullopt,
         "--test 0: test takes a whole number from 1 to 100"},
        {{"--type", "2", "--test", "3", "--pass", "-1"},
         Action::Error,
         std::nullopt,
         "--pass -1: pass takes a whole number from 0 to 100"},
        {{"--range", "20"},
         Action::Error,
         std::nullopt,
         "--range 20: range needs type, the practice screen of the lesson"},
        {{"--lock"},
         Action::Error,
         std::nullopt,
         "--lock: lock needs type, the practice screen of the lesson"},
        {{"--type", "1", "--type", "1"},
         Action::Error,
         std::nullopt,
         "--type 1: type is given more than once"},
        {{"--type", "2", "--lock", "1"}, Action::Error, std::nullopt, "unexpected argument '1'"},
        {{"--lock=1"}, Action::Error, std::nullopt, "unknown option '--lock=1'"},
    };
    for (const Case& c : cases) {
        const CommandLine line = ParseCommandLine(c.arguments);
        // The first row has no arguments, so the label is joined from the whole list instead of
        // taken from its last element.
        std::string given;
        for (const std::string& argument : c.arguments) given += argument + " ";
        EXPECT_EQ(line.action, c.action) << given;
        EXPECT_EQ(line.lesson, c.lesson) << given;
        EXPECT_EQ(line.error, c.error) << given;
    }
}

// --read-aloud is a switch and yields the setting "readaloud" with "1"; --rate carries a checked
// word. "--rate=" has an empty value and is told which words are allowed, while a bare "--rate" is
// told that its value is missing.
TEST(CommandLineReadAloud, ReadAloudAndItsRateAreTakenOrAreAnError) {
    struct Case {
        std::vector<std::string> arguments;
        std::vector<std::pair<std::string, std::string>> values;
        const char* error;
    };
    const std::vector<Case> cases = {
        {{"--read-aloud"}, {{"readaloud", "1"}}, ""},
        {{"--read-aloud", "--rate", "slow"}, {{"readaloud", "1"}, {"rate", "slow"}}, ""},
        // the rate stands alone, as a lesson's link may give it
        {{"--rate=normal", "--type", "2"}, {{"rate", "normal"}}, ""},
        {{"--rate", "fast"}, {}, "--rate fast: rate takes normal or slow"},
        {{"--rate="}, {}, "--rate : rate takes normal or slow"},
        {{"--rate"}, {}, "option '--rate' needs a value"},
        {{"--read-aloud=1"}, {}, "unknown option '--read-aloud=1'"},
    };
    for (const Case& c : cases) {
        const CommandLine line = ParseCommandLine(c.arguments);
        // Pairs of strings can be compared and printed by GoogleTest as they are. The comparison
        // is ordered, so the settings must come in the order the row lists them.
        std::vector<std::pair<std::string, std::string>> values;
        for (const NamedValue& value : line.settingValues)
            values.emplace_back(value.name, value.value);
        EXPECT_EQ(line.error, c.error) << c.arguments.front();
        // An empty message means the line was accepted. For a refused line, what is left in
        // settingValues is deliberately not compared.
        if (!*c.error) {
            EXPECT_EQ(values, c.values) << c.arguments.front();
        }
    }
}

// The first argument is the language asked for, the second the desktop's. With no request the
// desktop decides. A request without a translation leads to English and a note, not to the
// desktop's language: "sv" on a German desktop gives "en".
TEST(CommandLineLanguage, LangWinsOverTheDesktopAndAnUnshippedOneIsNamed) {
    EXPECT_EQ(ChooseLanguage("", "de").language, "de");
    EXPECT_EQ(ChooseLanguage("fr", "de").language, "fr");
    EXPECT_EQ(ChooseLanguage("en", "de").language, "en");
    EXPECT_TRUE(ChooseLanguage("es", "en").note.empty());
    // The desktop is set to German, so a request that was ignored would come back as "de" and
    // fail.
    for (const char* language : {"it", "nl", "pl", "pt", "uk"}) {
        const LanguageChoice choice = ChooseLanguage(language, "de");
        EXPECT_EQ(choice.language, language);
        EXPECT_TRUE(choice.note.empty()) << language;
    }
    const LanguageChoice unshipped = ChooseLanguage("sv", "de");
    EXPECT_EQ(unshipped.language, "en");
    EXPECT_EQ(unshipped.note, "there is no translation into 'sv'; the texts are shown in English");
}

// Where the catalogues are found: beside the program when share/ stands
// there (the Windows installation), else in the folder above its own (bin/
// of a prefix or of a build folder).
TEST(ProgramPrefix, FindsShareBesideTheProgramOrAboveIt) {
    namespace fs = std::filesystem;
    const fs::path root =
        fs::temp_directory_path() /
        ("quillfen1-prefix-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    // Folders left by a run that broke off could change the outcome, so the test starts from
    // nothing; removing a missing folder is no error.
    fs::remove_all(root);
    // Quillfen1 has share/ next to the program, usr has it one level above bin/. The program files
    // themselves are never created, so the prefix must be found from the path and the folders
    // alone.
    fs::create_directories(root / "Quillfen1" / "share" / "locale");
    fs::create_directories(root / "usr" / "bin");
    fs::create_directories(root / "usr" / "share" / "locale");
    EXPECT_EQ(fs::path(PrefixOfProgram(root / "Quillfen1" / "quillfen1.exe")), root / "Quillfen1");
    EXPECT_EQ(fs::path(PrefixOfProgram(root / "usr" / "bin" / "quillfen1")), root / "usr");
    fs::remove_all(root);
}

TEST(CommandLineText, HelpNamesEveryOptionAndVersionIsTheProgramsOwn) {
    const std::string help = HelpText("quillfen1");
    for (const char* option :
         {"--help", "--version", "--lang", "--check-settings", "--type N", "--range N", "--test N",
          "--pass N", "--lock", "-platform", "-style", "-reverse"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // that the help begins with the usage line.
    EXPECT_EQ(help.rfind("Usage: quillfen1 ", 0), 0U);
    // The version is written out here and has to change together with the program's; the line
    // break at the end belongs to the text.
    EXPECT_EQ(VersionText(), "Quillfen 1 3.0.0\n");
}

}  // namespace
}  // namespace quillfen
