#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shell/form.h"
#include "shell/screen_flow.h"
#include "shell/services.h"
#include "speech/read_aloud.h"

namespace quillfen {

class Drill;
class Host;
class Registry;
class FileSystem;
struct InstallationSettings;
struct Lesson;

// The main window MDIForm1 without its toolkit: its menu bar, start-up and
// shutdown, and the one entry point for everything the student does to any
// screen. Screens are registered with Flow() before StartUp().
class MainWindow {
public:
    MainWindow(Drill& drill, Host& host, const InstallationSettings& settings, Registry& registry,
               const FileSystem& files);

    ScreenFlow& Flow() { return flow_; }
    const ScreenFlow& Flow() const { return flow_; }
    Services& ScreenServices() { return services_; }

    // Opens the welcome screen and writes the version line into it.
    void StartUp();
    // The lesson in force from now on: a locked one takes the other
    // practice screens' commands off the main menu.
    void UseLesson(const Lesson& lesson);
    bool Running() const { return running_; }
    const std::string& Caption() const { return caption_; }

    // The menu bar as it is shown now: the active child's own menu when it has
    // one, else the main window's. owner is the child whose menu it is, or
    // nullptr for the main menu.
    const std::vector<MenuItem>& ShownMenu() const;
    const Form* ShownMenuOwner() const;

    // Each returns false when the student could not have done it (the command
    // is not on the shown menu bar, the screen is not open, the control cannot
    // take it).
    bool MenuCommand(std::string_view name);
    bool Click(std::string_view screen, std::string_view control);
    bool Type(std::string_view screen, std::string_view control, std::string text);
    bool KeyEnter();
    bool KeyEscape();
    bool Activate(std::string_view screen);
    // The student moved the keyboard focus (with the mouse or the Tab key).
    void NoteFocus(std::string_view screen, std::string_view control);
    // The read-aloud key (F2): reading aloud turned on or off.
    void KeyReadAloud();
    // Reading aloud: how the settings start it, and the device's answer
    // that it has no voice.
    ReadAloud& Speech() { return readAloud_; }
    // The window's own close control; the welcome screen and the about box
    // have none.
    bool CloseByControl(std::string_view screen);
    // The main window's close control: ends the program like the main Exit.
    void Close();

private:
    void MainMenuCommand(std::string_view name);
    template <typename Action>
    bool OnScreen(std::string_view screen, Action action);
    // What the screen acted on and the active screen now say is read aloud.
    void Heard(std::string_view screen);

    std::string caption_;
    std::vector<MenuItem> menu_;
    // Between the screens and the host: message boxes pass through it.
    ReadAloud readAloud_;
    ScreenFlow flow_;
    Services services_;
    bool running_ = true;
};

}  // namespace quillfen
