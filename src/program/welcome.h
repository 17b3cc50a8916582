#pragma once

#include "shell/form.h"
#include "shell/screen_layout.h"

namespace quillfen {

// The welcome screen: four labels, no menu, no close control, no handlers.
class WelcomeScreen final : public Form {
public:
    WelcomeScreen();
    void SetVersionLine(std::string line) { SetText("Label2", std::move(line)); }
};

const ScreenLayout& WelcomeLayout();
const ScreenLayout& WelcomeCompactLayout();

}  // namespace quillfen
