#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks schaubild-export there:
# the program beside schaubild, and its German manual page, which man renders
# without warnings and which describes every option that --help names.
set -euo pipefail
build=$1
prefix=$(mktemp -d /tmp/schaubild-export-install-XXXXXX)
trap 'rm -rf "$prefix"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

cmake --install "$build" --prefix "$prefix" >/dev/null

program=$prefix/bin/schaubild-export
page=$prefix/share/man/man1/schaubild-export.1

[[ -x $prefix/bin/schaubild ]] || fail "no schaubild beside it"
[[ -x $program ]] || fail "no program at $program"
[[ -f $page ]] || fail "no manual page at $page"

if ! warnings=$(groff -man -ww -z "$page" 2>&1) || [[ -n $warnings ]]; then
  fail "groff warns: $warnings"
fi
[[ $(lexgrog "$page") == *"schaubild-export - Schaubilder von Funktionen"* ]] ||
  fail "lexgrog finds no name line"
rendered=$(MANWIDTH=80 man -l "$page" 2>&1) || fail "man -l fails: $rendered"
for heading in BEZEICHNUNG ÜBERSICHT BESCHREIBUNG OPTIONEN BEENDIGUNGSSTATUS BEISPIELE; do
  grep -q "^$heading" <<<"$rendered" || fail "the page lacks the section $heading"
done

# Every long option of the help is on the page, and the other way round.
help=$("$program" --help)
options_in() { grep -oE -- '--[a-z][a-z-]+' | sort -u; }
if ! diff <(options_in <<<"$help") <(options_in <<<"$rendered"); then
  fail "--help and the manual page name different options"
fi

((failures == 0))
