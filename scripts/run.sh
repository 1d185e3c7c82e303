#!/usr/bin/env bash
# Sets up, builds and runs the client in a window against the local stand-in server.
# Extra arguments go to the client (for example --screen 1080x2160 or --headless).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
build=build/run
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQL_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)"
data="${QL_DATA_DIR:-$PWD/build/run-data}"
mkdir -p "$data"
log="$build/devserver.log"
fifo=$(mktemp -u)
mkfifo "$fifo"
"$build/tools/qingluo-devserver" --port 0 --log "$log" >"$fifo" &
server=$!
trap 'kill $server 2>/dev/null || true; rm -f "$fifo"' EXIT
read -r line <"$fifo"
port=${line##*:}
echo "stand-in server on 127.0.0.1:$port (requests logged to $log)"
"$build/qingluo" --server "http://127.0.0.1:$port/" --data-dir "$data" "$@"
