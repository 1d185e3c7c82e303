#!/usr/bin/env bash
# Installs what the client, its tools and its tests need from Debian's packages.
# Idempotent: does nothing (and prints nothing) when everything is already there.
set -euo pipefail
pkgs=(
  build-essential cmake ninja-build ccache pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  fonts-wqy-microhei fontconfig libfontconfig-dev libfreetype-dev libicu-dev
  libcurl4-openssl-dev nlohmann-json3-dev libpugixml-dev libasio-dev libcpp-httplib-dev
  libgtest-dev libgmock-dev libbenchmark-dev xdg-utils
  xvfb xauth
  clang libclang-rt-dev lld
)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo_cmd apt-get update -qq
  $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
