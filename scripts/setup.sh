#!/usr/bin/env bash
# Installs every Debian package that building, running and testing the game
# needs, and the extra packages named as arguments (scripts/fuzz.sh names
# its compiler this way). Does nothing when all of them are already there.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  libgtest-dev libgmock-dev libbenchmark-dev
  libsqlite3-dev nlohmann-json3-dev libfmt-dev libspdlog-dev libglm-dev
  libcli11-dev libutfcpp-dev libstb-dev
  libsdl2-dev libsdl2-mixer-dev libimgui-dev libepoxy-dev libgl-dev libgl1-mesa-dri libglx-mesa0 libegl-dev
  fonts-dejavu-core
  xvfb xauth valgrind python3
)
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "setup: installing ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  run_root=()
elif command -v sudo >/dev/null 2>&1; then
  run_root=(sudo)
else
  echo "setup: missing packages (${missing[*]}) and neither root nor sudo is available" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${run_root[@]}" apt-get update
"${run_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
