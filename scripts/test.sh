#!/usr/bin/env bash
# Installs what is missing, checks the format, builds everything and runs every test:
# the normal build, then the evaluator and plot core under ASan and UBSan.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
jobs=$(nproc)

# Every tracked C++ file in the project's format (.clang-format).
if ! git -C "$root" ls-files -z -- '*.cpp' '*.h' |
  (cd "$root" && xargs -0 clang-format --dry-run --Werror); then
  echo "Format check failed: the files above differ from .clang-format;" \
    "run clang-format -i on them." >&2
  exit 1
fi

cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DSCHAUBILD_WERROR=ON -DSCHAUBILD_BENCH=ON
cmake --build "$root/build" -j "$jobs"
ctest --test-dir "$root/build" --output-on-failure -j "$jobs"

cmake -S "$root" -B "$root/build-sanitize" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DSCHAUBILD_WERROR=ON -DSCHAUBILD_GUI=OFF -DSCHAUBILD_SANITIZE=ON
cmake --build "$root/build-sanitize" -j "$jobs"
ctest --test-dir "$root/build-sanitize" --output-on-failure -j "$jobs"
