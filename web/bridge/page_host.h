#pragma once

#include <string>
#include <utility>
#include <vector>

#include "json.h"
#include "shell/host.h"

namespace quillfen::web {

// The host of the page: the models' requests are kept, in order, until the
// page takes them. The page shows each message box and waits for its OK
// before it goes on to the next request.
class PageHost final : public Host {
public:
    struct Request {
        const char* kind;
        std::string text;
        std::string title;  // a message box's; the language of a text to speak
        bool slow = false;  // a text to speak at the slower rate
    };

    void ShowMessage(const MessageBox& box) override {
        requests_.push_back({"message", box.text, box.title});
    }
    void Beep() override { requests_.push_back({"beep", {}, {}}); }
    // A browser starts no program; a test page may stand in for one.
    bool StartProgram(const std::string& commandLine) override {
        if (!programsStart_) return false;
        requests_.push_back({"start", commandLine, {}});
        return true;
    }
    // A program given as separate arguments reads as its words joined by blanks.
    bool StartArguments(const std::vector<std::string>& arguments) override {
        return StartProgram(JoinedArguments(arguments));
    }
    void OpenLink(const std::string& target) override { requests_.push_back({"link", target, {}}); }
    // The result of a lesson's test, as JSON in the request's text.
    void ShowResult(const ResultDocument& result) override;
    // The page speaks through the browser's speech, and tells the models
    // when it has no voice for the language.
    bool Speak(const Utterance& utterance) override {
        requests_.push_back({"speak", utterance.text, utterance.language, utterance.slow});
        return true;
    }
    void StopSpeaking() override { requests_.push_back({"stop-speaking", {}, {}}); }
    void ShowNotice(const std::string& text) override { requests_.push_back({"notice", text, {}}); }

    void SetProgramsStart(bool start) { programsStart_ = start; }
    std::vector<Request> Take() { return std::exchange(requests_, {}); }

private:
    std::vector<Request> requests_;
    bool programsStart_ = false;
};

// The requests the host kept, taken from it, as a JSON array.
void WriteRequests(Json& json, PageHost& host);

}  // namespace quillfen::web
