#!/usr/bin/env bash
# Sets up, builds (AddressSanitizer + UndefinedBehaviorSanitizer) and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
build=build/test
# Let a fresh clone in another folder reuse earlier compilations.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQL_SANITIZE=ON -DQL_BUILD_TESTS=ON -DQL_WERROR=ON >/dev/null
# Sanitizer builds of the larger test files take over a gigabyte each: keep the
# parallel compilations within the memory the machine has.
mem_gb=$(awk '/MemAvailable/ {print int($2 / 1048576)}' /proc/meminfo)
jobs=$(( mem_gb / 2 )); [ "$jobs" -lt 1 ] && jobs=1; [ "$jobs" -gt "$(nproc)" ] && jobs=$(nproc)
cmake --build "$build" -j"$jobs"
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
(cd "$build" && ctest --output-on-failure -j"$(nproc)" --timeout 300)
# A short run of every fuzz target (clang): fails on any crash, leak or sanitizer report.
FUZZ_JOBS=3 bash scripts/fuzz.sh "${QL_FUZZ_SMOKE_SECONDS:-10}"
