#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, if any is missing.
# Usage: scripts/install-deps.sh [run|test|web]
set -euo pipefail

what=${1:-run}
packages=(build-essential cmake pkg-config libsdl2-dev libpng-dev librsvg2-dev libcairo2-dev
          hershey-fonts-data)
if [ "$what" = test ] || [ "$what" = web ]; then
  packages+=(libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev
             xvfb xdotool x11-apps x11-xkb-utils imagemagick sox libx11-dev)
fi
if [ "$what" = web ] || [ "$what" = test ]; then
  packages+=(emscripten nodejs npm chromium python3)
fi

# A package whose command is already on PATH counts as present: Node.js from another Debian
# repository brings its own npm, and Debian's npm package then conflicts with it.
provides_command() {
  case "$1" in
    nodejs) command -v node >/dev/null 2>&1 ;;
    npm) command -v npm >/dev/null 2>&1 ;;
    *) return 1 ;;
  esac
}

missing=()
for p in "${packages[@]}"; do
  provides_command "$p" && continue
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
