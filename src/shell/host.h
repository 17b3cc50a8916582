#pragma once

#include <string>
#include <utility>
#include <vector>

namespace quillfen {

// Everything a screen asks of the world outside its own controls. The Qt layer
// does it for real; tests and the scenario runner record it.
struct MessageBox {
    std::string title;
    std::string text;
    bool okButtonOnly = true;
    bool icon = false;
};

// The result as a student hands it in, in the student's language: a title,
// the facts each as a caption and a value, and a line for each problem.
struct ResultDocument {
    std::string title;
    std::vector<std::pair<std::string, std::string>> facts;
    std::string problemsHeading;
    struct Line {
        std::string number;  // "1."
        std::string equation;
        std::string answer;
        std::string judgement;  // "right" or "wrong"
    };
    std::vector<Line> problems;
    std::string nameCaption;  // before the field where the student types a name
};

// A text to be spoken aloud by the device, in a language ("de"), at the
// usual rate or slower.
struct Utterance {
    std::string text;
    std::string language;
    bool slow = false;
    bool operator==(const Utterance&) const = default;
};

class Host {
public:
    virtual ~Host() = default;
    // Modal: returns once the student has answered with OK.
    virtual void ShowMessage(const MessageBox& box) = 0;
    virtual void Beep() = 0;
    // Starts a program detached; false when it could not be started.
    virtual bool StartProgram(const std::string& commandLine) = 0;
    // Starts the program file arguments[0] detached with the rest as its
    // arguments, each passed as it stands: nothing is split or quoted again.
    virtual bool StartArguments(const std::vector<std::string>& arguments) = 0;
    // Hands a text (a web address) to the system to be opened.
    virtual void OpenLink(const std::string& target) = 0;
    // Shows the result of a lesson's test, which the student may print or
    // save. A host without a result view shows nothing.
    virtual void ShowResult(const ResultDocument& result) { (void)result; }
    // Speaks the text aloud, cutting off what is still being spoken; false
    // when the device has no voice for its language (or no speech at all).
    virtual bool Speak(const Utterance& utterance) {
        (void)utterance;
        return false;
    }
    virtual void StopSpeaking() {}
    // A short notice shown for a moment over the program, which needs no
    // answer: read-aloud turned on or off, no voice for the language.
    virtual void ShowNotice(const std::string& text) { (void)text; }
};

// A start from separate arguments as a record of what was started shows it:
// the arguments joined by blanks.
inline std::string JoinedArguments(const std::vector<std::string>& arguments) {
    std::string joined;
    for (size_t i = 0; i < arguments.size(); ++i) joined += (i ? " " : "") + arguments[i];
    return joined;
}

}  // namespace quillfen
