#include "desktop/qt_host.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QProcess>
#include <QTimer>
#include <QUrl>
#include <algorithm>

#include "desktop/result_dialog.h"
#include "i18n/translate.h"
#include "shell/command_words.h"
#ifdef Q_OS_WIN
#include "desktop/windows_start.h"
#endif

namespace quillfen::qt {

void QtHost::ShowMessage(const MessageBox& box) {
    if (beforeModal_) beforeModal_();
    QMessageBox message(QMessageBox::NoIcon, QString::fromStdString(box.title),
                        QString::fromStdString(box.text), QMessageBox::Ok, parent_);
    message.setObjectName("QuillfenMessage");
    message.setTextFormat(Qt::PlainText);
    // Some styles put an icon on dialog buttons; these boxes have a plain OK,
    // as the about box has.
    // The button says OK in the program's language, as the about box's does.
    if (QAbstractButton* ok = message.button(QMessageBox::Ok)) {
        ok->setIcon(QIcon());
        ok->setText(QString::fromUtf8(Tr("OK")));
    }
    message.exec();
    ActivateParent();
}

void QtHost::ShowResult(const ResultDocument& result) {
    if (beforeModal_) beforeModal_();
    ResultDialog dialog(result, parent_);
    dialog.exec();
    ActivateParent();
}

void QtHost::ActivateParent() {
    // The window behind is made active again, so its focus shows, also where no
    // window manager hands the activation back.
    if (parent_) {
        QWidget* window = parent_->window();
        window->activateWindow();
        if (QWidget* focus = window->focusWidget()) focus->setFocus(Qt::ActiveWindowFocusReason);
    }
}

SpeechEngine* QtHost::Speech() {
    if (speechTried_) return speech_.get();
    speechTried_ = true;
    if (speechModule_.isEmpty()) return nullptr;
    auto library = std::make_unique<QLibrary>(speechModule_);
    const auto create = reinterpret_cast<CreateSpeechEngine>(library->resolve(kCreateSpeechEngine));
    if (!create) {
        qInfo("Reading aloud has no speech module: %s", qPrintable(library->errorString()));
        return nullptr;
    }
    speech_.reset(create());
    // The module stays loaded while its engine lives, which is as long as the program.
    speechLibrary_ = std::move(library);
    return speech_.get();
}

bool QtHost::Speak(const Utterance& utterance) {
    SpeechEngine* speech = Speech();
    return speech && speech->Say(utterance.text, utterance.language, utterance.slow);
}

void QtHost::StopSpeaking() {
    if (speech_) speech_->Stop();
}

void QtHost::ShowNotice(const std::string& text) {
    if (!parent_) return;
    QWidget* window = parent_->window();
    if (!notice_) {
        notice_ = new QLabel(window);
        notice_->setObjectName("QuillfenNotice");
        notice_->setStyleSheet(
            "QLabel { background: #1f3f6e; color: white; padding: 6px 14px; border-radius: 4px; }");
        auto* timer = new QTimer(notice_);
        timer->setObjectName("QuillfenNoticeTimer");
        timer->setSingleShot(true);
        QObject::connect(timer, &QTimer::timeout, notice_, &QWidget::hide);
    }
    notice_->setText(QString::fromStdString(text));
    // On one line where the window has room, else wrapped to its width.
    const int room = std::max(window->width() - 16, 120);
    notice_->setWordWrap(false);
    notice_->adjustSize();
    if (notice_->width() > room) {
        notice_->setWordWrap(true);
        notice_->resize(room, notice_->heightForWidth(room));
    }
    // Above the program's windows, at the top in the middle, for a moment.
    notice_->move((window->width() - notice_->width()) / 2, 8);
    notice_->raise();
    notice_->show();
    notice_->findChild<QTimer*>("QuillfenNoticeTimer")->start(4000);
}

void QtHost::Beep() {
    QApplication::beep();
}

bool QtHost::StartProgram(const std::string& commandLine) {
#ifdef Q_OS_WIN
    // Windows programs take their command line whole.
    return StartCommandLine(commandLine);
#else
    // Split into words as a POSIX shell reads them, without any expansion, and
    // run without a shell.
    const auto words = SplitCommandWords(commandLine);
    return words && StartArguments(*words);
#endif
}

bool QtHost::StartArguments(const std::vector<std::string>& arguments) {
    if (arguments.empty() || arguments.front().empty()) return false;
    std::string program = arguments.front();
#ifndef _WIN32
    // A bare name is looked up in the absolute PATH folders only, never in the
    // current folder.
    if (program.find('/') == std::string::npos) {
        const auto found = FindExecutableOnPath(program);
        if (!found) return false;
        program = *found;
    }
#endif
    QStringList rest;
    for (size_t i = 1; i < arguments.size(); ++i) rest << QString::fromStdString(arguments[i]);
    return QProcess::startDetached(QString::fromStdString(program), rest);
}

void QtHost::OpenLink(const std::string& target) {
#ifdef Q_OS_WIN
    // The text itself goes to the shell, not a URL made of it.
    OpenWithShell(target);
#else
    QDesktopServices::openUrl(QUrl(QString::fromStdString(target)));
#endif
}

}  // namespace quillfen::qt
