#pragma once

#include <string>
#include <vector>

#include "lesson/lesson_run.h"
#include "shell/host.h"

namespace quillfen {

// A host that answers every message box with OK at once and records what the
// screens asked for, in order.
class RecordingHost final : public Host {
public:
    enum class Kind { Message, Beep, Started, Opened };
    struct Event {
        Kind kind;
        MessageBox message;  // for Kind::Message
        std::string text;    // the command line or the link
        // For a start from separate arguments: those arguments (the text
        // holds them joined by blanks).
        std::vector<std::string> arguments;
    };

    void ShowMessage(const MessageBox& box) override {
        events_.push_back({Kind::Message, box, {}, {}});
    }
    void Beep() override { events_.push_back({Kind::Beep, {}, {}, {}}); }
    bool StartProgram(const std::string& commandLine) override {
        events_.push_back({Kind::Started, {}, commandLine, {}});
        return startSucceeds_;
    }
    bool StartArguments(const std::vector<std::string>& arguments) override {
        events_.push_back({Kind::Started, {}, JoinedArguments(arguments), arguments});
        return startSucceeds_;
    }
    void OpenLink(const std::string& target) override {
        events_.push_back({Kind::Opened, {}, target, {}});
    }

    // A result view is not one of the events a scenario takes: it is kept
    // apart, for the lesson's tests.
    void ShowResult(const ResultDocument& result) override { results_.push_back(result); }
    const std::vector<ResultDocument>& Results() const { return results_; }

    // What is read aloud, and the notices shown, are kept apart too: no
    // scenario hears them.
    bool Speak(const Utterance& utterance) override {
        utterances_.push_back(utterance);
        return hasVoice_;
    }
    void StopSpeaking() override { ++stops_; }
    void ShowNotice(const std::string& text) override { notices_.push_back(text); }
    const std::vector<Utterance>& Utterances() const { return utterances_; }
    const std::vector<std::string>& Notices() const { return notices_; }
    int Stops() const { return stops_; }
    void SetHasVoice(bool hasVoice) { hasVoice_ = hasVoice; }
    void ClearSpeech() {
        utterances_.clear();
        notices_.clear();
        stops_ = 0;
    }

    void SetStartSucceeds(bool succeeds) { startSucceeds_ = succeeds; }
    const std::vector<Event>& Events() const { return events_; }
    void Clear() { events_.clear(); }

private:
    std::vector<Event> events_;
    std::vector<ResultDocument> results_;
    std::vector<Utterance> utterances_;
    std::vector<std::string> notices_;
    int stops_ = 0;
    bool hasVoice_ = true;
    bool startSucceeds_ = true;
};

}  // namespace quillfen
