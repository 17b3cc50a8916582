#!/usr/bin/env bash
# Builds the benchmarks in Release (build-bench), runs the Google Benchmark
# suite, then starts the program and the bare Qt baseline RUNS times each,
# alternately, under the offscreen platform, and prints the median time to
# the first paint, the median CPU time to it and the median peak memory of
# each, with their ratios.
#
#     scripts/bench.sh [RUNS]        RUNS defaults to 20
#
# Extra Google Benchmark flags go in BENCH_FLAGS, e.g.
#     BENCH_FLAGS=--benchmark_repetitions=5 scripts/bench.sh
set -euo pipefail

runs=${1:-20}
cd "$(dirname "$0")/.."
build=build-bench

scripts/install-deps.sh                      # the build's own packages
scripts/install-deps.sh time libbenchmark-dev  # GNU time for the peak memory figures

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DQUILLFEN_BENCH=ON >/dev/null
cmake --build "$build" -j "$(nproc)" \
    --target quillfen1-bench quillfen1-startup quillfen1-startup-baseline

echo
echo "== Conversions and one problem per screen"
# shellcheck disable=SC2086
"$build/bin/quillfen1-bench" ${BENCH_FLAGS:-}

export QT_QPA_PLATFORM=offscreen
runtime=$(mktemp -d)
export XDG_RUNTIME_DIR=$runtime
results=$(mktemp -d)
trap 'rm -rf "$runtime" "$results"' EXIT

# One start: the time to the first paint and the CPU time it prints, and the
# max RSS time measures, appended to NAME.ms, NAME.cpu and NAME.kb.
start_once() {
    local name=$1
    local out
    out=$(/usr/bin/time -f %M -o "$results/rss" "$build/bin/$name" 2>/dev/null) || {
        echo "$name failed" >&2
        exit 1
    }
    awk '$1 == "first-paint-ms" { print $2 }' <<<"$out" >>"$results/$name.ms"
    awk '$1 == "cpu-ms" { print $2 }' <<<"$out" >>"$results/$name.cpu"
    cat "$results/rss" >>"$results/$name.kb"
}

median() {
    sort -g "$1" | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

echo
echo "== Start-up to the first paint, $runs runs each, alternating (QT_QPA_PLATFORM=offscreen)"
# One of each first, unmeasured, so both start with the files in the cache.
"$build/bin/quillfen1-startup" >/dev/null 2>&1
"$build/bin/quillfen1-startup-baseline" >/dev/null 2>&1
for ((i = 0; i < runs; i++)); do
    start_once quillfen1-startup
    start_once quillfen1-startup-baseline
done

program_ms=$(median "$results/quillfen1-startup.ms")
baseline_ms=$(median "$results/quillfen1-startup-baseline.ms")
program_cpu=$(median "$results/quillfen1-startup.cpu")
baseline_cpu=$(median "$results/quillfen1-startup-baseline.cpu")
program_kb=$(median "$results/quillfen1-startup.kb")
baseline_kb=$(median "$results/quillfen1-startup-baseline.kb")

printf '%-22s %12s %12s %8s\n' "" "quillfen1" "baseline" "ratio"
printf '%-22s %12.1f %12.1f %8.2f\n' "median time (ms)" "$program_ms" "$baseline_ms" \
    "$(awk -v a="$program_ms" -v b="$baseline_ms" 'BEGIN { print a / b }')"
printf '%-22s %12.1f %12.1f %8.2f\n' "median CPU time (ms)" "$program_cpu" "$baseline_cpu" \
    "$(awk -v a="$program_cpu" -v b="$baseline_cpu" 'BEGIN { print a / b }')"
printf '%-22s %12.0f %12.0f %8.2f\n' "median max RSS (KiB)" "$program_kb" "$baseline_kb" \
    "$(awk -v a="$program_kb" -v b="$baseline_kb" 'BEGIN { print a / b }')"
