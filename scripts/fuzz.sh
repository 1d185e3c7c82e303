#!/usr/bin/env bash
# Builds the fuzz targets with clang (AddressSanitizer + UBSan + libFuzzer) and runs
# each for a given time, seeded from the sample replies and the symbol files.
#
#   bash scripts/fuzz.sh [SECONDS_EACH] [TARGET ...]     (default: 60 s, every target)
#
# Each target keeps what it found in build/fuzz/corpus/<target>/ (reused by the next
# run) and stops at the first crash, leak or sanitizer report, leaving the input as
# build/fuzz/crash-* or leak-*; the script then fails. Re-run one input with
#   build/fuzz/fuzz/<target> FILE
# FUZZ_JOBS=N runs N targets at a time (default 1); FUZZ_LOG=DIR keeps each run's
# output there; FUZZ_RUNS=N stops a target after N runs even within the time;
# FUZZ_NICE=N runs the targets at that niceness (long runs on a shared machine).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(fuzz_json fuzz_reply fuzz_store fuzz_symbols fuzz_config fuzz_poll fuzz_campwar)
# FUZZ_BUILD=DIR runs the targets of a tree built already with -DQL_FUZZ=ON (the test tree
# of scripts/test.sh), keeping what they find under DIR; otherwise build/fuzz is configured
# and built here.
build=${FUZZ_BUILD:-build/fuzz}
if [ -z "${FUZZ_BUILD:-}" ]; then
  export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
  CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQL_FUZZ=ON \
    -DQL_BUILD_TESTS=OFF >/dev/null
  mem_gb=$(awk '/MemAvailable/ {print int($2 / 1048576)}' /proc/meminfo)
  jobs=$(( mem_gb / 2 )); [ "$jobs" -lt 1 ] && jobs=1; [ "$jobs" -gt "$(nproc)" ] && jobs=$(nproc)
  cmake --build "$build" -j"$jobs" --target "${targets[@]}"
fi

# Seeds: the stand-in server's replies and tables, the symbol files, a store record,
# camp-war socket streams.
seeds_of() {
  case "$1" in
    fuzz_json) echo tools/replies fuzz/seeds ;;
    fuzz_reply) echo "$build/reply-seeds" fuzz/reply-found ;;
    fuzz_poll) echo tools/replies/commands tools/replies/Env.json ;;
    fuzz_store) echo fuzz/seeds ;;
    fuzz_symbols) echo ui/myUI ;;
    fuzz_config) echo tools/replies/config ;;
    fuzz_campwar) echo fuzz/campwar-seeds ;;
  esac
}
# fuzz_reply reads a command and an ending from its first three bytes: each sample reply
# goes to a command of its own, as a reply.
mkdir -p "$build/reply-seeds"
i=0
for f in tools/replies/commands/*.json tools/replies/Env.json; do
  printf "\\x$(printf %02x $((i & 255)))\\x$(printf %02x $((i >> 8)))\\x00" >"$build/reply-seeds/$(basename "$f")"
  cat "$f" >>"$build/reply-seeds/$(basename "$f")"
  i=$((i + 1))
done
# malloc_context_size: the allocation stacks a report shows, three frames deep instead of
# thirty (recording them took a tenth of each input); re-running the input gives them whole.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:allocator_may_return_null=1:malloc_context_size=3
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
log=${FUZZ_LOG:-$build/logs}
mkdir -p "$log"
run_one() {
  local t=$1 corpus=$build/corpus/$1
  mkdir -p "$corpus"
  local seedfiles=()
  for s in $(seeds_of "$t"); do
    if [ -d "$s" ]; then seedfiles+=("$s"); else mkdir -p "$build/seeds/$t" && cp "$s" "$build/seeds/$t/"; fi
  done
  [ -d "$build/seeds/$t" ] && seedfiles+=("$build/seeds/$t")
  # -rss_limit_mb: a reply may be large, never unbounded; -timeout: ten seconds for one input.
  # -close_fd_mask=3: the client's own lines (a damaged store set aside, a table refused)
  # would fill the log with one per input; libFuzzer's and the sanitizers' reports, and
  # the targets' broken promises, still reach it.
  local start=$SECONDS
  if nice -n "${FUZZ_NICE:-0}" "$build/fuzz/$t" -max_total_time="$seconds" ${FUZZ_RUNS:+-runs=$FUZZ_RUNS} \
      -rss_limit_mb=2048 -timeout=10 -max_len=65536 \
      -dict=fuzz/hostile.dict -artifact_prefix="$build/" -close_fd_mask=3 -print_final_stats=1 \
      "$corpus" "${seedfiles[@]}" >"$log/$t.log" 2>&1; then
    echo "fuzz: $t ok: $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$log/$t.log" | grep -o '[0-9]*$') runs in $(( SECONDS - start ))s"
  else
    echo "fuzz: $t FAILED (see $log/$t.log)"
    tail -40 "$log/$t.log" >&2
    return 1
  fi
}
export -f run_one seeds_of
export build seconds log
printf '%s\n' "${targets[@]}" | xargs -P "${FUZZ_JOBS:-1}" -I{} bash -c 'run_one {}'
