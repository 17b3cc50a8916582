#pragma once

#include <string>
#include <vector>

#include "shell/form.h"
#include "shell/services.h"

namespace quillfen {

struct InstallationSettings;

// One line of a worked example and how many line ends follow it.
struct ExampleLine {
    const char* text;
    int lineEnds;
};

// A screen of the help menu: its only menu command, Exit, closes it and
// nothing else.
class ExitOnlyScreen : public Form {
public:
    ExitOnlyScreen(std::string name, std::string caption, Services& services);
    void MenuCommand(std::string_view name) override;

protected:
    Services& services_;
};

// The worked-solution screen of one equation type (frmHelp1 to frmHelp4): a
// title, the equation pattern, numbered instructions and the worked example,
// built in Label7 when the screen is created.
class WorkedSolutionScreen final : public ExitOnlyScreen {
public:
    // type is 1 to 4.
    WorkedSolutionScreen(int type, Services& services);
    void Load() override;

    // The worked example of a type as Label7 shows it: each line followed by
    // its CR LF line ends.
    static std::string WorkedExample(int type);

private:
    int type_;
};

// A screen of fixed texts whose only command is Exit (frmHelp1A).
class SolutionsInfoScreen final : public ExitOnlyScreen {
public:
    explicit SolutionsInfoScreen(Services& services);
};

// The general information screen (frmhelp): notes on use, the maker's contact
// lines, and a link to the maker's web page.
class GeneralInfoScreen final : public ExitOnlyScreen {
public:
    explicit GeneralInfoScreen(Services& services);
    void Load() override;

protected:
    void OnClick(std::string_view name) override;

private:
    void OpenLink(const std::string& text);
};

}  // namespace quillfen
