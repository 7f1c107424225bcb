#!/usr/bin/env bash
# Installs the Debian packages that building and testing need, asking apt only
# for what is missing, so a second run costs nothing. With --tools it also
# installs what the sample library's generators need (tools/): their output is
# committed, so the reader and the tests never need them.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-webengine-dev libgl-dev
  libjpeg62-turbo-dev
  libgtest-dev libbenchmark-dev
  fonts-liberation2 fonts-dejavu-core
)
if [ "${1:-}" = "--tools" ]; then
  packages+=(python3 python3-pil gmt gmt-gshhg-high npm)
fi

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
fi
