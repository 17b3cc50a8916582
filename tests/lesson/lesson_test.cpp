// A teacher's lesson: how it is read from each source and checked, which
// source wins, and what it does to the screens while it is in force.
#include "settings/lesson.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "engine/drill.h"
#include "lesson/lesson_run.h"
#include "program/program.h"
#include "recording_host.h"
#include "settings/settings_sources.h"
#include "settings/settings_table.h"
#include "settings/system_access.h"
#include "shell/app_info.h"

namespace quillfen {
namespace {

// One set of named values and what reading it must give. An empty lesson with no problems means
// that no lesson was asked for, while an empty lesson with problems means that one was refused
// whole.
struct ReadCase {
    std::vector<NamedValue> given;
    std::optional<Lesson> lesson;
    std::vector<std::string> problems;  // "name=value: why"
};

// Fills the fields in order, with the language left empty. A test of 0 means no test, and a
// missing pass mark is not the same as a pass mark of 0, so a case that wants no pass mark but a
// lock passes {} for `pass`.
Lesson Make(int type, int range = 10, int test = 0, std::optional<int> pass = std::nullopt,
            bool locked = false) {
    return {type, range, test, pass, locked, ""};
}

// A single faulty value costs the whole lesson: in the faulty cases the lesson is expected empty
// even where the type itself was good. For example type=2 with range=30 does not fall back on a
// range of 10.
TEST(ReadLesson, TakesWhatTheTableTakesAndGuessesNothing) {
    const std::vector<ReadCase> cases = {
        {{}, std::nullopt, {}},
        {{{"type", "1"}}, Make(1), {}},
        {{{"type", "2"}, {"range", "20"}, {"test", "10"}, {"lock", "1"}},
         Make(2, 20, 10, {}, true),
         {}},
        {{{"type", "4"}, {"range", "100"}, {"test", "100"}, {"pass", "0"}},
         Make(4, 100, 100, 0),
         {}},
        {{{"type", "3"}, {"test", "1"}, {"pass", "100"}, {"lock", "0"}}, Make(3, 10, 1, 100), {}},
        // written with leading zeros, still the same number
        {{{"type", "02"}, {"range", "050"}}, Make(2, 50), {}},
        // names of other rows, and names the table does not know, are passed over
        {{{"type", "1"}, {"lang", "de"}, {"session", "x"}}, Make(1), {}},
        // values outside what each row takes
        {{{"type", "5"}}, std::nullopt, {"type=5: type takes 1, 2, 3 or 4"}},
        {{{"type", "0"}}, std::nullopt, {"type=0: type takes 1, 2, 3 or 4"}},
        {{{"type", ""}}, std::nullopt, {"type=: type takes 1, 2, 3 or 4"}},
        {{{"type", "two"}}, std::nullopt, {"type=two: type takes 1, 2, 3 or 4"}},
        {{{"type", "2"}, {"range", "30"}},
         std::nullopt,
         {"range=30: range takes 10, 20, 50 or 100"}},
        {{{"type", "2"}, {"range", "-10"}},
         std::nullopt,
         {"range=-10: range takes 10, 20, 50 or 100"}},
        {{{"type", "2"}, {"test", "0"}},
         std::nullopt,
         {"test=0: test takes a whole number from 1 to 100"}},
        {{{"type", "2"}, {"test", "101"}},
         std::nullopt,
         {"test=101: test takes a whole number from 1 to 100"}},
        {{{"type", "2"}, {"test", "2.5"}},
         std::nullopt,
         {"test=2.5: test takes a whole number from 1 to 100"}},
        {{{"type", "2"}, {"test", " 5"}},
         std::nullopt,
         {"test= 5: test takes a whole number from 1 to 100"}},
        {{{"type", "2"}, {"test", "99999"}},
         std::nullopt,
         {"test=99999: test takes a whole number from 1 to 100"}},
        {{{"type", "2"}, {"test", "5"}, {"pass", "101"}},
         std::nullopt,
         {"pass=101: pass takes a whole number from 0 to 100"}},
        {{{"type", "2"}, {"lock", "yes"}},
         std::nullopt,
         {"lock=yes: lock takes 1 to lock the lesson, or 0"}},
        // a pass mark needs a test, and every lesson value needs its type
        {{{"type", "2"}, {"pass", "50"}},
         std::nullopt,
         {"pass=50: pass needs test, the number of problems of the lesson's test"}},
        {{{"range", "20"}, {"lock", "1"}},
         std::nullopt,
         {"range=20: range needs type, the practice screen of the lesson",
          "lock=1: lock needs type, the practice screen of the lesson"}},
        // a value given twice is not settled by guessing which one was meant
        {{{"type", "1"}, {"type", "2"}}, std::nullopt, {"type=2: type is given more than once"}},
    };
    for (const ReadCase& c : cases) {
        const LessonReading reading = ReadLesson(c.given);
        // The problems are flattened to text so that one comparison covers their number, order and
        // wording. Two faults in one reading, as with range and lock without a type, must come in
        // the order the values were given.
        std::vector<std::string> problems;
        for (const ValueProblem& p : reading.problems)
            problems.push_back(p.name + "=" + p.value + ": " + p.why);
        // The cases have no names, so the given values are joined to tell which one failed.
        std::string what;
        for (const NamedValue& v : c.given) what += v.name + "=" + v.value + " ";
        EXPECT_EQ(reading.lesson, c.lesson) << what;
        EXPECT_EQ(problems, c.problems) << what;
    }
}

// The address leaves out what the lesson does not have: no test, pass or lock part is written for
// a lesson without them. The range is written each time, and the last part of the test reads an
// address back to prove that nothing is lost on the way.
TEST(ReadLesson, WritesTheLessonBackAsAnAddress) {
    EXPECT_EQ(LessonQuery(Make(2, 20, 10, {}, true)), "type=2&range=20&test=10&lock=1");
    EXPECT_EQ(LessonQuery(Make(4, 100, 5, 60)), "type=4&range=100&test=5&pass=60");
    const Lesson lesson = Make(3, 50, 7, 80, true);
    std::vector<NamedValue> read;
    const std::string query = LessonQuery(lesson);
    // Cuts the query at each '&'. In "type=3&range=50" the first '&' is at 6, so the pair is
    // "type=3" and the next one starts at 7.
    for (size_t start = 0; start < query.size();) {
        // After the last pair find() gives npos, which min() turns into the end of the query.
        // Without that, end + 1 would wrap round to 0 and the loop would start over for ever.
        const size_t end = std::min(query.find('&', start), query.size());
        const std::string pair = query.substr(start, end - start);
        read.push_back({pair.substr(0, pair.find('=')), pair.substr(pair.find('=') + 1)});
        start = end + 1;
    }
    EXPECT_EQ(ReadLesson(read).lesson, lesson);
}

// These are rules for whoever adds a row to the table: its key and its name must lead back to it,
// a lesson row must be allowed in the policy, and a numeric default must pass the row's own check.
TEST(SettingsTable, EveryRowIsReachedBothWaysAndTakesItsBuiltInValue) {
    for (const SettingRow& row : SettingsTable()) {
        // Addresses are compared, not contents, so the lookup has to return the table's own row.
        // Two rows sharing a key would fail here, as the lookup can give only one of them for that
        // key.
        EXPECT_EQ(SettingWithKey(row.key), &row) << row.key;
        // A row may have a key but no short name, and then there is nothing to look it up by.
        if (!row.name.empty()) {
            EXPECT_EQ(SettingNamed(row.name), &row) << row.name;
        }
        // `places` is a set of bits, one for each place a setting may be given in, so a row can
        // belong to several.
        if (row.lesson) {
            EXPECT_TRUE(row.places & kInPolicy) << row.key;
        }
        // a built-in value written as a number is one the row takes
        if (row.kind != SettingKind::Text &&
            std::isdigit(static_cast<unsigned char>(row.builtIn[0]))) {
            EXPECT_TRUE(AcceptedValue(row, row.builtIn)) << row.key;
        }
    }
    // An accepted value comes back in the form the program uses, which need not be the form given:
    // the locale "de_AT.UTF-8" is cut down to "de". A well-formed code such as "sv" is still
    // refused when it is not among the languages taken.
    EXPECT_EQ(AcceptedValue(*SettingWithKey("language"), "de_AT.UTF-8"), "de");
    EXPECT_EQ(AcceptedValue(*SettingWithKey("language"), "en"), "en");
    EXPECT_FALSE(AcceptedValue(*SettingWithKey("language"), "sv"));
    EXPECT_FALSE(AcceptedValue(*SettingWithKey("language"), "1x"));
}

// The parts of the settings in force that the tests below compare, with the ignored values turned
// into plain text.
struct Resolved {
    std::string language;
    SettingSource languageFrom;
    std::optional<Lesson> lesson;
    SettingSource lessonFrom;
    std::vector<std::string> ignored;  // "key=value: why", overridden ones marked (overridden)
};

// The sources are passed with the highest first. `desktop` is the language used when no source
// gives an acceptable one.
Resolved Resolve(const std::vector<SourceValues>& sources, const std::string& desktop = "en") {
    const SettingsInForce settings = ResolveSettings(sources, desktop);
    Resolved r{
        settings.language, settings.languageSource, settings.lesson, settings.lessonSource, {}};
    for (const IgnoredValue& i : settings.ignored)
        r.ignored.push_back(i.key + "=" + i.value + ": " + i.why +
                            (i.overridden ? " (overridden)" : ""));
    return r;
}

// Language and lesson are settled separately, so they may come from different sources. The
// lesson's own values are never mixed between sources.
TEST(ResolveSettings, TheHighestSourceWinsAndALessonComesWholeFromOne) {
    using S = SettingSource;
    // The command line over the policy over the file over the desktop.
    Resolved r =
        Resolve({{S::CommandLine, "", {}},
                 {S::Policy, "", {{"language", "fr"}}},
                 {S::File, "", {{"language", "de"}, {"lesson_type", "3"}, {"lesson_range", "50"}}}},
                "it");
    // The command line is silent, so the policy's "fr" wins over the file's "de" and the desktop's
    // "it".
    EXPECT_EQ(r.language, "fr");
    EXPECT_EQ(r.languageFrom, S::Policy);
    // The lesson comes from the file but carries the language that won, which is the policy's.
    // Leaving the language empty here would make the comparison fail.
    Lesson fromFile = Make(3, 50);
    fromFile.language = "fr";
    EXPECT_EQ(r.lesson, fromFile);
    EXPECT_EQ(r.lessonFrom, S::File);
    // Losing to a higher source is recorded as well as being faulty. The word appears twice
    // because the first is the reason and the second is the mark that Resolve() adds. The
    // desktop's unused "it" is not listed.
    EXPECT_EQ(r.ignored, std::vector<std::string>{"language=de: overridden (overridden)"});

    // A teacher's lesson on the command line is taken as it stands: the
    // school's default range does not fill in what it leaves out.
    r = Resolve(
        {{S::CommandLine, "", {{"type", "2"}}},
         {S::File, "", {{"lesson_type", "3"}, {"lesson_range", "50"}, {"lesson_lock", "1"}}}});
    // 10 is the range of a lesson that names none. A 50 here would mean that the file's
    // lesson_range had leaked into the command line's lesson.
    EXPECT_EQ(r.lesson->rangeMax, 10);
    EXPECT_EQ(r.lesson->type, 2);
    EXPECT_FALSE(r.lesson->locked);
    EXPECT_EQ(r.lessonFrom, S::CommandLine);
    // The file's type, range and lock are each listed, since its lesson loses as a whole.
    EXPECT_EQ(r.ignored.size(), 3u);

    // Nothing anywhere: the desktop's language and no lesson.
    r = Resolve({{S::CommandLine, "", {}}, {S::File, "", {}}}, "pl");
    EXPECT_EQ(r.language, "pl");
    EXPECT_EQ(r.languageFrom, S::Desktop);
    EXPECT_FALSE(r.lesson);
}

// Each fault is noted and the search goes on to the next source, so the program still gets a
// language and, where one is left, a lesson.
TEST(ResolveSettings, AFaultyValueOfThePolicyOrFileIsIgnoredAndSaidNeverFatal) {
    using S = SettingSource;
    struct Case {
        std::vector<SourceValues> sources;
        // Empty when no lesson is in force.
        std::optional<int> lessonType;  // of the lesson in force
        std::string language;
        std::vector<std::string> ignored;
    };
    const std::vector<Case> cases = {
        {{{S::File, "", {{"language", "sv"}}}},
         {},
         "en",
         {"language=sv: takes a language code: de, es, fr, it, nl, pl, pt, uk or en"}},
        {{{S::File, "", {{"colour", "red"}}}},
         {},
         "en",
         {"colour=red: not a setting of Quillfen 1"}},
        {{{S::Policy, "", {{"web_page", "https://x.example/"}}}},
         {},
         "en",
         {"web_page=https://x.example/: cannot be set in the policy key"}},
        // a faulty policy lesson is dropped whole, and the file's lesson is taken
        {{{S::Policy, "", {{"lesson_type", "2"}, {"lesson_range", "30"}}},
          {S::File, "", {{"lesson_type", "4"}}}},
         4,
         "en",
         {"lesson_range=30: range takes 10, 20, 50 or 100",
          "lesson_type=2: its lesson is not taken, for the faults above"}},
        {{{S::File, "", {{"lesson_test", "10"}}}},
         {},
         "en",
         {"lesson_test=10: test needs type, the practice screen of the lesson"}},
        // a faulty language falls back on the next source
        {{{S::Policy, "", {{"language", "xx"}}}, {S::File, "", {{"language", "uk"}}}},
         {},
         "uk",
         {"language=xx: takes a language code: de, es, fr, it, nl, pl, pt, uk or en"}},
    };
    for (const Case& c : cases) {
        const Resolved r = Resolve(c.sources);
        EXPECT_EQ(r.ignored, c.ignored);
        EXPECT_EQ(r.language, c.language);
        // The type is read only when there is a lesson, because a case may rightly end without
        // one.
        EXPECT_EQ(r.lesson ? std::optional<int>(r.lesson->type) : std::nullopt, c.lessonType);
        // Resolved does not carry AllWell(), so the sources are resolved a second time to ask for
        // it.
        EXPECT_FALSE(ResolveSettings(c.sources, "en").AllWell());
    }
}

// The fragments are searched for one by one, so the report may hold other lines and change their
// order without failing here. The line breaks inside the fragments matter, as they pin where a
// line ends.
TEST(ResolveSettings, TheReportSaysWhatEachSourceGaveWhatWonAndWhatWasIgnored) {
    using S = SettingSource;
    // The file's street holds spaces and a '#', which must reach the report unchanged. Its range
    // of 70 is there to be faulty.
    const std::vector<SourceValues> sources = {
        {S::CommandLine, "", {{"type", "2"}, {"range", "20"}}},
        {S::File,
         "/etc/quillfen1/quillfen1.conf",
         {{"language", "de"}, {"street", "12 Long Lane #5"}, {"lesson_range", "70"}}}};
    const SettingsInForce settings = ResolveSettings(sources, "en");
    const std::string report = SettingsReport(sources, settings);
    for (const char* line :
         {"  the command line: --type 2, --range 20\n",
          "  the installation settings file /etc/quillfen1/quillfen1.conf: language = de, street = "
          "12 Long Lane #5, lesson_range = 70\n",
          "  language = de (the installation settings file)\n",
          "  lesson: type 2, range 0-20, no test, not locked (the command line)\n",
          "  street = 12 Long Lane #5 (the installation settings file)\n",
          "  town = Exampleton, EX 01234 (built in)\n",
          "Ignored:\n  the installation settings file: lesson_range = 70: range takes 10, 20, 50 "
          "or 100\n"})
        EXPECT_NE(report.find(line), std::string::npos) << line << "\nin:\n" << report;
    // The file's lesson would have lost to the command line in any case, but its faulty range
    // still counts against the settings as a whole.
    EXPECT_FALSE(settings.AllWell());
}

// A key is read through the settings table: a value is taken only if it has a row and that row may
// be given in this place. Whatever else lies in the key is passed over without a complaint.
TEST(RegistryKeyValues, ReadsStringsAndNumbersOfTheKeysRowsOnly) {
    MemoryRegistry registry;
    EXPECT_TRUE(RegistryKeyValues(registry, kPolicyKey, kInPolicy).empty());
    // The data of a registry string can include its closing zero byte. The length of 3 keeps that
    // byte in the test data, and the reader has to drop it to give "de".
    registry.Set(kPolicyKey, "language", Registry::kString, std::string("de\0", 3));
    // A number is stored as four bytes with the lowest first, so 02 00 00 00 must be read as the
    // text "2". The explicit length is needed because the string would otherwise stop at the first
    // zero byte.
    registry.Set(kPolicyKey, "lesson_type", Registry::kDword, std::string("\x02\0\0\0", 4));
    registry.Set(kPolicyKey, "lesson_range", Registry::kString, "20");
    // The row exists but may not be set in the policy, so the value is missing from the result
    // expected below.
    registry.Set(kPolicyKey, "web_page", Registry::kString, "https://x.example/");
    // The installation key also holds the installers' own values, passed over.
    registry.Set(kInstallationKey, "InstallDir", Registry::kString, "C:\\Program Files\\Quillfen1");
    registry.Set(kInstallationKey, "MsiProductCode", Registry::kString, "{0}");
    registry.Set(kInstallationKey, "read_aloud", Registry::kString, "1");
    // Both keys go through the same reading, differing only in the key and in the place that
    // decides which rows count.
    const auto read = [&registry](const char* key, SettingPlace place) {
        std::vector<std::string> found;
        for (const NamedValue& v : RegistryKeyValues(registry, key, place))
            found.push_back(v.name + "=" + v.value);
        return found;
    };
    EXPECT_EQ(read(kPolicyKey, kInPolicy),
              (std::vector<std::string>{"language=de", "lesson_type=2", "lesson_range=20"}));
    EXPECT_EQ(read(kInstallationKey, kInInstallationKey),
              (std::vector<std::string>{"read_aloud=1"}));
}

// Each setting finds its own winner: here read_aloud comes from the policy, the language and the
// lesson from the installation key, and the reading rate from the file.
TEST(ResolveSettings, TheInstallationKeyStandsBetweenThePolicyKeyAndTheFile) {
    using S = SettingSource;
    const std::vector<SourceValues> sources = {
        {S::CommandLine, "", {}},
        {S::Policy, "", {{"read_aloud", "1"}}},
        {S::Installation, "", {{"language", "de"}, {"read_aloud", "0"}, {"lesson_type", "3"}}},
        {S::File, "", {{"language", "fr"}, {"lesson_type", "2"}, {"read_aloud_rate", "slow"}}}};
    const SettingsInForce settings = ResolveSettings(sources, "en");
    EXPECT_EQ(settings.language, "de");
    EXPECT_EQ(settings.languageSource, S::Installation);
    // The lesson is dereferenced on the next line, so the test has to stop here if there is none.
    ASSERT_TRUE(settings.lesson);
    EXPECT_EQ(settings.lesson->type, 3);
    EXPECT_EQ(settings.lessonSource, S::Installation);
    // Value() takes the short name of a row, not the key used in the sources: "readaloud" stands
    // for read_aloud and "rate" for read_aloud_rate.
    EXPECT_EQ(settings.Value("readaloud"), "1");
    EXPECT_EQ(settings.Value("rate"), "slow");
    const std::string report = SettingsReport(sources, settings);
    EXPECT_NE(report.find("  language = de (the installation key)\n"), std::string::npos) << report;
    EXPECT_NE(report.find("  read_aloud = 1 (the policy key)\n"), std::string::npos) << report;
    // The installation settings a file may hold alone are refused there.
    const SettingsInForce refused =
        ResolveSettings({{S::Installation, "", {{"street", "1 Lane"}}}}, "en");
    ASSERT_EQ(refused.ignored.size(), 1u);
    EXPECT_EQ(refused.ignored[0].why, "cannot be set in the installation key");
}

// The program with a lesson in force, played through its models.
struct LessonDrive {
    // The host must be declared before the program, which is constructed with it, and the program
    // before the window taken from it. Members are constructed in the order they are declared.
    RecordingHost host;
    Program program{host, 11};
    MainWindow& window = program.Window();

