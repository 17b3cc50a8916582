/*
 * Carries the student's clicks, typing, keys and menu commands to the open screens, and keeps the
 * menu bar, start-up and shutdown. An action finds its screen and runs there; then screens that
 * closed are collected, and last the read-aloud object is told what to look at. That order matters
 * because a screen may close while it handles an action. Closing the main window clears a flag,
 * after which clicks, typing and menu commands return false.
 */
#include "program/main_window.h"

#include "i18n/translate.h"
#include "lesson/lesson_run.h"
#include "program/welcome.h"
#include "shell/app_info.h"

namespace quillfen {
namespace {

// The names are keys: MainMenuCommand compares them, and UseLesson picks out the practice commands
// by their mnuType prefix. A renamed or added item has to be matched there.
std::vector<MenuItem> MainMenu() {
    return {
        {"mnuHelp",
         Tr("Help"),
         {{"mnuGen", Tr("General"), {}}, {"mnuSolution", Tr("Solutions"), {}}}},
        {"mnuType1", Tr("Type 1 "), {}},
        {"mnuType2", Tr("Type 2 "), {}},
        {"mnuType3", Tr("Type3"), {}},
        {"mnuType4", Tr("Type4"), {}},
        {"mnuAbout", Tr("About"), {}},
        {"mnuExit", Tr("Exit"), {}},
    };
}

}  // namespace

// The read-aloud object takes the host's place in services_, so what screens send the host passes
// through it. It and flow_ are declared before services_ and so exist when services_ is built from
// them.
MainWindow::MainWindow(Drill& drill, Host& host, const InstallationSettings& settings,
                       Registry& registry, const FileSystem& files)
    : caption_(kMainCaption), menu_(MainMenu()), readAloud_(host), services_{drill,    readAloud_,
                                                                             flow_,    settings,
                                                                             registry, files} {
    flow_.Register(kWelcome, [] { return std::make_unique<WelcomeScreen>(); });
}

void MainWindow::StartUp() {
    flow_.Open(kWelcome);
    if (Form* welcome = flow_.Find(kWelcome)) {
        // The cast holds because the constructor registers a WelcomeScreen under this name.
        static_cast<WelcomeScreen*>(welcome)->SetVersionLine(VersionLine());
    }
}

void MainWindow::UseLesson(const Lesson& lesson) {
    if (!lesson.locked) return;
    // A locked lesson offers its own practice screen alone.
    const std::string_view kept = LessonMenuCommand(lesson);
    // When mnuType2 is kept, the other three practice commands go, while Help, About and Exit stay
    // because their names lack the prefix.
    std::erase_if(menu_, [kept](const MenuItem& item) {
        return item.name.starts_with("mnuType") && item.name != kept;
    });
}

const Form* MainWindow::ShownMenuOwner() const {
    const Form* active = flow_.Active();
    return active && active->HasMenu() ? active : nullptr;
}

const std::vector<MenuItem>& MainWindow::ShownMenu() const {
    const Form* owner = ShownMenuOwner();
    return owner ? owner->Menu() : menu_;
}

bool MainWindow::MenuCommand(std::string_view name) {
    if (!running_) return false;
    // The name is looked up on the menu shown now, so a main-menu command fails while the active
    // child shows a menu of its own.
    const MenuItem* item = FindMenuItem(ShownMenu(), name);
    if (!item) return false;
    if (!item->children.empty()) return true;  // a drop-down only opens
    // The same choice as ShownMenuOwner makes, repeated because that one returns a const form and
    // running a command needs a changeable one.
    if (Form* owner = flow_.Active(); owner && owner->HasMenu())
        owner->MenuCommand(name);
    else
        MainMenuCommand(name);
    flow_.CollectClosed();
    Heard({});
    return true;
}

void MainWindow::MainMenuCommand(std::string_view name) {
    if (name == "mnuGen") {
        flow_.Open(kGeneralInfo);
    } else if (name == "mnuSolution") {
        flow_.Open(kSolutionsInfo);
    } else if (name == "mnuType1") {
        flow_.Open(kType1);
    } else if (name == "mnuType2") {
        flow_.Open(kType2);
    } else if (name == "mnuType3") {
        flow_.Open(kType3);
    } else if (name == "mnuType4") {
        flow_.Open(kType4);
    } else if (name == "mnuAbout") {
        flow_.Close(kWelcome);
        flow_.Open(kAbout);
    } else if (name == "mnuExit") {
        Close();
    }
}

// Returns false without running the action when the program has closed or the screen is not open;
// otherwise the action's own result. Closed screens are collected and reading is updated even when
// the action reports false.
template <typename Action>
bool MainWindow::OnScreen(std::string_view screen, Action action) {
    if (!running_) return false;
    Form* form = flow_.Find(screen);
    if (!form) return false;
    // Kept: the name may be the screen's own, which closing it frees.
    const std::string name(screen);
    const bool done = action(*form);
    // The form may be gone after this, so Heard gets the name and looks the screen up again.
    flow_.CollectClosed();
    Heard(name);
    return done;
}

// An empty name, as menu commands pass, leaves only the active screen to be read. When the screen
// acted on is also the active one, it is handed over twice in a row.
void MainWindow::Heard(std::string_view screen) {
    if (const Form* acted = screen.empty() ? nullptr : flow_.Find(screen))
        readAloud_.AfterAction(*acted);
    if (const Form* active = flow_.Active()) readAloud_.AfterAction(*active);
}

bool MainWindow::Click(std::string_view screen, std::string_view control) {
    return OnScreen(screen, [&](Form& form) { return form.Click(control); });
}

bool MainWindow::Type(std::string_view screen, std::string_view control, std::string text) {
    return OnScreen(screen, [&](Form& form) { return form.Type(control, std::move(text)); });
}

bool MainWindow::KeyEnter() {
    Form* active = flow_.Active();
    // True means that a screen was there to receive the key, not that the key had an effect.
    return active && OnScreen(active->Name(), [](Form& form) {
               form.KeyEnter();
               return true;
           });
}

bool MainWindow::KeyEscape() {
    Form* active = flow_.Active();
    return active && OnScreen(active->Name(), [](Form& form) {
               form.KeyEscape();
               return true;
           });
}

bool MainWindow::Activate(std::string_view screen) {
    return OnScreen(screen, [&](Form&) {
        flow_.Activate(screen);
        return true;
    });
}

void MainWindow::NoteFocus(std::string_view screen, std::string_view control) {
    Form* form = flow_.Find(screen);
    if (!form) return;
    // Compared before the focus is set, since afterwards the two would agree and no move would be
    // announced.
    const bool moved = form->Focus() != control;
    form->SetFocusByUser(control);
    if (moved) readAloud_.FocusMoved(*form, control);
}

void MainWindow::KeyReadAloud() {
    if (!running_) return;
    // What the screen said before is not read once reading is on.
    if (const Form* active = flow_.Active()) readAloud_.AfterAction(*active);
    readAloud_.Toggle();
}

bool MainWindow::CloseByControl(std::string_view screen) {
    return OnScreen(screen, [&](Form& form) {
        if (!form.HasCloseControl()) return false;
        flow_.Close(screen);
        return true;
    });
}

// Collects the screens at once, so it must not be called from inside a screen's own handler. The
// main menu's Exit can use it because that command runs outside any form.
void MainWindow::Close() {
    flow_.CloseAll();
    flow_.CollectClosed();
    running_ = false;
}

}  // namespace quillfen
