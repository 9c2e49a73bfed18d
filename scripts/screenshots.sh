#!/usr/bin/env bash
# Makes the README's screenshots with the scripted runner on the default catalogue, at a fixed
# clock, so the same build gives the same pictures. Usage: scripts/screenshots.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/default}
out=docs/screenshots
mkdir -p "$out"
"$build/wegolix-script" --dir "$build/data/default" --shots "$out" --clock 09:41:00.00 \
  --script - > /dev/null <<'KEYS' || [ $? -eq 124 ]
@shot menu
G @shot sign-quiz
2 @shot sign-quiz-verdict
<Esc> <Esc> S @shot which-sign-quiz
3 @shot which-sign-quiz-verdict
<Esc> <Esc> M 1 @wait 1000 @shot memory-game
@wait 2000 2 @wait 3000 3 @wait 3000 <Esc> @shot memory-game-end
<Esc> E
KEYS
ls "$out"
