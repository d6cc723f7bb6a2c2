#!/usr/bin/env bash
# check-deps-rules.sh: fails when a folder includes what the layering forbids.
#  - SDL only inside engine/platform/sdl/ (and bench/baseline/, the bare SDL program the
#    game's launch is measured against, which is no part of the game)
#  - engine/ never includes game/
#  - game/rules/ includes no SDL and no engine header except engine/data/ and engine/base/
set -euo pipefail
cd "$(dirname "$0")/.."
status=0
report() { echo "layering: $1"; printf '%s\n' "$2" | sed 's/^/    /'; status=1; }

sdl=$(grep -rnE '#\s*include\s*[<"]SDL' --include='*.cpp' --include='*.hpp' --include='*.h' \
        engine game app tests tools bench 2>/dev/null | grep -v -e '^engine/platform/sdl/' -e '^bench/baseline/' || true)
[ -n "$sdl" ] && report "SDL included outside engine/platform/sdl/" "$sdl"

eng=$(grep -rnE '#\s*include\s*[<"]game/' engine 2>/dev/null || true)
[ -n "$eng" ] && report "engine/ includes game/" "$eng"

rules=$(grep -rnE '#\s*include\s*[<"]engine/' game/rules 2>/dev/null \
          | grep -vE '[<"]engine/(data|base)/' || true)
[ -n "$rules" ] && report "game/rules/ includes engine code beyond engine/data and engine/base" "$rules"

exit $status
