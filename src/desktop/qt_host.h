#pragma once

#include <QLabel>
#include <QLibrary>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

#include "desktop/speech/speech_engine.h"
#include "shell/host.h"

class QWidget;

namespace quillfen::qt {

// The real world for the screens: Qt message boxes, the beep, programs started
// without a shell, links handed to the desktop.
class QtHost final : public Host {
public:
    // Runs before a message box opens, so that the screens show what the
    // student must see while it is up.
    void SetBeforeModal(std::function<void()> beforeModal) {
        beforeModal_ = std::move(beforeModal);
    }
    void SetParent(QWidget* parent) { parent_ = parent; }

    void ShowMessage(const MessageBox& box) override;
    void Beep() override;
    bool StartProgram(const std::string& commandLine) override;
    bool StartArguments(const std::vector<std::string>& arguments) override;
    void OpenLink(const std::string& target) override;
    void ShowResult(const ResultDocument& result) override;
    bool Speak(const Utterance& utterance) override;
    void StopSpeaking() override;
    void ShowNotice(const std::string& text) override;

    // Where the speech module is; it is loaded when first needed.
    void SetSpeechModule(const QString& path) { speechModule_ = path; }

private:
    void ActivateParent();
    SpeechEngine* Speech();

    std::function<void()> beforeModal_;
    QWidget* parent_ = nullptr;
    QString speechModule_;
    bool speechTried_ = false;
    std::unique_ptr<QLibrary> speechLibrary_;
    std::unique_ptr<SpeechEngine> speech_;
    QPointer<QLabel> notice_;
};

}  // namespace quillfen::qt
