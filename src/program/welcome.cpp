/*
 * Builds the welcome form from four labels and switches its close control off; Label2 stays empty
 * until SetVersionLine gives it text.
 */
#include "program/welcome.h"

#include "i18n/translate.h"
#include "shell/app_info.h"

namespace quillfen {

WelcomeScreen::WelcomeScreen() : Form(kWelcome, Tr("Welcome")) {
    Add(ControlKind::Label, "Label3", "Quillfen 1");
    Add(ControlKind::Label, "Label5", TrFill("Version {1}", {"3.0"}));
    Add(ControlKind::Label, "Label2", "");
    Add(ControlKind::Label, "Label1", "Marlowick Associates Software");
    SetCloseControl(false);
}

}  // namespace quillfen
