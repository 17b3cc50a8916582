#pragma once

#include <functional>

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

private:
    void ActivateParent();

    std::function<void()> beforeModal_;
    QWidget* parent_ = nullptr;
};

}  // namespace quillfen::qt
