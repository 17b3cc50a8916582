/*
 * Tests how a list of named values becomes a handout, and how that handout is written out as link
 * parameters, a command line, a package name and a filled manifest. HandoutOf turns the values
 * into a handout or gives nothing; the writers then work from the handout alone. Two tests set its
 * fields directly, which lets them use values without going through HandoutOf.
 */
#include "lesson/handout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillfen {
namespace {

TEST(Handout, IsWrittenTheSameForTheLinkTheCommandLineAndThePackage) {
    const struct {
        // The order given does not carry over: the third case starts with readaloud, yet each form
        // starts with type. A range left out is written as 10.
        std::vector<NamedValue> given;
        const char* parameters;
        // A switch stands bare here: lock=1 in the link becomes --lock, and lock1 in the package
        // name.
        const char* commandLine;
        const char* package;
    } cases[] = {
        {{{"type", "1"}},
         "type=1&range=10",
         "quillfen1 --type 1 --range 10",
         "quillfen1-type1-range10"},
        {{{"type", "2"},
          {"range", "20"},
          {"test", "10"},
          {"lock", "1"},
          {"lang", "de"},
          {"readaloud", "1"}},
         "type=2&range=20&test=10&lock=1&lang=de&readaloud=1",
         "quillfen1 --type 2 --range 20 --test 10 --lock --lang de --read-aloud",
         "quillfen1-type2-range20-test10-lock1-langde-readaloud1"},
        // Reading aloud off adds nothing; a language of a region keeps its form.
        {{{"readaloud", "0"}, {"lang", "pt_BR"}, {"type", "4"}, {"pass", "60"}, {"test", "5"}},
         "type=4&range=10&test=5&pass=60&lang=pt_BR",
         "quillfen1 --type 4 --range 10 --test 5 --pass 60 --lang pt_BR",
         "quillfen1-type4-range10-test5-pass60-langpt_BR"},
    };
    for (const auto& c : cases) {
        const auto handout = HandoutOf(c.given);
        // Must stop the test on an empty result, since the lines below dereference it.
        ASSERT_TRUE(handout) << c.parameters;
        EXPECT_EQ(HandoutParameters(*handout), c.parameters);
        EXPECT_EQ(HandoutCommandLine(*handout), c.commandLine);
        EXPECT_EQ(PackageName(*handout), c.package);
    }
}

TEST(Handout, NeedsALessonThatHolds) {
    EXPECT_FALSE(HandoutOf({}));
    EXPECT_FALSE(HandoutOf({{"lang", "de"}, {"readaloud", "1"}}));
    // A type alone makes a lesson, as type 1 does above, but 5 is refused.
    EXPECT_FALSE(HandoutOf({{"type", "5"}}));
}

TEST(Handout, KeepsAnOddLanguageInsideItsOwnParameter) {
    Handout handout{};
    // Unescaped, the & would end lang and start a second type parameter.
    handout.lesson.language = "de&type=3";
    EXPECT_EQ(HandoutParameters(handout), "type=1&range=10&lang=de%26type%3D3");
}

TEST(FilledManifest, NamesTheLessonEscapedForXml) {
    Handout handout{};
    handout.lesson.type = 2;
    handout.lesson.rangeMax = 20;
    handout.lesson.testProblems = 10;
    handout.lesson.language = "de";
    handout.readAloud = true;
    // The template holds @TITLE@ twice, so one replacement would not be enough. The parameters
    // gain a leading ? and each & between them becomes &amp;.
    const std::string manifest = FilledManifest(
        "<manifest identifier=\"@IDENTIFIER@\"><title>@TITLE@</title>"
        "<item parameters=\"@PARAMETERS@\"><title>@TITLE@</title></item><file "
        "href=\"a.js\"/></manifest>",
        handout);
    EXPECT_EQ(manifest,
              "<manifest identifier=\"quillfen1-type2-range20-test10-langde-readaloud1\">"
              "<title>Quillfen 1: Type 2 Equations, numbers 0-20, problems: 10</title>"
              "<item parameters=\"?type=2&amp;range=20&amp;test=10&amp;lang=de&amp;readaloud=1\">"
              "<title>Quillfen 1: Type 2 Equations, numbers 0-20, problems: 10</title></item>"
              "<file href=\"a.js\"/></manifest>");
}

}  // namespace
}  // namespace quillfen
