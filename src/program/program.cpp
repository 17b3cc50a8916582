/*
 * Puts the program together: the random source and drill, settings, files, registry and main
 * window, with a factory registered for each practice, help and information screen. The public
 * constructors pass the private one either the real system or in-memory files and registry.
 * Screens are built only when opened, and a practice screen picks up its lesson listener at that
 * moment, so StartLesson prepares the lesson before it opens the screen.
 */
#include "program/program.h"

#include <memory>
#include <random>

#include "help/about.h"
#include "help/help_screens.h"
#include "practice/type1.h"
#include "practice/type2.h"
#include "practice/type3.h"
#include "practice/type4.h"
#include "shell/app_info.h"

#ifdef _WIN32
#include "settings/windows_registry.h"
#endif

namespace quillfen {
namespace {

// listener: who follows the practice screens from when each opens (the
// lesson, once one is in force).
template <class Screen>
void RegisterPractice(ScreenFlow& flow, const char* name, Services& services,
                      std::optional<LessonFollower>& listener) {
    // The optional is captured by reference and tested at each opening: it is empty at
    // registration and filled once a lesson starts. Screens keep a pointer into it, so it must
    // outlive them.
    flow.Register(name, [&services, &listener] {
        return std::make_unique<Screen>(services, listener ? &*listener : nullptr);
    });
}

void RegisterScreens(MainWindow& window, std::optional<LessonFollower>& listener) {
    Services& services = window.ScreenServices();
    ScreenFlow& flow = window.Flow();
    RegisterPractice<Type1Screen>(flow, kType1, services, listener);
    RegisterPractice<Type2Screen>(flow, kType2, services, listener);
    RegisterPractice<Type3Screen>(flow, kType3, services, listener);
    RegisterPractice<Type4Screen>(flow, kType4, services, listener);
    const char* helpScreens[] = {kHelp1, kHelp2, kHelp3, kHelp4};
    for (int type = 1; type <= 4; ++type) {
        // The number is captured by value because the loop variable is gone by the time the screen
        // opens.
        flow.Register(helpScreens[type - 1], [&services, type] {
            return std::make_unique<WorkedSolutionScreen>(type, services);
        });
    }
    flow.Register(kGeneralInfo,
                  [&services] { return std::make_unique<GeneralInfoScreen>(services); });
    flow.Register(kSolutionsInfo,
                  [&services] { return std::make_unique<SolutionsInfoScreen>(services); });
    flow.Register(kAbout, [&services] { return std::make_unique<AboutScreen>(services); });
}

std::unique_ptr<Registry> SystemRegistry(const InstallationSettings& settings,
                                         const FileSystem& files) {
#ifdef _WIN32
    (void)settings;
    (void)files;
    return std::make_unique<WindowsRegistry>();
#else
    return std::make_unique<StandInRegistry>(settings, files);
#endif
}

}  // namespace

// Members are built in the order the class declares them, and that order matters: SystemRegistry
// uses settings_ and files_, and window_ takes references to all three. A null registry asks for
// the system's own.
Program::Program(Host& host, std::uint64_t seed, InstallationSettings settings,
                 std::unique_ptr<FileSystem> files, std::unique_ptr<Registry> registry)
    : generator_(seed),
      settings_(std::move(settings)),
      files_(std::move(files)),
      registry_(registry ? std::move(registry) : SystemRegistry(settings_, *files_)),
      window_(drill_, host, settings_, *registry_, *files_) {
    RegisterScreens(window_, follower_);
}

Program::Program(Host& host)
    : Program(host, std::random_device{}(), LoadSettings(SettingsFilePath()),
              std::make_unique<RealFileSystem>(), nullptr) {}

Program::Program(Host& host, InstallationSettings settings)
    : Program(host, std::random_device{}(), std::move(settings), std::make_unique<RealFileSystem>(),
              nullptr) {}

void Program::StartLesson(const quillfen::Lesson& lesson) {
    // A second lesson is ignored, since open screens may still point at the first one's follower.
    if (lesson_) return;
    lesson_.emplace(lesson, LocalDateTime);
    follower_.emplace(*lesson_, window_.ScreenServices().host);
    window_.UseLesson(lesson);
    // Opens the screen the way the student would, so the main menu must be showing. UseLesson has
    // kept this one command even for a locked lesson.
    window_.MenuCommand(LessonMenuCommand(lesson));
}

Program::Program(Host& host, std::uint64_t seed)
    : Program(host, seed, InstallationSettings{}, std::make_unique<MemoryFileSystem>(),
              std::make_unique<MemoryRegistry>()) {
    // These casts hold because this constructor made both objects itself. The pointers only
    // observe; the unique_ptr members own.
    testRegistry_ = static_cast<MemoryRegistry*>(registry_.get());
    testFiles_ = static_cast<MemoryFileSystem*>(files_.get());
}

}  // namespace quillfen
