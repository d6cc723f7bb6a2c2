#!/usr/bin/env bash
# long-runs.sh: the robustness runs that take too long for ./run test, on the sanitizer build.
#   scripts/long-runs.sh monkey         half an hour of game time of random play for each of six
#                                       seeds, from a fresh installation and from a full roster;
#                                       every scene must be reached, every save must still read
# Each builds the sanitizer tree first, as ./run test does.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
cd "$here"
jobs="$(nproc 2>/dev/null || echo 2)"

build() {
  scripts/deps.sh
  cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DVOBI_SANITIZE=ON -DVOBI_WERROR=ON >/dev/null
  cmake --build build-asan -j "$jobs" "$@"
}

case "${1:-}" in
  monkey)
    build
    build-asan/scenario_tests --gtest_also_run_disabled_tests --gtest_filter='LongMonkey.*'
    ;;
  *)
    echo "usage: scripts/long-runs.sh monkey" >&2
    exit 2
    ;;
esac
