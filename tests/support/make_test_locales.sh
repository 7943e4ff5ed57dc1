#!/usr/bin/env bash
# make_test_locales.sh FOLDER SOURCE...: compiles the locale sources (such as
# de_DE) in UTF-8 into FOLDER, afresh, so that the tests do not depend on what
# the machine has generated. Run once per test run as a ctest fixture.
set -euo pipefail
folder=$1
shift
rm -rf "$folder"
mkdir -p "$folder"
for source in "$@"; do
  # localedef also exits non-zero for mere warnings: what counts is the result.
  localedef -i "$source" -f UTF-8 "$folder/$source.UTF-8" >/dev/null 2>&1 &
done
wait
for source in "$@"; do
  if [[ ! -f $folder/$source.UTF-8/LC_NUMERIC ]]; then
    echo "localedef failed for $source (are the locale sources installed?)" >&2
    exit 1
  fi
done
