#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# make_test_locales.sh FOLDER SOURCE...: compiles the locale sources (such as
# de_DE) in UTF-8 into FOLDER, so that the tests do not depend on what the
# machine has generated. Run as a ctest fixture. A folder that this localedef
# made complete for the same sources is kept: the test command's two builds
# share one, made once per run.
set -euo pipefail
folder=$1
shift
stamp=$folder/made-by
made_by="$(localedef --version | head -n 1): $*"
complete() {
  local source
  for source in "$@"; do
    [[ -f $folder/$source.UTF-8/LC_NUMERIC ]] || return 1
  done
}
if [[ -f $stamp && $(<"$stamp") == "$made_by" ]] && complete "$@"; then
  exit 0
fi
rm -rf "$folder"
mkdir -p "$folder"
for source in "$@"; do
  # localedef also exits non-zero for mere warnings: what counts is the result.
  localedef -i "$source" -f UTF-8 "$folder/$source.UTF-8" >/dev/null 2>&1 &
done
wait
for source in "$@"; do
  if ! complete "$source"; then
    echo "localedef failed for $source (are the locale sources installed?)" >&2
    exit 1
  fi
done
echo "$made_by" >"$stamp"
