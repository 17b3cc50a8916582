#pragma once

#include <memory>
#include <optional>

#include "engine/drill.h"
#include "engine/random_source.h"
#include "lesson/lesson_run.h"
#include "program/lesson_follower.h"
#include "program/main_window.h"
#include "settings/installation_settings.h"
#include "settings/system_access.h"

namespace quillfen {

class Host;

// The whole program without its toolkit: the drill engine with its random
// source and clock, what it may see of the system, and the main window with
// every screen registered.
class Program {
public:
    // As installed: the settings file, the real files, the registry (or its
    // stand-in where there is none).
    explicit Program(Host& host);
    // Apart from the system, for tests: built-in settings, an empty registry
    // and no files but those a test adds; the generator seeded as given.
    Program(Host& host, std::uint64_t seed);

    // As installed, with the installation settings already read.
    Program(Host& host, InstallationSettings settings);

    // Starts the lesson: its practice screen opens ready, with its range and,
    // for a test, the score panel shown. Once, after the window's StartUp.
    void StartLesson(const quillfen::Lesson& lesson);
    LessonRun* LessonInForce() { return lesson_ ? &*lesson_ : nullptr; }

    MainWindow& Window() { return window_; }
    const MainWindow& Window() const { return window_; }
    Drill& TheDrill() { return drill_; }
    const Drill& TheDrill() const { return drill_; }
    // Numbers the next draws take, in order, before the generator's own.
    void QueueRandom(double value) { queued_.Queue(value); }
    // The registry and files of a program made apart from the system; null
    // for an installed one.
    MemoryRegistry* TestRegistry() { return testRegistry_; }
    MemoryFileSystem* TestFiles() { return testFiles_; }

private:
    Program(Host& host, std::uint64_t seed, InstallationSettings settings,
            std::unique_ptr<FileSystem> files, std::unique_ptr<Registry> registry);

    MersenneSource generator_;
    QueuedSource queued_{generator_};
    SystemClock clock_;
    Drill drill_{queued_, clock_};
    InstallationSettings settings_;
    std::unique_ptr<FileSystem> files_;
    std::unique_ptr<Registry> registry_;
    MemoryRegistry* testRegistry_ = nullptr;
    MemoryFileSystem* testFiles_ = nullptr;
    // The lesson outlives the screens that follow it.
    std::optional<LessonRun> lesson_;
    std::optional<LessonFollower> follower_;
    MainWindow window_;
};

}  // namespace quillfen
