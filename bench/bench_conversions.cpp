// The number conversions every field and label goes through.
#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <string_view>

#include "engine/number_text.h"

namespace {

// Numbers as the drills draw and work them out: small whole numbers, their
// negatives, quotients with a repeating fraction, and the extremes that take
// the exponent form.
constexpr std::array kValues = {
    0.0, 1.0,   -1.0,    5.0,      12.0,    -35.0,      100.0, 2.5,      -.5,     .4,
    1.2, .0015, 1.0 / 3, -4.0 / 3, 2.0 / 7, 123456.789, 1e16,  -2.5e-20, 9.99e-5, 999999999999999.0,
};

constexpr std::array<std::string_view, 20> kTexts = {
    " 0",
    " 1",
    "-1",
    "5",
    "12",
    "-35",
    "100",
    "2.5",
    "-.5",
    ".4",
    "1.2",
    " .0015",
    " .333333333333333",
    "-1.33333333333333",
    "1e-308",
    "5e-308",
    " 1E+16",
    "-2.5E-20",
    "1 2 3",
    "abc",
};

void BM_NumberToText(benchmark::State& state) {
    for (auto _ : state) {
        for (const double value : kValues) {
            std::string text = quillfen::NumberToText(value);
            benchmark::DoNotOptimize(text);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(kValues.size()));
}
BENCHMARK(BM_NumberToText);

void BM_TextToNumber(benchmark::State& state) {
    for (auto _ : state) {
        for (const std::string_view text : kTexts) {
            double value = quillfen::TextToNumber(text);
            benchmark::DoNotOptimize(value);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(kTexts.size()));
}
BENCHMARK(BM_TextToNumber);

}  // namespace
