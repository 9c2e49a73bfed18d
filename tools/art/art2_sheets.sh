#!/bin/sh
# Redraws the contact sheets docs/catalogue-default.png and docs/catalogue-cyclists.png
# from the catalogues in a build tree (default: build/default, after a normal build).
set -e
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-build/default}
cd "$root/$build"
for catalogue in default cyclists; do
  ./tools/catalogue/wegolix-catalogue check "data/$catalogue"
  ./tools/catalogue/wegolix-catalogue sheet "data/$catalogue" "$root/docs/catalogue-$catalogue.png"
done
