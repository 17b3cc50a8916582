#pragma once

#include <chrono>

class QWidget;

namespace quillfen::bench {

using Clock = std::chrono::steady_clock;

// Ends the event loop once `widget` has been painted for the first time and
// the paint pass it belongs to has finished, then prints the time since
// `start`, the CPU time of the whole process so far (less disturbed by a
// busy machine than the elapsed time) and its peak memory so far:
//     first-paint-ms 41.234
//     cpu-ms 38.120
//     peak-rss-kb 52340
// Gives up with an error after ten seconds without a paint.
void QuitAfterFirstPaint(QWidget* widget, Clock::time_point start);

// The event loop's exit code, or 1 when no paint was seen.
int RunUntilFirstPaint();

}  // namespace quillfen::bench
