#include "desktop/run.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "desktop/application.h"
#include "desktop/command_line.h"
#include "desktop/display_problem.h"
#include "desktop/language_choice.h"
#include "settings/installation_settings.h"
#include "settings/settings_sources.h"
#ifdef _WIN32
#include "settings/windows_registry.h"
#endif
#include "i18n/language.h"
#include "i18n/translate.h"

namespace {

const char* program_name = "quillfen1";
std::string requested_platform;
QtMessageHandler qt_handler = nullptr;
struct HeldMessage {
    QtMsgType type;
    QString text;
};
std::vector<HeldMessage> held_messages;

// Qt ends with an abort and a plea to reinstall when its window system cannot
// start (no display, no server answering, no such platform). While the
// application starts, that message is replaced by what is wrong and how to
// start the program, and the program ends with status 1. Qt's other start-up
// messages are held back, and shown after it only when no cause is known.
void StartUpMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtFatalMsg) {
        held_messages.push_back({type, message});
        return;
    }
    const quillfen::DisplayProblem problem =
        quillfen::FindDisplayProblem(requested_platform, message.toStdString());
    std::fprintf(stderr, "%s: cannot open a window: %s.\n", program_name, problem.text.c_str());
#if defined(__unix__) && !defined(__APPLE__)
    std::fprintf(stderr,
                 "Start it on a desktop, or in a virtual display with\n"
                 "    xvfb-run -s '-screen 0 1280x800x24' %s\n"
                 "or serve it over VNC with\n"
                 "    QT_QPA_PLATFORM=vnc %s\n",
                 program_name, program_name);
#endif
    if (!problem.causeKnown) {
        held_messages.push_back({type, message});
        for (const HeldMessage& held : held_messages)
            std::fprintf(stderr, "  %s\n", qPrintable(held.text));
    }
    std::fflush(stderr);
    std::_Exit(1);
}

// What each source of settings gave, highest precedence first. The command
// line's values were checked as it was read; its lesson is handed on whole.
std::vector<quillfen::SourceValues> SettingsSources(const quillfen::CommandLine& line,
                                                    const std::string& settingsPath,
                                                    const std::string& settingsText) {
    std::vector<quillfen::SourceValues> sources;
    quillfen::SourceValues given{quillfen::SettingSource::CommandLine, {}, {}};
    if (!line.language.empty()) given.values.push_back({"lang", line.language});
    if (line.lesson)
        for (const quillfen::NamedValue& value : line.lessonValues) given.values.push_back(value);
    for (const quillfen::NamedValue& value : line.settingValues) given.values.push_back(value);
    sources.push_back(given);
#ifdef _WIN32
    quillfen::WindowsRegistry registry;
    sources.push_back(
        {quillfen::SettingSource::Policy,
         std::string("HKEY_LOCAL_MACHINE\\") + quillfen::kPolicyKey,
         quillfen::RegistryKeyValues(registry, quillfen::kPolicyKey, quillfen::kInPolicy)});
    sources.push_back({quillfen::SettingSource::Installation,
                       std::string("HKEY_LOCAL_MACHINE\\") + quillfen::kInstallationKey,
                       quillfen::RegistryKeyValues(registry, quillfen::kInstallationKey,
                                                   quillfen::kInInstallationKey)});
#endif
    sources.push_back(
        {quillfen::SettingSource::File, settingsPath, quillfen::SettingsFileValues(settingsText)});
    return sources;
}

}  // namespace

namespace quillfen::qt {

int RunProgram(int argc, char** argv, const std::function<void(Application&)>& started) {
    if (argc > 0 && argv[0] && *argv[0]) program_name = argv[0];
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    // The settings come first, the language among them, so that the command
    // line answers in it too: the command line, the policy key and the
    // installation key (Windows), the installation settings file, then the
    // desktop.
    const quillfen::CommandLine asked = quillfen::ParseCommandLine(arguments);
    const std::string settingsPath = quillfen::SettingsFilePath();
    const std::string settingsText = quillfen::ReadSettingsText(settingsPath);
    const std::vector<quillfen::SourceValues> sources =
        SettingsSources(asked, settingsPath, settingsText);
    const std::string desktop = quillfen::DesktopLanguage();
    const quillfen::SettingsInForce settings = quillfen::ResolveSettings(sources, desktop);
    const quillfen::LanguageChoice language =
        quillfen::ChooseLanguage(asked.language, settings.language);
    const std::string prefix = quillfen::ProgramPrefix(argv[0]);
    // A shipped language whose catalogue is not where it should be is said
    // once, in English, since no catalogue is then in force.
    if (!quillfen::UseLanguage(language.language, prefix))
        std::fprintf(stderr,
                     "%s: no catalogue for '%s' could be read from %s; the texts are shown in "
                     "English\n",
                     program_name, language.language.c_str(),
                     quillfen::CatalogueFile(prefix, language.language).c_str());
    const quillfen::CommandLine line = quillfen::ParseCommandLine(arguments);
    if (!language.note.empty() && line.action != quillfen::CommandLine::Action::Error)
        std::fprintf(stderr, "%s: %s\n", program_name, language.note.c_str());
    switch (line.action) {
        case quillfen::CommandLine::Action::Help:
            std::fputs(quillfen::HelpText(program_name).c_str(), stdout);
            return 0;
        case quillfen::CommandLine::Action::Version:
            std::fputs(quillfen::VersionText().c_str(), stdout);
            return 0;
        case quillfen::CommandLine::Action::CheckSettings:
            std::fputs(quillfen::SettingsReport(sources, settings).c_str(), stdout);
            return settings.AllWell() ? 0 : 2;
        case quillfen::CommandLine::Action::Error:
            std::fprintf(
                stderr, "%s\n",
                quillfen::TrFill("{1}: {2}; try '{1} --help'", {program_name, line.error}).c_str());
            return 2;
        case quillfen::CommandLine::Action::Run: break;
    }
    requested_platform = line.platform;
    qt_handler = qInstallMessageHandler(StartUpMessages);
    QApplication app(argc, argv);
    qInstallMessageHandler(qt_handler);
    for (const HeldMessage& held : held_messages)
        qt_handler(held.type, QMessageLogContext(), held.text);
    held_messages.clear();
    // Qt's own texts and the language a screen reader is told follow the
    // program's language.
    QLocale::setDefault(QLocale(QString::fromStdString(quillfen::LanguageInUse())));
    QTranslator qt_texts;
    if (qt_texts.load(QLocale(), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qt_texts);
    std::optional<quillfen::Lesson> lesson = settings.lesson;
    if (lesson) lesson->language = quillfen::LanguageInUse();
    Application program(quillfen::ParseSettings(settingsText), lesson);
    program.Model().Window().Speech().Start(settings.Value("readaloud") == "1",
                                            settings.Value("rate") == "slow");
    program.TheHost().SetSpeechModule(QString::fromStdString(prefix) + "/" + kSpeechModule);
    if (started) started(program);
    return QApplication::exec();
}

}  // namespace quillfen::qt
