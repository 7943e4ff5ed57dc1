#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package into the build folder, where the README points
# to it, and checks it as Debian would:
# lintian finds no error, it holds exactly the expected files under /usr and
# nothing that points into the build or source tree, its Depends come from
# the program's shared libraries, and its menu entry starts /usr/bin/schaubild.
set -euo pipefail
build=$1
source=$2
work=$(mktemp -d /tmp/schaubild-package-test-XXXXXX)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# Every file of the package (folders aside), as dpkg-deb lists them.
expected_files() {
  cat <<'FILES'
./usr/bin/schaubild
./usr/bin/schaubild-export
./usr/share/applications/schaubild.desktop
./usr/share/doc/schaubild/changelog.gz
./usr/share/doc/schaubild/copyright
./usr/share/icons/hicolor/scalable/apps/schaubild.svg
./usr/share/man/man1/schaubild-export.1.gz
./usr/share/man/man1/schaubild.1.gz
FILES
}

rm -f "$build"/schaubild_*.deb
if ! log=$(cd "$build" && cpack -G DEB --config "$build/CPackConfig.cmake" 2>&1); then
  printf '%s\n' "$log" >&2
  exit 1
fi
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
deb=$build/schaubild_${version}_amd64.deb
[[ -f $deb ]] || { fail "no package $deb"; exit 1; }

# lintian's warnings and notes are fine, its errors are not. It leaves its
# caches in the temporary folder: that of the test, removed at the end.
report=$(TMPDIR=$work lintian --fail-on none "$deb" 2>&1 | grep -v 'running with root privileges' || true)
[[ -n $report ]] && printf 'lintian:\n%s\n' "$report"
if grep -q '^E:' <<<"$report"; then
  fail "lintian reports errors"
fi

contents=$(dpkg-deb --contents "$deb")
files=$(awk '$1 !~ /^d/ {print $6}' <<<"$contents" | sort)
if ! difference=$(diff <(expected_files | sort) - <<<"$files"); then
  fail "the package's files differ from the expected ones (< missing, > unexpected):"$'\n'"$difference"
fi
if awk '$2 != "root/root"' <<<"$contents" | grep -q .; then
  fail "files not owned by root: $(awk '$2 != "root/root"' <<<"$contents")"
fi

dpkg-deb -x "$deb" "$work/root"
for tree in "$build" "$source"; do
  if found=$(grep -rlF "$tree" "$work/root"); then
    fail "files that name $tree: $found"
  fi
done
entry=$work/root/usr/share/applications/schaubild.desktop
grep -qxF 'Exec="/usr/bin/schaubild"' "$entry" || fail "the menu entry does not start /usr/bin/schaubild"

# The copyright file in Debian's machine-readable form: every file under the
# GPL, version 3 or later, with the licence's stanza pointing to its text.
copyright=$work/root/usr/share/doc/schaubild/copyright
[[ $(head -n 1 "$copyright") == "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ]] ||
  fail "the copyright file is not in the machine-readable form"
stanzas=$(awk -v RS= '/^Files: \*\n/ && /\nLicense: GPL-3\+(\n|$)/ {print "files"} /^License: GPL-3\+\n/ && /common-licenses\/GPL-3/ {print "licence"}' "$copyright")
[[ $stanzas == $'files\nlicence' ]] || fail "the copyright file lacks the GPL-3+ stanzas: $stanzas"
if grep -E '^[EW]: .*(copyright|dep5|license)' <<<"$report"; then
  fail "lintian finds fault with the copyright file"
fi

depends=$(dpkg-deb --field "$deb" Depends)
for library in 'libc6 (>= ' 'libqt6widgets6 (>= ' 'libcups2 (>= '; do
  [[ $depends == *"$library"* ]] || fail "Depends lacks $library...: $depends"
done

((failures == 0))
