// The translation layer: reading compiled catalogues, filling placeholders,
// finding the student's language, and the screens speaking it.
#include "i18n/translate.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "i18n/language.h"
#include "i18n/language_facts.h"
#include "practice/practice_screen.h"
#include "practice/spoken_equation.h"
#include "program/program.h"
#include "recording_host.h"
#include "shell/app_info.h"

namespace quillfen {
namespace {

const std::string kPrefix = QUILLFEN_CATALOGUE_PREFIX;

std::string Bytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Each test starts and ends in English, as the program does.
class Translation : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(UseLanguage("en", kPrefix)); }
    void TearDown() override { UseLanguage("en", kPrefix); }
};

TEST_F(Translation, ReadsACompiledCatalogueAndRefusesWhatIsNone) {
    const std::string bytes = Bytes(CatalogueFile(kPrefix, "de"));
    const auto catalogue = Catalogue::FromMo(bytes);
    ASSERT_TRUE(catalogue);
    EXPECT_STREQ(catalogue->Find("Add"), "Addieren");
    EXPECT_STREQ(catalogue->Find("{1} over {2}"), "{1} durch {2}");
    EXPECT_EQ(catalogue->Find("Quillfen 1"), nullptr);
    EXPECT_EQ(catalogue->Find(""), nullptr);  // the header is no text
    for (const std::string& broken : {std::string(), std::string("not a catalogue at all"),
                                      bytes.substr(0, 40), bytes.substr(0, bytes.size() / 2)})
        EXPECT_FALSE(Catalogue::FromMo(broken)) << broken.size();
}

TEST(Fill, PutsEachValueWhereItsPlaceholderStands) {
    struct Case {
        const char* pattern;
        std::vector<std::string> values;
        const char* filled;
    };
    const std::vector<Case> cases = {
        {"{1} over {2}", {"X", "4"}, "X over 4"},
        {"{2} durch {1}", {"4", "X"}, "X durch 4"},
        {"{1}: {2}; try '{1} --help'", {"q", "bad"}, "q: bad; try 'q --help'"},
        {"{3} and {0} and {", {"a"}, "{3} and {0} and {"},
        {"no placeholder", {"a"}, "no placeholder"},
    };
    for (const Case& c : cases) {
        std::string filled;
        if (c.values.size() == 1)
            filled = Fill(c.pattern, {c.values[0]});
        else
            filled = Fill(c.pattern, {c.values[0], c.values[1]});
        EXPECT_EQ(filled, c.filled) << c.pattern;
    }
}

TEST(LanguageCode, NamesTheLanguageOrNothing) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"de", "de"},         {"de_DE.UTF-8", "de"}, {"fr-CA", "fr"},    {"ES_es", "es"},
        {"de_DE@euro", "de"}, {"pt_BR", "pt"},       {"ast", "ast"},     {"C", "en"},
        {"POSIX", "en"},      {"C.UTF-8", "en"},     {"en_GB", "en"},    {"", nullptr},
        {"d", nullptr},       {"deutsch", nullptr},  {"de_", nullptr},   {"12", nullptr},
        {"de DE", nullptr},   {"../de", nullptr},    {"de_D!", nullptr}, {"de@", nullptr},
    };
    for (const auto& [code, language] : cases) {
        const auto found = LanguageOfCode(code);
        if (language)
            EXPECT_EQ(found, std::optional<std::string>(language)) << code;
        else
            EXPECT_FALSE(found) << code;
    }
}

