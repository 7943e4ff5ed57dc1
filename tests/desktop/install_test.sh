#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a temporary prefix and checks what the desktop needs:
# the program, a valid menu entry that starts the installed program, its icon;
# and schaubild-export beside it with its German manual page, which man renders
# without warnings and which names the options that --help names.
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

exporter=$prefix/bin/schaubild-export
page=$prefix/share/man/man1/schaubild-export.1.gz
[[ -x $exporter ]] || fail "no program at $exporter"
if ! warnings=$(zcat "$page" | groff -man -ww -z 2>&1) || [[ -n $warnings ]]; then
  fail "groff on $page: $warnings"
fi
[[ $(lexgrog "$page") == *"schaubild-export - Schaubilder von Funktionen"* ]] ||
  fail "lexgrog finds no name line in $page"
rendered=$(MANWIDTH=80 man -l "$page" 2>&1) || fail "man -l fails: $rendered"
for heading in BEZEICHNUNG ÜBERSICHT BESCHREIBUNG OPTIONEN BEENDIGUNGSSTATUS BEISPIELE; do
  grep -q "^$heading" <<<"$rendered" || fail "the manual page lacks the section $heading"
done
options_in() { grep -oE -- '--[a-z][a-z-]+' | sort -u; }
if ! diff <("$exporter" --help | options_in) <(options_in <<<"$rendered"); then
  fail "--help and the manual page name different options"
fi

((failures == 0))
