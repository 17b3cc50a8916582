#pragma once

#include <memory>
#include <optional>

#include "desktop/main_window_view.h"
#include "desktop/qt_host.h"
#include "program/program.h"

namespace quillfen::qt {

// The program on screen: the models, the Qt host and the main window, started
// up and shown maximised. Needs a QApplication.
class Application {
public:
    // As installed: the settings file read here, and no lesson.
    Application();
    // With the installation settings read, and the lesson to start, if any.
    Application(InstallationSettings settings, const std::optional<Lesson>& lesson);
    MainWindowView& View() { return *view_; }
    Program& Model() { return program_; }
    QtHost& TheHost() { return host_; }

private:
    QtHost host_;
    Program program_;
    std::unique_ptr<MainWindowView> view_;
};

}  // namespace quillfen::qt
