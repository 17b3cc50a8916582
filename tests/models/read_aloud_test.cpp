// Reading aloud: off unless asked for; when on, the problem, each step, the
// judgement, the score, every message box and the focused control's name
// reach the device's speech in words of the student's language; the key
// turns it on and off, said and shown; a device without a voice is told once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/program.h"
#include "recording_host.h"
#include "shell/app_info.h"

namespace quillfen {
namespace {

struct Drive {
    RecordingHost host;
    Program program{host, 11};
    MainWindow& window = program.Window();

    Drive() {
        window.StartUp();
        window.MenuCommand("mnuType1");
    }
    // x + 5 = 7 drawn, 5 subtracted and the answer checked.
    void Problem() {
        for (double r : {0.35, 0.55, 0.1, 0.1}) program.QueueRandom(r);
        ASSERT_TRUE(window.Click(kType1, "cmdNextProblem"));
        ASSERT_TRUE(window.Click(kType1, "Option2"));
        ASSERT_TRUE(window.Type(kType1, "Text4", "5"));
        ASSERT_TRUE(window.Type(kType1, "Text5", "5"));
        ASSERT_TRUE(window.Click(kType1, "cmdDo"));
        ASSERT_TRUE(window.Click(kType1, "cmdCheck"));
    }
    std::vector<std::string> Heard() const {
        std::vector<std::string> texts;
        for (const Utterance& utterance : host.Utterances()) texts.push_back(utterance.text);
        return texts;
    }
};

TEST(ReadAloud, IsSilentUntilAskedForAndTheScreensStayAsTheyWere) {
    Drive silent;
    silent.Problem();
    silent.window.NoteFocus(kType1, "cmdNextProblem");
    EXPECT_TRUE(silent.host.Utterances().empty());
    EXPECT_TRUE(silent.host.Notices().empty());

    // The same problem read aloud: the screens say and show the same.
    Drive reading;
    reading.window.KeyReadAloud();
    reading.Problem();
    EXPECT_EQ(reading.host.Events().size(), silent.host.Events().size());
    EXPECT_EQ(reading.window.Flow().Find(kType1)->Spoken(),
              silent.window.Flow().Find(kType1)->Spoken());
}

TEST(ReadAloud, ReadsTheProblemEachStepTheJudgementAndTheFocusInWords) {
    Drive drive;
    drive.window.KeyReadAloud();
    EXPECT_EQ(drive.host.Notices(), std::vector<std::string>{"Read aloud on"});
    drive.Problem();
    drive.window.NoteFocus(kType1, "cmdStartOver");
    // The state, the problem, the step's new equation, the judgement's
    // message box, the screen's sentence of it, and the focused button.
    EXPECT_EQ(drive.Heard(),
              (std::vector<std::string>{"Read aloud on", "New problem: x plus 5 equals 7",
                                        "x equals 2", "Correct Answer",
                                        "Correct Answer. Answer: x equals 2", "Start Over"}));
    for (const Utterance& utterance : drive.host.Utterances()) {
        EXPECT_EQ(utterance.language, "en");
        EXPECT_FALSE(utterance.slow);
    }

    // The key again: speech stops, the state is shown, and nothing more is read.
    drive.host.ClearSpeech();
    drive.window.KeyReadAloud();
    EXPECT_EQ(drive.host.Stops(), 1);
    EXPECT_EQ(drive.host.Notices(), std::vector<std::string>{"Read aloud off"});
    drive.Problem();
    EXPECT_TRUE(drive.host.Utterances().empty());
}

TEST(ReadAloud, ADeviceWithoutAVoiceIsToldOnceAndASlowRateIsPassedOn) {
    Drive drive;
    drive.host.SetHasVoice(false);
    drive.window.Speech().Start(true, true);
    drive.Problem();
    drive.Problem();
    EXPECT_EQ(drive.host.Notices(),
              std::vector<std::string>{"No voice for English is installed on this device."});
    ASSERT_FALSE(drive.host.Utterances().empty());
    for (const Utterance& utterance : drive.host.Utterances()) EXPECT_TRUE(utterance.slow);
}

}  // namespace
}  // namespace quillfen
