#!/usr/bin/env bash
# long-runs.sh: the robustness runs that take too long for ./run test, on the sanitizer build.
#   scripts/long-runs.sh monkey         half an hour of game time of random play for each of six
#                                       seeds, from a fresh installation and from a full roster;
#                                       every scene must be reached, every save must still read
#   scripts/long-runs.sh kills          a few hundred SIGKILLs while the game saves: 400 of the
#                                       game's save steps, 200 of the real program at play; after
#                                       each, every file parses and no pet or coin is lost
#   scripts/long-runs.sh fuzz [SECONDS] the property-list fuzzer (needs clang) for SECONDS
#                                       (default 3600) on every core; crashes land in build-asan/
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
  kills)
    build
    build-asan/unit_game --gtest_also_run_disabled_tests --gtest_filter='SaveKills.DISABLED_*'
    build-asan/scenario_tests --gtest_also_run_disabled_tests \
      --gtest_filter='*ProgramKills.DISABLED_*'
    ;;
  fuzz)
    build --target fuzz_plist
    mkdir -p build-asan/tests/fuzz/corpus
    cd build-asan
    # The first folder collects what the fuzzer finds; the seeds in the sources stay as they are.
    tests/fuzz/fuzz_plist -max_total_time="${2:-3600}" -jobs="$jobs" -workers="$jobs" \
      tests/fuzz/corpus ../tests/fuzz/plist_seeds
    ;;
  *)
    echo "usage: scripts/long-runs.sh monkey|kills|fuzz [SECONDS]" >&2
    exit 2
    ;;
esac