    // The window is started first and the lesson after it, so a test begins with the lesson's
    // practice screen already open.
    explicit LessonDrive(const Lesson& lesson) {
        window.StartUp();
        program.StartLesson(lesson);
    }
    // The result of Find() is dereferenced unchecked, so the name has to be that of a screen the
    // window has.
    const Form& Screen(const char* name) const { return *window.Flow().Find(name); }
    bool Checked(const char* screen, const char* control) const {
        return Screen(screen).Find(control)->checked;
    }
    // Draws x + 5 = 7 on the Type 1 screen and checks it, solved by
    // subtracting 5, or not by adding 5.
    void Problem(bool solve) {
        // The draws are queued afresh for each problem, so the equation is the same however many
        // problems came before it.
        for (double r : {0.35, 0.55, 0.1, 0.1}) program.QueueRandom(r);
        // A failed ASSERT leaves only this helper, not the test that called it, so the test runs
        // on and later expectations may fail as a consequence. It also obliges the helper to
        // return void.
        ASSERT_TRUE(window.Click(kType1, "cmdNextProblem"));
        ASSERT_TRUE(window.Click(kType1, solve ? "Option2" : "Option1"));
        // The same number goes in both boxes. Subtracting 5 turns x + 5 = 7 into x = 2, which is
        // judged right, while adding 5 leaves x unsolved and is judged wrong.
        ASSERT_TRUE(window.Type(kType1, "Text4", "5"));
        ASSERT_TRUE(window.Type(kType1, "Text5", "5"));
        ASSERT_TRUE(window.Click(kType1, "cmdDo"));
        ASSERT_TRUE(window.Click(kType1, "cmdCheck"));
    }
    // A problem of another screen, checked after one step of `option` by 2.
    void Step(const char* screen, const char* option) {
        // Queues the same draws as Problem(). The callers look only at how many checks were
        // counted, not at whether the step solved the equation.
        for (double r : {0.35, 0.55, 0.1, 0.1}) program.QueueRandom(r);
        ASSERT_TRUE(window.Click(screen, "cmdNextProblem"));
        ASSERT_TRUE(window.Click(screen, option));
        ASSERT_TRUE(window.Type(screen, "Text4", "2"));
        ASSERT_TRUE(window.Type(screen, "Text5", "2"));
        ASSERT_TRUE(window.Click(screen, "cmdDo"));
        ASSERT_TRUE(window.Click(screen, "cmdCheck"));
    }
    // Empties the record after reading it, so each call gives only the messages since the last
    // one. The result documents are not affected: a test below reads them after calling this.
    std::vector<std::string> Messages() {
        std::vector<std::string> texts;
        for (const auto& event : host.Events())
            if (event.kind == RecordingHost::Kind::Message) texts.push_back(event.message.text);
        host.Clear();
        return texts;
    }
};

std::vector<std::string> MenuNames(const std::vector<MenuItem>& menu) {
    std::vector<std::string> names;
    for (const MenuItem& item : menu) names.push_back(item.name);
    return names;
}

// The options Option5 to Option8 stand for the ranges 10, 20, 50 and 100. The lesson's own option
// must be both chosen and enabled, and the other three neither.
TEST(LessonInForce, OpensItsScreenReadyWithItsRangeAndTheScorePanel) {
    struct Case {
        Lesson lesson;
        const char* screen;
        const char* rangeOption;
        const char* scoreHeading;
    };
    const std::vector<Case> cases = {
        {Make(1, 10, 5), kType1, "Option5", "Label1"},
        {Make(2, 20, 10), kType2, "Option6", "Label20"},
        {Make(3, 50), kType3, "Option7", nullptr},
        {Make(4, 100, 3), kType4, "Option8", nullptr},
    };
    for (const Case& c : cases) {
        LessonDrive drive(c.lesson);
        ASSERT_EQ(drive.window.Flow().Active()->Name(), c.screen);
        EXPECT_EQ(drive.program.TheDrill().State().RangeMax, c.lesson.rangeMax);
        for (const char* option : {"Option5", "Option6", "Option7", "Option8"}) {
            const bool chosen = std::string(option) == c.rangeOption;
            EXPECT_EQ(drive.Checked(c.screen, option), chosen) << c.screen << option;
            EXPECT_EQ(drive.Screen(c.screen).Find(option)->enabled, chosen) << c.screen << option;
        }
        // Test Me's sign: the score panel's counts shown, empty
        EXPECT_EQ(drive.Screen(c.screen).Find("Label8")->visible, c.lesson.HasTest()) << c.screen;
        // Opening a lesson must not put up a message, even when it begins a test.
        EXPECT_TRUE(drive.Messages().empty());
    }
}

// Three problems are solved in a row so that a range lost after a check or on drawing the next
// problem would show.
TEST(LessonInForce, TheRangeHoldsForEveryProblemOfTheTypeTwoScreen) {
    LessonDrive drive(Make(2, 50));
    for (int i = 0; i < 3; ++i) {
        for (double r : {0.9999999, 0.5, 0.1, 0.1}) drive.program.QueueRandom(r);
        ASSERT_TRUE(drive.window.Click(kType2, "cmdNextProblem"));
        // A first draw just under 1 gives the largest number the range allows, which is 51 for a
        // range of 50. Any of the other ranges would give a different number here.
        EXPECT_EQ(drive.program.TheDrill().State().ValueA, 51) << "problem " << i;
        ASSERT_TRUE(drive.window.Click(kType2, "Option4"));
        // The step uses the number just drawn, 51, which is what makes the answer right.
        ASSERT_TRUE(drive.window.Type(kType2, "Text4", "51"));
        ASSERT_TRUE(drive.window.Type(kType2, "Text5", "51"));
        ASSERT_TRUE(drive.window.Click(kType2, "cmdDo"));
        ASSERT_TRUE(drive.window.Click(kType2, "cmdCheck"));
        EXPECT_EQ(drive.Messages(), std::vector<std::string>{"          Correct Answer          "});
    }
    // the other ranges cannot be chosen
    EXPECT_FALSE(drive.window.Click(kType2, "Option5"));
}

// Follows one test from its first check to its end, then a check that is refused, then the start
// of the next test. The order matters, as each part relies on the counts left by the one before.
TEST(LessonInForce, ATestEndsAtItsNumberOfProblemsWithItsResult) {
    Lesson lesson = Make(1, 10, 3, 60);
    LessonDrive drive(lesson);
    drive.Problem(true);
    drive.Problem(false);
    // Two of three problems are checked, so there must be no result yet.
    EXPECT_TRUE(drive.host.Results().empty());
    drive.Problem(true);
    // The closing message follows the judgement of the last problem. Two of three is 66.67
    // percent, given as 66, and that is enough for the pass mark of 60.
    EXPECT_EQ(drive.Messages(),
              (std::vector<std::string>{
                  "          Correct Answer          ", "     Sorry , wrong answer     ",
                  "          Correct Answer          ", "The test is over: 2 of 3 right, 66%."}));
    ASSERT_EQ(drive.host.Results().size(), 1u);
    const ResultDocument& result = drive.host.Results().front();
    EXPECT_EQ(result.title, "Test result");
    // The last fact is the date and time, which differs on each run, so it is left out of the
    // comparison and checked by its label and length alone.
    const std::vector<std::pair<std::string, std::string>> facts(result.facts.begin(),
                                                                 result.facts.end() - 1);
    EXPECT_EQ(facts, (std::vector<std::pair<std::string, std::string>>{
                         {"Lesson", "Type 1 Equations, numbers 0-10, problems: 3"},
                         {"No. Right", "2"},
                         {"No. Wrong", "1"},
                         {"Total", "3"},
                         {"Percent", "66"},
                         {"Pass mark 60%", "passed"}}));
    EXPECT_EQ(result.facts.back().first, "Date and time");
    EXPECT_EQ(result.facts.back().second.size(), std::string("2026-12-17 09:41").size());
    ASSERT_EQ(result.problems.size(), 3u);
    // Index 1 is the second problem, the one answered wrong. The document gives the solution of
    // the equation, 7 - 5 = 2, whatever the pupil did.
    EXPECT_EQ(result.problems[1].number, "2.");
    EXPECT_EQ(result.problems[1].equation, "X + 5 = 7");
    EXPECT_EQ(result.problems[1].answer, "X = 2");
    EXPECT_EQ(result.problems[1].judgement, "wrong");
    EXPECT_EQ(result.problems[2].judgement, "right");

    // no more checks in that test: the score stands
    drive.Problem(true);
    EXPECT_EQ(drive.Messages(), std::vector<std::string>{
                                    "This test is over. Test Me or Start Over begins a new one."});
    // The fourth problem was drawn and checked, yet the count stays at 3.
    EXPECT_EQ(drive.program.TheDrill().State().TotalCount, 3);
    // Test Me begins a new one, which counts the problem on the screen
    ASSERT_TRUE(drive.window.Click(kType1, "Command2"));
    // No new problem is drawn: this checks the one that was refused a moment ago.
    ASSERT_TRUE(drive.window.Click(kType1, "cmdCheck"));
    EXPECT_EQ(drive.program.TheDrill().State().TotalCount, 1);
    EXPECT_EQ(drive.program.LessonInForce()->Problems().size(), 1u);
    // Counts the tests that have ended, not those begun, so the one now under way is not included.
    EXPECT_EQ(drive.program.LessonInForce()->TestsEnded(), 1);
}

// A test belongs to the lesson and not to a screen: one check on the Type 1 screen and one on the
// Type 3 screen together complete a test of two.
TEST(LessonInForce, ChecksOnAnyScreenCountAndStartOverBeginsANewTest) {
    LessonDrive drive(Make(1, 10, 2));
    drive.Problem(true);
    // Closed by its window control, the screen leaves the score as it is.
    ASSERT_TRUE(drive.window.CloseByControl(kType1));
    ASSERT_TRUE(drive.window.MenuCommand("mnuType3"));
    // the lesson's range holds on the other screens too, and only the
    // lesson's own screen presses Test Me
    EXPECT_TRUE(drive.Checked(kType3, "Option5"));
    EXPECT_FALSE(drive.Screen(kType3).Find("Option6")->enabled);
    EXPECT_FALSE(drive.Screen(kType3).Find("Label8")->visible);
    // This is the second check of two, so it ends the test and the result lists the problems of
    // both screens.
    drive.Step(kType3, "Option3");
    EXPECT_EQ(drive.host.Results().size(), 1u);
    EXPECT_EQ(drive.host.Results().front().problems.size(), 2u);
    // Start Over: the next test counts from nothing
    ASSERT_TRUE(drive.window.Click(kType3, "cmdStartOver"));
    EXPECT_FALSE(drive.program.LessonInForce()->TestOver());
    drive.Step(kType3, "Option3");
    // Still the one result from before, as the new test has only one of its two checks.
    EXPECT_EQ(drive.host.Results().size(), 1u);
    EXPECT_EQ(drive.program.TheDrill().State().TotalCount, 1);
}

TEST(LessonInForce, ThePlatformHearsTheFirstTestThenItsResultForGood) {
    struct Case {
        Lesson lesson;
        std::vector<bool> checks;  // right or wrong, in order
        // The numbers are the whole percent, the exact share, the problems right and the problems
        // checked. Of the two flags in front, the first is set in the cases with a test and the
        // second only where that test has ended.
        PlatformReport report;
    };
    // The share is taken of the whole test: one right and one wrong in a test of 4 gives 25, not
    // 50. At the end, two of three is 66 and fails a pass mark of 70, while none right still
    // passes a pass mark of 0. The first status tells passed or failed only if there is a pass
    // mark, and otherwise repeats the completion.
    const std::vector<Case> cases = {
        // no test: nothing to report
        {Make(1), {true}, {}},
        // under way: the share of the whole test earned so far, incomplete,
        // never the panel's percentage of the problems checked
        {Make(1, 10, 4),
         {true, false},
         {true, false, 25, 0.25, 1, 2, "incomplete", "incomplete", "unknown"}},
        {Make(1, 10, 10),
         {true},
         {true, false, 10, 0.1, 1, 1, "incomplete", "incomplete", "unknown"}},
        {Make(1, 10, 10),
         {true, true, false},
         {true, false, 20, 0.2, 2, 3, "incomplete", "incomplete", "unknown"}},
        {Make(1, 10, 10, 50),
         {true, true, true},
         {true, false, 30, 0.3, 3, 3, "incomplete", "incomplete", "unknown"}},
        // a share that is no whole percent is rounded down, never up
        {Make(1, 10, 3),
         {true, true},
         {true, false, 66, 2.0 / 3.0, 2, 2, "incomplete", "incomplete", "unknown"}},
        {Make(1, 10, 1), {}, {true, false, 0, 0, 0, 0, "incomplete", "incomplete", "unknown"}},
        // ended without a pass mark: completed, success unknown
        {Make(1, 10, 2),
         {true, false},
         {true, true, 50, 0.5, 1, 2, "completed", "completed", "unknown"}},
        // ended against a pass mark
        {Make(1, 10, 2, 50),
         {true, false},
         {true, true, 50, 0.5, 1, 2, "passed", "completed", "passed"}},
        {Make(1, 10, 3, 70),
         {true, false, true},
         {true, true, 66, 2.0 / 3.0, 2, 3, "failed", "completed", "failed"}},
        {Make(1, 10, 1, 0), {false}, {true, true, 0, 0, 0, 1, "passed", "completed", "passed"}},
    };
    for (const Case& c : cases) {
        LessonDrive drive(c.lesson);
        for (bool right : c.checks) drive.Problem(right);
        // The lesson works out its report from the drill's counts, which are handed to it at the
        // moment of asking.
        EXPECT_EQ(drive.program.LessonInForce()->Report(drive.program.TheDrill().State()), c.report)
            << c.checks.size() << " checks of " << c.lesson.testProblems;
    }
    // A later test of the same launch is practice: the first one's result stands.
    LessonDrive drive(Make(1, 10, 2, 50));
    drive.Problem(true);
    drive.Problem(true);
    ASSERT_TRUE(drive.window.Click(kType1, "cmdStartOver"));
    // Two wrong answers end the second test with nothing right. Had it replaced the first, the
    // report would show 0 and failed instead of 100 and passed.
    drive.Problem(false);
    drive.Problem(false);
    const PlatformReport report =
        drive.program.LessonInForce()->Report(drive.program.TheDrill().State());
    EXPECT_EQ(report.raw, 100);
    EXPECT_EQ(report.lessonStatus, "passed");
    EXPECT_EQ(drive.program.LessonInForce()->TestsEnded(), 2);
}

// SCORM 1.2 has one status element for both completion and success, while SCORM 2004 has two and
// adds the scaled score. The pairs are compared in order as well as by value.
TEST(PlatformValues, EachEditionIsGivenItsOwnElementsAndTimeFormat) {
    using Values = std::vector<std::pair<std::string, std::string>>;
    const PlatformReport underWay{true, false,        66,           2.0 / 3.0, 2,
                                  3,    "incomplete", "incomplete", "unknown"};
    const PlatformReport failed{true, true, 50, 0.5, 1, 2, "failed", "completed", "failed"};
    struct Case {
        PlatformReport report;
        ScormVersion version;
        double seconds;
        Values values;
    };
    // Worked times: 65.2 seconds are 1 minute and 5.20 seconds, and 3723.456 seconds are 1 hour, 2
    // minutes and 3.456 seconds, rounded to 3.46. The exit is "normal" for an ended test,
    // "suspend" for one under way, and is left out when there is no test.
    const std::vector<Case> cases = {
        {underWay,
         ScormVersion::Scorm12,
         65.2,
         {{"cmi.core.score.raw", "66"},
          {"cmi.core.score.min", "0"},
          {"cmi.core.score.max", "100"},
          {"cmi.core.lesson_status", "incomplete"},
          {"cmi.core.session_time", "0000:01:05.20"}}},
        {failed,
         ScormVersion::Scorm2004,
         3723.456,
         {{"cmi.score.raw", "50"},
          {"cmi.score.min", "0"},
          {"cmi.score.max", "100"},
          {"cmi.score.scaled", "0.5"},
          {"cmi.completion_status", "completed"},
          {"cmi.success_status", "failed"},
          {"cmi.exit", "normal"},
          {"cmi.session_time", "PT1H2M3.46S"}}},
        // the scaled score keeps the seven digits a platform stores
        {underWay,
         ScormVersion::Scorm2004,
         0,
         {{"cmi.score.raw", "66"},
          {"cmi.score.min", "0"},
          {"cmi.score.max", "100"},
          {"cmi.score.scaled", "0.6666667"},
          {"cmi.completion_status", "incomplete"},
          {"cmi.success_status", "unknown"},
          {"cmi.exit", "suspend"},
          {"cmi.session_time", "PT0H0M0.00S"}}},
        // a lesson without a test has no score to give
        {{},
         ScormVersion::Scorm12,
         1,
         {{"cmi.core.lesson_status", "incomplete"}, {"cmi.core.session_time", "0000:00:01.00"}}},
        {{},
         ScormVersion::Scorm2004,
         1,
         {{"cmi.completion_status", "incomplete"},
          {"cmi.success_status", "unknown"},
          {"cmi.session_time", "PT0H0M1.00S"}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PlatformValues(c.report, c.version, c.seconds), c.values) << c.seconds;
    }
}

TEST(PlatformValues, OnlyANormalLaunchRecords) {
    const struct {
        const char* mode;
        bool records;
    } cases[] = {{"normal", true}, {"", true}, {"review", false}, {"browse", false}};
    for (const auto& c : cases) EXPECT_EQ(PlatformRecords(c.mode), c.records) << c.mode;
}

// A negative time counts as zero. The rounding to hundredths must happen before the split into
// units: 59.999 becomes 60.00 and carries into a full minute. 36000000 seconds are 10000 hours,
// one more than four digits can hold, so 1.2 gets its largest value and 2004 gets the true one.
TEST(PlatformValues, TimespansStayWithinWhatEachEditionTakes) {
    const struct {
        double seconds;
        const char* scorm12;
        const char* scorm2004;
    } cases[] = {
        {-3, "0000:00:00.00", "PT0H0M0.00S"},  // a clock set back
        {59.999, "0000:01:00.00", "PT0H1M0.00S"},
        {36000000, "9999:59:59.99", "PT10000H0M0.00S"},  // 1.2 has four digits of hours
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ScormTimespan(c.seconds, ScormVersion::Scorm12), c.scorm12) << c.seconds;
        EXPECT_EQ(ScormTimespan(c.seconds, ScormVersion::Scorm2004), c.scorm2004) << c.seconds;
    }
}

// Writes each lesson as a command line, then reads that line back to show that both sides agree on
// the option names. The description for people leaves out the pass mark, the lock and the
// language.
TEST(LessonCommandLine, StartsTheSameLessonOnTheDesktop) {
    const struct {
        Lesson lesson;
        const char* line;
        const char* described;
    } cases[] = {
        {Make(1), "quillfen1 --type 1 --range 10", "Type 1 Equations, numbers 0-10"},
        {Make(2, 20, 10, 80, true), "quillfen1 --type 2 --range 20 --test 10 --pass 80 --lock",
         "Type 2 Equations, numbers 0-20, problems: 10"},
        {[] {
             // Make() has no parameter for the language, so this case sets it afterwards.
             Lesson lesson = Make(4, 100, 5);
             lesson.language = "pt_BR";
             return lesson;
         }(),
         "quillfen1 --type 4 --range 100 --test 5 --lang pt_BR",
         "Type 4 Equations, numbers 0-100, problems: 5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LessonCommandLine(c.lesson), c.line);
        EXPECT_EQ(DescribeLesson(c.lesson), c.described);
        // Read back as the command line gives it, the line is the same lesson.
        std::vector<NamedValue> given;
        std::string name;
        // Walks through the words of the line: "--type" sets the name, and the "4" after it is
        // stored as type=4.
        for (size_t at = 0, next = 0; at < std::string(c.line).size(); at = next + 1) {
            next = std::string(c.line).find(' ', at);
            // The last word has no space after it. Without this, next + 1 would wrap round to 0
            // and the loop would never end.
            if (next == std::string::npos) next = std::string(c.line).size();
            const std::string word = std::string(c.line).substr(at, next - at);
            if (word.rfind("--", 0) == 0) {
                name = word.substr(2);
                // The lock is a bare switch with no word after it, so its value is supplied here.
                // The other options wait for the word that follows.
                if (name == "lock") given.push_back({"lock", "1"});
            } else if (!name.empty()) {
                // Reached only after an option has been seen, so the program's own name at the
                // start of the line is passed over.
                given.push_back({name, word});
            }
        }
        Lesson expected = c.lesson;
        // ReadLesson() passes over the language, as it is a setting of its own, so the lesson read
        // back has none.
        expected.language.clear();
        EXPECT_EQ(ReadLesson(given).lesson, expected) << c.line;
    }
}

// The lock takes the other practice screens out of the menu and refuses their commands too. Help,
// About and Exit stay.
TEST(LessonInForce, ALockedLessonOffersItsOwnPracticeScreenAlone) {
    LessonDrive drive(Make(2, 20, 0, {}, true));
    // Exit on a practice screen leads back to the welcome screen and does not end the program, and
    // that is where the menu is looked at.
    ASSERT_TRUE(drive.window.MenuCommand("mnuExit"));  // the practice screen's Exit
    EXPECT_EQ(drive.window.Flow().Active()->Name(), kWelcome);
    EXPECT_EQ(MenuNames(drive.window.ShownMenu()),
              (std::vector<std::string>{"mnuHelp", "mnuType2", "mnuAbout", "mnuExit"}));
    EXPECT_FALSE(drive.window.MenuCommand("mnuType1"));
    EXPECT_FALSE(drive.window.MenuCommand("mnuType4"));
    EXPECT_TRUE(drive.window.MenuCommand("mnuType2"));
    // Opened again from the menu, the screen still has the lesson's range of 20.
    EXPECT_TRUE(drive.Checked(kType2, "Option6"));

    // The same lesson without the lock, for contrast: it offers all four practice screens, so the
    // shorter menu above is due to the lock alone.
    LessonDrive open(Make(2, 20));
    ASSERT_TRUE(open.window.MenuCommand("mnuExit"));
    EXPECT_EQ(MenuNames(open.window.ShownMenu()),
              (std::vector<std::string>{"mnuHelp", "mnuType1", "mnuType2", "mnuType3", "mnuType4",
                                        "mnuAbout", "mnuExit"}));
}

// Sets up the program by hand, because LessonDrive always starts a lesson.
TEST(LessonInForce, WithoutALessonNothingChanges) {
    RecordingHost host;
    Program program{host, 11};
    program.Window().StartUp();
    // Callers get a null pointer when there is no lesson and must check for it before using it.
    EXPECT_EQ(program.LessonInForce(), nullptr);
    ASSERT_TRUE(program.Window().MenuCommand("mnuType2"));
    const Form& screen = *program.Window().Flow().Find(kType2);
    // With no lesson the screen opens on the range of 10, and the loop below shows that the other
    // ranges stay open to choice.
    EXPECT_TRUE(screen.Find("Option5")->checked);
    for (const char* option : {"Option5", "Option6", "Option7", "Option8"})
        EXPECT_TRUE(screen.Find(option)->enabled);
    EXPECT_FALSE(screen.Find("Label8")->visible);
}

}  // namespace
}  // namespace quillfen
