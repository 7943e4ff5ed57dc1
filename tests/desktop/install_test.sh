#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what the desktop needs:
# the program, a valid menu entry that starts the installed program, its icon.
set -euo pipefail
build=$1
prefix=$(mktemp -d /tmp/schaubild-install-test-XXXXXX)
trap 'rm -rf "$prefix"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

cmake --install "$build" --prefix "$prefix" >/dev/null

program=$prefix/bin/schaubild
entry=$prefix/share/applications/schaubild.desktop
icon=$prefix/share/icons/hicolor/scalable/apps/schaubild.svg

[[ -x $program ]] || fail "no program at $program"

# The validator exits 0 on mere hints and warnings; they count here too.
if ! report=$(desktop-file-validate "$entry" 2>&1) || [[ -n $report ]]; then
  fail "desktop-file-validate: $report"
fi
while read -r line; do
  grep -qxF "$line" "$entry" || fail "menu entry lacks the line: $line"
done <<LINES
Exec="$program"
TryExec=$program
Icon=schaubild
Name=Schaubild
LINES

if ! rsvg-convert -w 48 -h 48 "$icon" -o "$prefix/icon.png" || [[ ! -s $prefix/icon.png ]]; then
  fail "the icon does not render: $icon"
fi

((failures == 0))
