#!/usr/bin/env bash
# Remakes the desktop icon wegolix.png (64×64) from the children's danger sign of the default
# catalogue: the sign face alone, on a transparent ground, without the grey backdrop and post.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
sed -e '/<rect width="111" height="141"/d' -e '/<rect x="52" y="92"/d' \
    -e 's/viewBox="0 0 111 141"/viewBox="0 2 111 111"/' \
    -e 's/width="111" height="141"/width="64" height="64"/' \
    "$here/../data/pictures/danger/kinder.svg" |
  rsvg-convert -w 64 -h 64 -o "$here/wegolix.png"
