#!/usr/bin/env bash
# Sets up, builds and runs the client in a window against the local stand-in server.
# --new-device first empties the data folder, so the client starts as on a new phone.
# Other arguments go to the client (for example --screen 1080x2160 or --headless).
set -euo pipefail
cd "$(dirname "$0")/.."
newDevice=false
args=()
for a in "$@"; do
  if [ "$a" = "--new-device" ]; then newDevice=true; else args+=("$a"); fi
done
bash scripts/setup.sh
build=build/run
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQL_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)"
data="${QL_DATA_DIR:-$PWD/build/run-data}"
if $newDevice; then rm -rf "$data"; fi
mkdir -p "$data"
# The account made on this device, kept by the stand-in server next to the client's data.
account="$data/stand-in-account.json"
# The stand-in answers from a copy of the sample replies, whose server list points the
# camp-war socket at the stand-in's own camp-war listener.
replies="$build/replies-run"
rm -rf "$replies" && cp -r tools/replies "$replies"
echo "data folder: $data"
echo "to start again as a new device: bash scripts/run.sh --new-device"
if ! grep -Eqs '"user" *: *"[^"]+"' "$data/ShiLuQingLuo.json"; then
  # A device without an account: the stand-in server answers the sign-in with "no role on
  # this server", so the first start walks through account creation and the story.
  rm -f "$account"
  cp tools/replies/new-device/UserLogin2.json "$replies/commands/UserLogin2.json"
fi
log="$build/devserver.log"
fifo=$(mktemp -u)
mkfifo "$fifo"
"$build/tools/qingluo-devserver" --port 0 --camp-port 0 --replies "$replies" --log "$log" \
  --account "$account" >"$fifo" &
server=$!
trap 'kill $server 2>/dev/null || true; rm -f "$fifo"' EXIT
exec 3<"$fifo"
read -r line <&3
port=${line##*:}
read -r line <&3
campPort=${line##*:}
exec 3<&-
sed -i -E 's/"socket_url": *"[^"]*"/"socket_url": "127.0.0.1:'"$campPort"'"/' "$replies/config/server_list.json"
echo "stand-in server on 127.0.0.1:$port, camp war on 127.0.0.1:$campPort (requests and frames logged to $log)"
"$build/qingluo" --server "http://127.0.0.1:$port/" --data-dir "$data" ${args[@]+"${args[@]}"}
