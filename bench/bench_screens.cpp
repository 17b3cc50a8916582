// One whole problem on each practice screen model, as the student plays it:
// Next Problem, the number in both fields, the operation, Do Operation, Check.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "program/program.h"
#include "recording_host.h"

namespace {

using quillfen::MainWindow;
using quillfen::RecordingHost;

struct Step {
    std::string_view option;  // Option1..Option4: Add, Substract, Multiply, Divide
    std::string_view number;
};

// A problem the draws fix and the steps that solve it.
struct Problem {
    std::string_view menu;
    std::string_view screen;
    std::vector<double> draws;
    std::vector<Step> steps;
};

// x + 5 = 7, minus 5
const Problem kType1{"mnuType1", "frmType1", {0.35, 0.55, 0.1, 0.1}, {{"Option2", "5"}}};
// 4x = 12, divided by 4
const Problem kType2{"mnuType2", "frmType2", {0.2, 0.15, 0.1, 0.1}, {{"Option4", "4"}}};
// x/4 = 3, times 4
const Problem kType3{"mnuType3", "frmtype3", {0.2, 0.15, 0.1, 0.1}, {{"Option3", "4"}}};
// 5x + 10 = 35, minus 10, then divided by 5
const Problem kType4{
    "mnuType4", "frmtype4A", {0.3, 0.0, 0.5, 0.1, 0.1}, {{"Option2", "10"}, {"Option4", "5"}}};

constexpr std::string_view kCorrect = "          Correct Answer          ";

class Screen {
public:
    explicit Screen(const Problem& problem) : problem_(problem) {
        program_.Window().StartUp();
        program_.Window().MenuCommand(problem_.menu);
        host_.Clear();
    }

    void Play() {
        MainWindow& window = program_.Window();
        for (const double draw : problem_.draws) program_.QueueRandom(draw);
        window.Click(problem_.screen, "cmdNextProblem");
        for (const Step& step : problem_.steps) {
            window.Type(problem_.screen, "Text4", std::string(step.number));
            window.Type(problem_.screen, "Text5", std::string(step.number));
            window.Click(problem_.screen, step.option);
            window.Click(problem_.screen, "cmdDo");
        }
        window.Click(problem_.screen, "cmdCheck");
    }

    // Whether the last problem played was judged right.
    bool Solved() const {
        for (const auto& event : host_.Events())
            if (event.kind == RecordingHost::Kind::Message && event.message.text == kCorrect)
                return true;
        return false;
    }

    RecordingHost& Host() { return host_; }

private:
    const Problem& problem_;
    RecordingHost host_;
    quillfen::Program program_{host_, 1};
};

void PlayProblem(benchmark::State& state, const Problem& problem) {
    Screen screen(problem);
    // One untimed round first: a problem that is not solved measures the
    // wrong path.
    screen.Play();
    if (!screen.Solved()) {
        state.SkipWithError("the problem was not judged right");
        return;
    }
    screen.Host().Clear();
    for (auto _ : state) {
        screen.Play();
        screen.Host().Clear();
    }
}

BENCHMARK_CAPTURE(PlayProblem, type1, kType1);
BENCHMARK_CAPTURE(PlayProblem, type2, kType2);
BENCHMARK_CAPTURE(PlayProblem, type3, kType3);
BENCHMARK_CAPTURE(PlayProblem, type4, kType4);

}  // namespace
