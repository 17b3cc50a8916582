#include "app/application.h"

#include <QApplication>
#include <QScreen>
#include <QStringList>

#include "shell/app_info.h"
#include "shell/qt/program_icon.h"

namespace quillfen::qt {

Application::Application() {
    // A test hook, not a setting: QUILLFEN_TEST_DRAWS="0.35 0.55 0.1 0.1"
    // queues the numbers the first draws take, so that a test of the real
    // program knows the problems it will be given. Numbers outside [0, 1)
    // are ignored.
    const QStringList draws =
        qEnvironmentVariable("QUILLFEN_TEST_DRAWS").split(' ', Qt::SkipEmptyParts);
    for (const QString& draw : draws) {
        bool ok = false;
        const double value = draw.toDouble(&ok);
        if (ok && value >= 0 && value < 1) program_.QueueRandom(value);
    }
    QApplication::setApplicationName(kAppTitle);
    QApplication::setApplicationVersion(
        QString("%1.%2.%3").arg(kVersionMajor).arg(kVersionMinor).arg(kVersionRevision));
    QApplication::setWindowIcon(ProgramIcon());
    view_ = std::make_unique<MainWindowView>(program_.Window());
    host_.SetParent(view_.get());
    host_.SetBeforeModal([this] { view_->SyncAll(); });
    // Without a window manager a maximise request is not honoured: start
    // with the whole available screen anyway.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        view_->setGeometry(screen->availableGeometry());
    view_->showMaximized();
    program_.Window().StartUp();
    view_->SyncAll();
}

}  // namespace quillfen::qt
