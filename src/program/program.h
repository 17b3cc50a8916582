#pragma once

#include "engine/drill.h"
#include "engine/random_source.h"
#include "shell/main_window.h"

namespace quillfen {

class Host;

// The whole program without its toolkit: the drill engine with its random
// source and clock, and the main window with every screen registered.
class Program {
public:
    explicit Program(Host& host);
    Program(Host& host, std::uint64_t seed);

    MainWindow& Window() { return window_; }
    const MainWindow& Window() const { return window_; }
    Drill& TheDrill() { return drill_; }
    const Drill& TheDrill() const { return drill_; }
    // Numbers the next draws take, in order, before the generator's own.
    void QueueRandom(double value) { queued_.Queue(value); }

private:
    MersenneSource generator_;
    QueuedSource queued_{generator_};
    SystemClock clock_;
    Drill drill_{queued_, clock_};
    MainWindow window_;
};

}  // namespace quillfen
