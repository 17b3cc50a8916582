#pragma once

#include <map>
#include <string>
#include <string_view>

#include "shell/host.h"

namespace quillfen {

class Form;

// Reading aloud, for a student who reads slowly: off unless asked for. While
// it is on, each sentence the screens say for a screen reader (a new problem,
// a step's new equation, the answer and its judgement, the score), every
// message box and the name of each control the focus moves to are handed to
// the device's speech, put into words (Verbalize) and in the student's
// language; each cuts off the one before. It stands between the screens and
// the host: a message box passes through it on its way to the host.
class ReadAloud final : public Host {
public:
    explicit ReadAloud(Host& host) : host_(host) {}

    bool On() const { return on_; }
    bool Slow() const { return slow_; }
    // As the settings start it: nothing is said.
    void Start(bool on, bool slow);
    // The student's key: on or off, said and shown for a moment either way.
    void Toggle();

    // After each action of the student: a new sentence of the screen is read.
    void AfterAction(const Form& active);
    // The focus moved to a control of that screen: its name is read.
    void FocusMoved(const Form& screen, std::string_view control);
    // The device has no voice for the student's language: said once, on the
    // screen, and nothing else changes.
    void NoVoice();

    void ShowMessage(const MessageBox& box) override;
    void Beep() override { host_.Beep(); }
    bool StartProgram(const std::string& commandLine) override {
        return host_.StartProgram(commandLine);
    }
    bool StartArguments(const std::vector<std::string>& arguments) override {
        return host_.StartArguments(arguments);
    }
    void OpenLink(const std::string& target) override { host_.OpenLink(target); }
    void ShowResult(const ResultDocument& result) override { host_.ShowResult(result); }
    bool Speak(const Utterance& utterance) override { return host_.Speak(utterance); }
    void StopSpeaking() override { host_.StopSpeaking(); }
    void ShowNotice(const std::string& text) override { host_.ShowNotice(text); }

private:
    void Read(std::string_view sentence);

    Host& host_;
    bool on_ = false;
    bool slow_ = false;
    bool noVoiceSaid_ = false;
    // The count of sentences of each screen already read or passed over.
    std::map<std::string, unsigned, std::less<>> heard_;
};

}  // namespace quillfen
