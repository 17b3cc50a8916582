#include "first_paint.h"

#include <QApplication>
#include <QEvent>
#include <QMetaObject>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>

namespace quillfen::bench {

namespace {

bool painted = false;

// CPU time the process has used, all threads, since it began.
double ProcessCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// VmHWM: the most memory the process has had resident.
long PeakResidentKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

class PaintWatcher final : public QObject {
public:
    PaintWatcher(QWidget* widget, Clock::time_point start) : QObject(widget), start_(start) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !painted) {
            painted = true;
            // The filter sees the event before the widget paints; the queued
            // call runs once the whole paint pass is done and flushed.
            QMetaObject::invokeMethod(
                qApp,
                [start = start_] {
                    const std::chrono::duration<double, std::milli> elapsed = Clock::now() - start;
                    std::printf("first-paint-ms %.3f\ncpu-ms %.3f\npeak-rss-kb %ld\n",
                                elapsed.count(), ProcessCpuMs(), PeakResidentKb());
                    std::fflush(stdout);
                    QApplication::exit(0);
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    Clock::time_point start_;
};

}  // namespace

void QuitAfterFirstPaint(QWidget* widget, Clock::time_point start) {
    widget->installEventFilter(new PaintWatcher(widget, start));
    QTimer::singleShot(10000, qApp, [] {
        std::fprintf(stderr, "no paint within ten seconds\n");
        QApplication::exit(1);
    });
}

int RunUntilFirstPaint() {
    const int code = QApplication::exec();
    return painted ? code : 1;
}

}  // namespace quillfen::bench
