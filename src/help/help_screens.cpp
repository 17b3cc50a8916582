/*
 * Supplies the text screens of the help menu: four worked solutions, each for one kind of
 * equation, and two pages of notes. One table holds the wording of the worked solutions; a screen
 * looks up its row by type, adds the labels under the row's control names and fills in the example
 * on Load. The layouts place controls under these same names, so the two have to change together.
 * Wording is translated while a screen is built or loaded, so the language has to be chosen before
 * that. Exit goes to the screen flow, and a clicked link goes to the host.
 */
#include "help/help_screens.h"

#include <array>
#include <utility>

#include "i18n/translate.h"
#include "settings/installation_settings.h"
#include "shell/app_info.h"
#include "shell/host.h"
#include "shell/screen_flow.h"

namespace quillfen {
namespace {

// Both pointers refer to string literals, so the table owns no text. The wording here is
// untranslated; Tr is applied where a screen uses it.
struct HelpText {
    const char* name;
    const char* text;
};

// One row of the table, with the form's name and its untranslated title. Labels and example are
// vectors because the rows differ in length: type 1 has five labels and six example lines, type 3
// has four labels and twelve lines.
struct HelpScreenText {
    const char* screen;
    const char* caption;
    std::vector<HelpText> labels;
    std::vector<ExampleLine> example;
};

// The table is built on the first call and shared afterwards. That is why texts are only marked
// with TrMark: calling Tr here would fix them in whichever language was in use at that first call.
// The number after an example line is its count of line ends: 2 leaves a blank line below it, 1
// puts the next line directly underneath, as the parts of a fraction need (x, the rule, -3).
const std::array<HelpScreenText, 4>& HelpScreens() {
    static const std::array<HelpScreenText, 4> screens = {{
        {kHelp1,
         TrMark("Help 1"),
         {{"Label1", TrMark("Type 1 Equations")},
          {"Label2", "x +A = B"},
          {"Label3",
           TrMark("1. Add or Subtract the value of A to both sides of the equation.   Check your "
                  "answer.")},
          {"Label4", TrMark("2. Use the UnDo button to cancel the operation.")},
          {"Label5",
           TrMark("3. To Start Over use the Start Over button. This button will also erase your "
                  "score.")}},
         {
             // TRANSLATORS: the worked example lines up its equations with blanks:
             // after a translated word, change the blanks so the equation keeps
             // its column.
             {TrMark("Problem:                     x    +   5   =  7"), 2},
             {TrMark("Solution:"), 2},
             {"                                    x   +   5   =   7", 2},
             {TrMark("Step 1:  Add -5 to both sides of the equation."), 2},
             {"                                 x   +5   -5   = 7   -5", 1},
             {TrMark("            Answer:                      x   = 2"), 1},
         }},
        {kHelp2,
         TrMark("Help 2"),
         {{"Label1", TrMark("Type 2 Equations")},
          {"Label2", "Ax = B"},
          {"Label3",
           TrMark("1. Divide both sides of the equation by the A value. Check your answer.")},
          {"Label4", TrMark("2. Use the UnDo button to cancel the operation")}},
         {
             {TrMark("Problem:                    -3x    =  27"), 2},
             {TrMark("Solution:"), 2},
             {"                                  -3x    =  27", 2},
             {TrMark("Step 1:  Divide both sides both sides of the equation by -3"), 2},
             {"                                 -3 x    = 27 ", 1},
             {"                                 ____      ___ ", 1},
             {"                                  -3         -3  ", 1},
             {TrMark("            Answer:             x   = - 9"), 1},
         }},
        {kHelp3,
         TrMark("Help 3"),
         {{"Label1", TrMark("Type 3 Equations")},
          {"Label2", "x/A = B"},
          {"Label3",
           TrMark("1. Multiply both sides of the euqation by the A value. Check the answer.")},
          {"Label5", TrMark("2. Use the UnDo button to cancel the operation")}},
         {
             {TrMark("Problem:                       x    =  2 "), 1},
             {"                                ____         ", 1},
             {"                                  -3           ", 1},
             {TrMark("Solution:"), 2},
             {"                                      x    =  2 ", 1},
             {"                                  ____         ", 1},
             {"                                    -3           ", 1},
             {TrMark("Step 1:  Multiply both sides both sides of the equation by -3"), 2},
             {"                             - 3(   x  )  = - 3 ( 2 ) ", 1},
             {"                                 ____       ", 1},
             {"                                  -3           ", 1},
             {TrMark("            Answer:                x   =  - 6"), 1},
         }},
        {kHelp4,
         TrMark("Help 4"),
         {{"Label1", TrMark("Type 4 Equations")},
          {"Label2", "Ax + B = C"},
          {"Label3", TrMark("1. Add or Subtract the B value from both sides of the equation.")},
          {"Label4",
           TrMark("2. Dive both sides of the equation by the A value. Check your answer.")},
          {"Label5", TrMark("3. Use the UnDo button to cancel the operation")}},
         {
             {TrMark("Problem:                       - 2 x   -5      =   11 "), 1},
             {TrMark("Solution:"), 2},
             {"                                      - 2 x   -5      =   11 ", 1},
             {TrMark("Step 1:  Add +5 to both sides of the equation "), 2},
             {"                                   - 2 x   -5  +5    =   11 +   5 ", 1},
             {"                                                - 2 x    =   16 ", 1},
             {TrMark("Step 2:  Divide  both sides both sides of the equation by -2"), 2},
             {"                                                - 2 x    =   16 ", 1},
             {"                                                ____         ___ ", 1},
             {"                                                  - 2           - 2  ", 1},
             {TrMark("            Answer:                             x    =  - 8"), 1},
         }},
    }};
    return screens;
}

// Types count from 1 and rows from 0, so type 3 reads row 2. The index is checked by at(): type 0
// gives -1, which converts to a huge size_t and throws std::out_of_range, as type 5 does.
const HelpScreenText& HelpScreen(int type) {
    return HelpScreens().at(static_cast<size_t>(type - 1));
}

}  // namespace

// The services are kept by reference and must outlive the screen. MenuCommand recognises the entry
// by the name mnuExit, not by its translated caption.
ExitOnlyScreen::ExitOnlyScreen(std::string name, std::string caption, Services& services)
    : Form(std::move(name), std::move(caption)), services_(services) {
    SetMenu({{"mnuExit", Tr("Exit"), {}}});
}

// The flow is asked to close the screen by the form's own name, so derived screens get Exit
// without code of their own. Other command names are ignored.
void ExitOnlyScreen::MenuCommand(std::string_view name) {
    if (name == "mnuExit") services_.flow.Close(Name());
}

// The row is looked up before the base class is built, so a type outside 1 to 4 throws before any
// control exists. Every label passes through Tr, even an unmarked pattern such as "Ax = B", since
// a row does not record which texts were marked.
WorkedSolutionScreen::WorkedSolutionScreen(int type, Services& services)
    : ExitOnlyScreen(HelpScreen(type).screen, Tr(HelpScreen(type).caption), services), type_(type) {
    for (const HelpText& label : HelpScreen(type).labels)
        Add(ControlKind::Label, label.name, Tr(label.text));
    // Added empty so that Load has a control to write the example into.
    Add(ControlKind::Label, "Label7", "");
}

// Translates each line on its own and takes the line ends from the table, so translators need not
// supply them. Type 1 has the counts 2, 2, 2, 2, 1, 1, which make ten CR LF pairs, the last one
// after the answer.
std::string WorkedSolutionScreen::WorkedExample(int type) {
    std::string text;
    for (const ExampleLine& line : HelpScreen(type).example) {
        text += Tr(line.text);
        for (int i = 0; i < line.lineEnds; ++i) text += "\r\n";
    }
    return text;
}

void WorkedSolutionScreen::Load() {
    SetText("Label7", WorkedExample(type_));
}

// The four equation patterns skip Tr because they are notation, not wording. All texts are
// complete when the constructor ends, so this screen has no Load of its own.
SolutionsInfoScreen::SolutionsInfoScreen(Services& services)
    : ExitOnlyScreen(kSolutionsInfo, Tr("Help1A"), services) {
    Add(ControlKind::Label, "Label1", Tr("General Information"));
    Add(ControlKind::Label, "Label2",
        Tr("1. Quillfen 1 is designed to teach the solution to Algebraic equations. The four "
           "types of equations in this program are:"));
    Add(ControlKind::Label, "Label3", "(1)       x + A = B");
    Add(ControlKind::Label, "Label4", "(2)       Ax = B");
    Add(ControlKind::Label, "Label5", "(3)       x /A  = B");
    Add(ControlKind::Label, "Label6", "(4)       Ax + B = C     ");
    Add(ControlKind::Label, "Label7",
        Tr("2. Select a type of equation, review the Help information for that type of "
           "equation and begin your practice session."));
}

// Street, town and telephone are data of the installation, so they are shown without Tr. They are
// read here once, whereas the web page is read in Load.
GeneralInfoScreen::GeneralInfoScreen(Services& services)
    : ExitOnlyScreen(kGeneralInfo, Tr("Help 1 -- General Information"), services) {
    const InstallationSettings& settings = services.settings;
    Add(ControlKind::Label, "Label2",
        Tr("2. Select either the Demonstration or the Practice session."));
    Add(ControlKind::Label, "Label3", Tr("3. Other software is available at:  "));
    Add(ControlKind::LinkLabel, "lblLink", "");
    Add(ControlKind::Label, "Label4", Tr("4. This program was designed by Marlowick Associates"));
    Add(ControlKind::Label, "Label5", Tr("5. Direct all questions to:"));
    Add(ControlKind::Label, "Label6", "Marlowick Associates");
    Add(ControlKind::Label, "Label7", settings.street);
    Add(ControlKind::Label, "Label8", settings.town);
    Add(ControlKind::Label, "Label9", settings.telephone);
}

// The label's text is the address itself, because OnClick reads it back as the link's target.
void GeneralInfoScreen::Load() {
    SetText("lblLink", services_.settings.webPage);
}

// Passes on the text the label holds at that moment, so the address shown is the one opened.
void GeneralInfoScreen::OnClick(std::string_view name) {
    if (name == "lblLink") OpenLink(TextOf("lblLink"));
}

void GeneralInfoScreen::OpenLink(const std::string& text) {
    // Handed over as it is; whatever the system makes of it, nothing is
    // awaited or reported.
    services_.host.OpenLink(text);
}

}  // namespace quillfen
