#!/usr/bin/env bash
# check-format.sh: fails when a C++ source differs from what clang-format makes of it with the
# project's .clang-format (run `clang-format -i FILE` on the files it names).
set -euo pipefail
cd "$(dirname "$0")/.."
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  list() { git ls-files -z -- '*.cpp' '*.hpp' '*.h'; }
else
  list() { find engine game app tests tools bench -type f \( -name '*.cpp' -o -name '*.hpp' -o -name '*.h' \) -print0; }
fi
if ! list | xargs -0 -r clang-format --dry-run -Werror; then
  echo "format: the files above are not clang-formatted (clang-format -i FILE)" >&2
  exit 1
fi
