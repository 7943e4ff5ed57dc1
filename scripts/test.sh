#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, checks the format, builds everything and runs every test:
# the normal build, then everything again under ASan and UBSan (the program's
# code instrumented, the windows included; the tests' own code not, and linked
# from the normal build), offscreen and under a private X server.
# The last line counts the tests of both runs, "N passed, M failed"; the
# exit status is non-zero when anything failed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" "$root/scripts/packages.txt" "$root/scripts/test-packages.txt"
jobs=$(nproc)
passed=0
failed=0

# run_tests FOLDER CMAKE-OPTIONS...: configures and builds in FOLDER, runs its
# tests and adds them to the counts. When configuring or building fails, its
# tests count as failed (at least one), since stale programs may be left over.
run_tests() {
  local build=$1
  shift
  if ! cmake -S "$root" -B "$build" -G Ninja "$@" || ! cmake --build "$build" -j "$jobs"; then
    local total
    total=$(ctest --test-dir "$build" -N 2>/dev/null | sed -n 's/^Total Tests: //p')
    total=${total:-0}
    ((total > 0)) || total=1
    echo "Building in $build failed: $total tests count as failed."
    failed=$((failed + total))
    return
  fi
  local log summary
  log=$(mktemp)
  ctest --test-dir "$build" --output-on-failure -j "$jobs" | tee "$log" || true
  summary=$(sed -n 's/^[0-9]*% tests passed, \([0-9]*\) tests failed out of \([0-9]*\)$/\1 \2/p' "$log")
  rm -f "$log"
  if [[ -z $summary ]]; then
    echo "ctest in $build gave no summary: counted as one failed test."
    failed=$((failed + 1))
    return
  fi
  local run_failed run_total
  read -r run_failed run_total <<<"$summary"
  passed=$((passed + run_total - run_failed))
  failed=$((failed + run_failed))
}

# Every tracked C++ file in the project's format (.clang-format).
if ! git -C "$root" ls-files -z -- '*.cpp' '*.h' |
  (cd "$root" && xargs -0 clang-format --dry-run --Werror); then
  echo "Format check failed: the files above differ from .clang-format;" \
    "run clang-format -i on them; counted as one failed test." >&2
  failed=$((failed + 1))
fi

# lld links the many test programs in a fraction of the default linker's time.
link=-DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld
run_tests "$root/build-test" -DCMAKE_BUILD_TYPE=Release -DSCHAUBILD_WERROR=ON -DSCHAUBILD_BENCH=ON "$link"
# At -Og -g1 the reports still name files and lines, and the instrumented
# tests run several times faster than at -O0. The tests' own code is the same
# in both builds: this one links the objects the normal build made of it.
run_tests "$root/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-Og -g1" \
  -DSCHAUBILD_WERROR=ON -DSCHAUBILD_SANITIZE=ON "$link" -DSCHAUBILD_TEST_OBJECTS_FROM="$root/build-test"

echo "$passed passed, $failed failed"
[[ $failed -eq 0 ]]
