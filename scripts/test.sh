#!/usr/bin/env bash
# Sets up, builds and runs every test, then a short run of every fuzz target. One tree
# serves both: the client, its tools and its tests built with clang, AddressSanitizer,
# UndefinedBehaviorSanitizer and the fuzzer's coverage, linked into the test program and into
# the fuzz targets. Prints the time of each phase with the machine's load average as it
# ends, and all of them at the end.
set -euo pipefail
cd "$(dirname "$0")/.."

phase="" phase_start=$SECONDS phases=()
begin() { phase=$1 phase_start=$SECONDS; }
ended() {
  local took=$(( SECONDS - phase_start ))
  phases+=("$phase ${took} s")
  echo "test.sh: $phase took ${took} s (load average $(cut -d' ' -f1-3 /proc/loadavg))"
  phase=""
}
finish() {
  [ -n "${gcc_pid:-}" ] && kill -- -"$gcc_pid" 2>/dev/null
  [ -n "${shuffled_pid:-}" ] && kill "$shuffled_pid" 2>/dev/null
  [ -n "$phase" ] && phases+=("$phase stopped after $(( SECONDS - phase_start )) s")
  local IFS=';'
  echo "test.sh: phases: ${phases[*]}" | sed 's/;/, /g'
}
trap finish EXIT

begin set-up
bash scripts/setup.sh
# The tree is its own (build/ci), so that it never meets a developer's build/test made with
# another compiler.
build=build/ci
# Let a fresh clone in another folder reuse earlier compilations.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
# Line tables are debug information enough for the sanitizers' reports, and far quicker to
# write and link than full debug information.
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld \
  -DQL_SANITIZE=ON -DQL_FUZZ=ON -DQL_BUILD_TESTS=ON -DQL_WERROR=ON >/dev/null
ended

# Sanitizer builds take up to a gigabyte per compilation: keep the parallel compilations
# within the memory the machine has.
mem_gb=$(awk '/MemAvailable/ {print int($2 / 1048576)}' /proc/meminfo)
jobs=$(( mem_gb / 2 )); [ "$jobs" -lt 1 ] && jobs=1; [ "$jobs" -gt "$(nproc)" ] && jobs=$(nproc)
begin build
cmake --build "$build" -j"$jobs"
ended

# The other compiler: GCC compiles and links the client program, its library and the stand-in
# server without sanitizers or optimisation, at low priority beside the tests (they leave
# about half the cores idle), so that a fault only one compiler sees in the shipped code is
# caught without lengthening the run; developers' own trees build the tests with GCC.
gcc_build=build/gcc gcc_log=build/gcc.log
gcc_jobs=$(( jobs / 2 )); [ "$gcc_jobs" -lt 1 ] && gcc_jobs=1
# Its own session, so that a run that stops early stops the whole GCC build with it.
GCC_BUILD=$gcc_build GCC_JOBS=$gcc_jobs setsid bash -c '
  CC=gcc CXX=g++ cmake -S . -B "$GCC_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS_DEBUG="-O0" -DQL_BUILD_TESTS=OFF -DQL_WERROR=ON >/dev/null &&
  nice -n 10 cmake --build "$GCC_BUILD" -j"$GCC_JOBS" && echo "gcc build: $SECONDS s"' >"$gcc_log" 2>&1 &
gcc_pid=$!

begin tests
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
# The test program once more as one process, every test in a shuffled order, beside ctest, so
# that no test leans on what another left behind in a static (the seed is printed;
# QL_SHUFFLE_SEED repeats one). Three suites stay out of it, as in series they would make it the
# run's longest phase by far: the hostile sweep's parts (each already plays its cases on one
# runtime after another in one process; about ten minutes), the store's crash test (it kills
# writer processes it starts; a minute) and the looks test (every screen drawn and judged at
# three sizes, which the registry's lifetime test also opens; nearly two minutes).
seed=${QL_SHUFFLE_SEED:-$(( $(date +%s) % 100000 ))}
shuffled_log=$build/shuffled.log
echo "one process, shuffled: --gtest_random_seed=$seed (its output: $shuffled_log)"
"$build/tests/ql_tests" --gtest_shuffle --gtest_random_seed="$seed" --gtest_brief=1 \
  --gtest_filter='-Screens/HostileSweep.*:StoreCrash.*:ScreenSizes/ScreenLooks.*' >"$shuffled_log" 2>&1 &
shuffled_pid=$!
ctest_jobs=$(( $(nproc) > 1 ? $(nproc) - 1 : 1 ))
(cd "$build" && ctest --output-on-failure -j"$ctest_jobs" --timeout 300)
ended

begin "one process, shuffled"
if ! wait "$shuffled_pid"; then
  shuffled_pid=""
  grep -E '^\[  FAILED  \]|Failure|ERROR: AddressSanitizer|runtime error' "$shuffled_log" | head -n 40
  tail -n 20 "$shuffled_log"
  echo "test.sh: the shuffled one-process run failed (seed $seed; whole output: $shuffled_log)"
  exit 1
fi
shuffled_pid=""
grep -E '^\[  PASSED  \]' "$shuffled_log" || true
ended

# A short run of every fuzz target: fails on any crash, leak or sanitizer report.
begin "fuzz smoke"
FUZZ_BUILD="$build" FUZZ_JOBS=3 bash scripts/fuzz.sh "${QL_FUZZ_SMOKE_SECONDS:-10}"
ended

begin "gcc compile"
if ! wait "$gcc_pid"; then
  gcc_pid=""
  tail -n 40 "$gcc_log"
  echo "test.sh: the GCC build failed (whole log: $gcc_log)"
  exit 1
fi
gcc_pid=""
ended
echo "test.sh: the GCC build took $(sed -n 's/^gcc build: //p' "$gcc_log") beside the tests"