TEST(LanguageCode, FollowsTheLocaleVariablesInGettextsOrder) {
    using Environment = std::vector<std::pair<const char*, const char*>>;
    const std::vector<std::pair<Environment, const char*>> cases = {
        {{}, "en"},
        {{{"LANG", "de_DE.UTF-8"}}, "de"},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}}, "fr"},
        {{{"LANG", "de_DE"}, {"LC_MESSAGES", "fr_FR"}, {"LC_ALL", "es_ES"}}, "es"},
        {{{"LC_ALL", "es_ES"}, {"LANGUAGE", "fr:de"}}, "fr"},
        // the first shipped language of the list; English ends the search
        {{{"LANGUAGE", "sv:de_AT:fr"}}, "de"},
        {{{"LANGUAGE", "en:de"}, {"LANG", "fr_FR"}}, "en"},
        {{{"LANGUAGE", "sv"}, {"LANG", "fr_FR"}}, "fr"},
        // each language shipped, from the names its desktops give; Brazilian
        // Portuguese serves Portugal as well
        {{{"LANG", "it_IT.UTF-8"}}, "it"},
        {{{"LC_MESSAGES", "nl_BE.UTF-8"}, {"LANG", "en_US.UTF-8"}}, "nl"},
        {{{"LANG", "pl_PL.UTF-8"}}, "pl"},
        {{{"LC_ALL", "pt_BR.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, "pt"},
        {{{"LANGUAGE", "pt_PT:pt_BR:pt"}}, "pt"},
        {{{"LANGUAGE", "uk"}, {"LANG", "ru_UA.UTF-8"}}, "uk"},
        {{{"LANGUAGE", "sv:uk_UA"}}, "uk"},
        // a language not shipped, or C, gives English silently
        {{{"LANG", "sv_SE.UTF-8"}}, "en"},
        {{{"LC_ALL", "C"}, {"LANG", "de_DE"}}, "en"},
        {{{"LANG", ""}, {"LC_MESSAGES", ""}}, "en"},
    };
    for (const auto& [set, expected] : cases) {
        const Environment& environment = set;  // a lambda cannot take a binding
        const auto variable = [&environment](const char* name) -> const char* {
            for (const auto& [key, value] : environment)
                if (std::string(key) == name) return value;
            return nullptr;
        };
        EXPECT_EQ(LanguageFromEnvironment(variable), expected)
            << (environment.empty() ? "" : environment.front().second);
    }
}

// Every language shipped has its catalogue built under its own code, and that
// catalogue is in the language: the menu's Exit in each.
TEST_F(Translation, EachShippedLanguageFindsItsOwnCatalogue) {
    const std::vector<std::pair<std::string, const char*>> exits = {
        {"de", "Beenden"},   {"es", "Salir"},   {"fr", "Quitter"}, {"it", "Esci"},
        {"nl", "Afsluiten"}, {"pl", "Zakończ"}, {"pt", "Sair"},    {"uk", "Вихід"},
    };
    ASSERT_EQ(exits.size(), kShippedLanguages.size());
    for (const auto& [language, exit] : exits) {
        EXPECT_TRUE(IsShipped(language)) << language;
        ASSERT_TRUE(UseLanguage(language, kPrefix)) << language;
        EXPECT_EQ(LanguageInUse(), language);
        EXPECT_STREQ(Tr("Exit"), exit) << language;
    }
}

// A line added to po/LINGUAS needs its row in the table of facts: without it
// the language would show numbers with a point and be named "English".
TEST(LanguageFacts, EveryShippedLanguageHasItsRow) {
    for (const std::string_view code : kShippedLanguages) {
        const LanguageFacts* facts = FactsOf(code);
        ASSERT_NE(facts, nullptr) << "po/LINGUAS ships " << code
                                  << ", but src/i18n/language_facts.cpp has no row for it";
        EXPECT_EQ(facts->code, code);
        ASSERT_NE(facts->englishName, nullptr) << code;
        EXPECT_STRNE(facts->englishName, "English") << code;
        EXPECT_TRUE(facts->windowsLocale.starts_with(std::string(code) + "-"))
            << code << ": Windows locale " << facts->windowsLocale;
    }
}

TEST(LanguageFacts, GiveTheDecimalMarkAndTheNameOfEachCode) {
    struct Case {
        const char* code;
        DecimalMark mark;
        const char* name;
        const char* windowsLocale;  // null: the code has no row
    };
    const std::vector<Case> cases = {
        {"de", DecimalMark::Comma, "German", "de-DE"},
        {"pt", DecimalMark::Comma, "Portuguese", "pt-BR"},
        {"uk", DecimalMark::Comma, "Ukrainian", "uk-UA"},
        {"en", DecimalMark::Point, "English", "en-US"},
        {"sv", DecimalMark::Point, "English", nullptr},
        {"", DecimalMark::Point, "English", nullptr},
        {"de_DE", DecimalMark::Point, "English", nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DecimalMarkOf(c.code), c.mark) << c.code;
        EXPECT_STREQ(LanguageEnglishName(c.code), c.name) << c.code;
        const LanguageFacts* facts = FactsOf(c.code);
        if (c.windowsLocale) {
            ASSERT_NE(facts, nullptr) << c.code;
            EXPECT_EQ(facts->windowsLocale, c.windowsLocale) << c.code;
        } else {
            EXPECT_EQ(facts, nullptr) << c.code;
        }
    }
}

TEST_F(Translation, ALanguageWithoutCatalogueGivesEnglish) {
    EXPECT_FALSE(UseLanguage("sv", kPrefix));
    EXPECT_EQ(LanguageInUse(), "en");
    EXPECT_FALSE(UseLanguage("de", "/nonexistent"));
    EXPECT_STREQ(Tr("Add"), "Add");
    EXPECT_TRUE(UseLanguage("fr", kPrefix));
    EXPECT_EQ(LanguageInUse(), "fr");
    EXPECT_STREQ(Tr("Add"), "Additionner");
    EXPECT_STREQ(Tr("a text no catalogue holds"), "a text no catalogue holds");
}

// A Type 4 screen driven in German: what it shows, says and names.
TEST_F(Translation, ScreensShowAndSpeakTheLanguageInUse) {
    ASSERT_TRUE(UseLanguage("de", kPrefix));
    RecordingHost host;
    Program program{host, 7};
    MainWindow& window = program.Window();
    window.StartUp();
    EXPECT_EQ(window.ShownMenu().front().caption, "Hilfe");
    EXPECT_EQ(window.Flow().Find(kWelcome)->Find("Label2")->text, "Version 3.0.0");
    window.MenuCommand("mnuType2");
    const auto& screen = static_cast<const PracticeScreen&>(*window.Flow().Find(kType2));
    EXPECT_EQ(screen.Caption(), "Gleichungstyp 2");
    EXPECT_EQ(screen.Find("cmdCheck")->text, "Antwort prüfen");
    EXPECT_EQ(screen.SpokenName(*screen.Find("Text4")), "Zahl für die linke Seite");
    // A draw of 4x = 12, and Do Operation with no number typed.
    for (double r : {0.2, 0.9, 0.1, 0.1}) program.QueueRandom(r);
    ASSERT_TRUE(window.Click(kType2, "cmdNextProblem"));
    EXPECT_EQ(screen.Spoken().rfind("Neue Aufgabe: ", 0), 0U) << screen.Spoken();
    ASSERT_TRUE(window.Click(kType2, "cmdDo"));
    ASSERT_FALSE(host.Events().empty());
    EXPECT_EQ(host.Events().back().message.text,
              "Gib eine Zahl ein, um die Rechenoperation auszuführen");
    EXPECT_EQ(host.Events().back().message.title, kAppTitle);
}

// German and French write 2,5: a field takes a comma (or a point) as the
// decimal separator, and every number shown or said carries the comma, with a
// 0 before a bare fraction. One case a screen: a draw, one step with the
// student's two numbers, and what the screen then shows and says.
TEST_F(Translation, NumbersTakeTheDecimalCommaInGermanAndFrench) {
    struct Shown {
        const char* control;
        const char* text;
    };
    struct Case {
        const char* name;
        const char* menu;
        const char* screen;
        std::vector<double> draw;
        const char* option;
        const char* left;
        const char* right;
        std::vector<Shown> shown;
        const char* spoken;
    };
    const std::vector<Case> cases = {
        // x + 5 = 7 minus 2,5: applied as 2.5, not as 2.
        {"2,5 on both sides",
         "mnuType1",
         kType1,
         {0.35, 0.55, 0.1, 0.1},
         "Option2",
         "2,5",
         "2,5",
         {{"Label4", "+ 2,5"}, {"Label5", "+  4,5"}, {"Text3", " 4,5"}},
         "X + 2,5 = 4,5"},
        // 4x = 44 times ,5: read as 0.5, not refused as no number.
        {",5 on both sides",
         "mnuType2",
         kType2,
         {0.2, 0.9, 0.1, 0.1},
         "Option3",
         ",5",
         ",5",
         {{"Label19", " 2"}, {"Label5", " 22"}},
         "2X = 22"},
        // x/4 = 3 times 2,5 and 2.5: the same number on both sides.
        {"2,5 and 2.5",
         "mnuType3",
         kType3,
         {0.2, 0.15, 0.1, 0.1},
         "Option3",
         "2,5",
         "2.5",
         {{"Label19", " 0,625"}, {"Label5", " 7,5"}, {"Text3", "7,5"}},
         "0,625X = 7,5"},
        // 5x + 10 = 35 divided by 2: a problem gone fractional.
        {"divided by 2",
         "mnuType4",
         kType4,
         {0.3, 0.0, 0.5, 0.1, 0.1},
         "Option4",
         "2",
         "2",
         {{"Label19", " 2,5"}, {"Label4", "+ 5"}, {"Label5", " 17,5"}},
         "2,5X + 5 = 17,5"},
    };
    for (const Case& c : cases) {
        for (const char* language : {"de", "fr"}) {
            SCOPED_TRACE(std::string(language) + ": " + c.name);
            ASSERT_TRUE(UseLanguage(language, kPrefix));
            RecordingHost host;
            Program program{host, 7};
            MainWindow& window = program.Window();
            window.StartUp();
            ASSERT_TRUE(window.MenuCommand(c.menu));
            for (double r : c.draw) program.QueueRandom(r);
            ASSERT_TRUE(window.Click(c.screen, "cmdNextProblem"));
            ASSERT_TRUE(window.Click(c.screen, c.option));
            ASSERT_TRUE(window.Type(c.screen, "Text4", c.left));
            ASSERT_TRUE(window.Type(c.screen, "Text5", c.right));
            const size_t before = host.Events().size();
            ASSERT_TRUE(window.Click(c.screen, "cmdDo"));
            EXPECT_EQ(host.Events().size(), before)
                << "a message: " << host.Events().back().message.text;
            const auto& screen = static_cast<const PracticeScreen&>(*window.Flow().Find(c.screen));
            for (const Shown& shown : c.shown)
                EXPECT_EQ(screen.Find(shown.control)->text, shown.text) << shown.control;
            EXPECT_EQ(screen.Spoken(), c.spoken);
        }
    }
}

TEST_F(Translation, SpokenFractionIsOneSentenceInTheLanguage) {
    ASSERT_TRUE(UseLanguage("es", kPrefix));
    const std::string spoken = SpokenEquation({"-", " 4", "----------", "", "-3.5"});
    UseLanguage("en", kPrefix);
    EXPECT_EQ(spoken, "-X entre 4 = -3.5");
    EXPECT_EQ(SpokenEquation({"-", " 4", "----------", "", "-3.5"}), "-X over 4 = -3.5");
}

}  // namespace
}  // namespace quillfen
