/*
 * Carries out the screens' requests through Qt. A message box holds its caller until it is
 * answered, starting a program reports success or failure, and opening a link reports nothing.
 */
#include "shell/qt/qt_host.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QProcess>
#include <QUrl>

#ifdef Q_OS_WIN
#include "shell/windows_start.h"
#endif

namespace quillfen::qt {

void QtHost::ShowMessage(const MessageBox& box) {
    if (beforeModal_) beforeModal_();
    QMessageBox message(QMessageBox::NoIcon, QString::fromStdString(box.title),
                        QString::fromStdString(box.text), QMessageBox::Ok, parent_);
    message.setObjectName("QuillfenMessage");
    // Without this, text that looks like HTML would be shown as markup.
    message.setTextFormat(Qt::PlainText);
    message.exec();
}

void QtHost::Beep() {
    QApplication::beep();
}

bool QtHost::StartProgram(const std::string& commandLine) {
#ifdef Q_OS_WIN
    // Windows programs take their command line whole.
    return StartCommandLine(commandLine);
#else
    // Split as a shell splits words, but run without a shell.
    QStringList arguments = QProcess::splitCommand(QString::fromStdString(commandLine));
    // An empty or blank command line leaves no program name to take.
    if (arguments.isEmpty()) return false;
    const QString program = arguments.takeFirst();
    return QProcess::startDetached(program, arguments);
#endif
}

void QtHost::OpenLink(const std::string& target) {
    QDesktopServices::openUrl(QUrl(QString::fromStdString(target)));
}

}  // namespace quillfen::qt
