#!/usr/bin/env bash
# Builds the libFuzzer targets of the number/text conversions with clang in
# build-fuzz and runs each for SECONDS seconds (default 30) from a copy of its
# kept corpus in fuzz/corpus/. Fails on any crash, sanitizer report or broken
# check; a failing input is left in build-fuzz/artifacts/.
#   scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
[[ "$seconds" =~ ^[0-9]+$ ]] || { echo "usage: scripts/fuzz.sh [SECONDS]" >&2; exit 2; }

# clang with its libFuzzer and sanitizer runtimes, and cmake.
scripts/install-deps.sh clang libclang-rt-14-dev cmake make

targets=(fuzz_text_to_number fuzz_number_to_text)
declare -A max_len=([fuzz_text_to_number]=64 [fuzz_number_to_text]=8)

echo "== fuzz build"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DQUILLFEN_FUZZ=ON -DQUILLFEN_WITH_QT=OFF \
    -DQUILLFEN_TESTS=OFF -DQUILLFEN_WERROR=ON >/dev/null
cmake --build build-fuzz --parallel "$(nproc)" --target "${targets[@]}"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p build-fuzz/artifacts
summary=()
status=0
for target in "${targets[@]}"; do
    echo "== fuzz $target (${seconds}s)"
    mkdir -p "$scratch/$target"
    cp fuzz/corpus/"$target"/* "$scratch/$target"/
    log="build-fuzz/$target.log"
    if build-fuzz/bin/"$target" "$scratch/$target" -max_total_time="$seconds" \
        -max_len="${max_len[$target]}" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix=build-fuzz/artifacts/"$target"- >"$log" 2>&1; then
        runs=$(grep -o 'Done [0-9]* runs in [0-9]* second(s)' "$log" | tail -n 1)
        summary+=("$target: ok, ${runs:-no run count found}")
    else
        tail -n 40 "$log"
        summary+=("$target: FAILED (see $log and build-fuzz/artifacts/)")
        status=1
    fi
done

echo "== fuzz summary"
printf '%s\n' "${summary[@]}"
exit "$status"
