/*
 * Builds the program on screen in a fixed order: settings, then the model on its host, then the
 * main window that draws the model. The host gets its parent window and its hook before StartUp
 * runs.
 */
#include "desktop/application.h"

#include <QApplication>
#include <QScreen>

#include "desktop/program_icon.h"
#include "shell/app_info.h"

namespace quillfen::qt {

Application::Application() : Application(LoadSettings(SettingsFilePath()), std::nullopt) {}

Application::Application(InstallationSettings settings, const std::optional<Lesson>& lesson)
    : program_(host_, std::move(settings)) {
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
    if (lesson) program_.StartLesson(*lesson);
    // StartUp and StartLesson changed the model after the view was built, so the widgets are
    // brought up to date here.
    view_->SyncAll();
}

}  // namespace quillfen::qt
