#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs scripts/run.sh with a stand-in for cmake that prints what cmake and
# ninja print, and a stand-in program: the terminal gets one line per step
# and ninja's progress on one line, the log under build-run/ gets the rest,
# and a failed build shows the end of the log and where the whole log is.
set -euo pipefail
scripts=$1
work=$(mktemp -d /tmp/schaubild-run-test-XXXXXX)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# A copy of the project's scripts folder, where nothing is missing.
root=$work/root
mkdir -p "$root/scripts" "$work/bin" "$work/home/.local/bin"
cp "$scripts/run.sh" "$root/scripts/"
printf '#!/usr/bin/env bash\n' >"$root/scripts/install-deps.sh"
: >"$root/scripts/packages.txt"

# cmake: configuring and installing print their lines; building prints
# ninja's, and fails when FAKE_BUILD_FAILS is set.
cat >"$work/bin/cmake" <<'STUB'
#!/usr/bin/env bash
case $1 in
  -S)
    for i in $(seq 30); do echo "-- Looking for thing $i - found"; done ;;
  --build)
    echo "[1/3] Building CXX object main/Unit1.cpp.o"
    echo "[2/3] Building CXX object plot/Unit2.cpp.o"
    if [[ -n ${FAKE_BUILD_FAILS:-} ]]; then
      echo "FAILED: plot/Unit2.cpp.o"
      echo "plot/Unit2.cpp:7:1: error: something is wrong here" >&2
      echo "ninja: build stopped: subcommand failed."
      exit 1
    fi
    echo "[3/3] Linking CXX executable main/schaubild" ;;
  --install)
    echo "-- Installing: $HOME/.local/bin/schaubild"
    # schaubild-export and its manual page where the real install puts them.
    printf '#!/bin/sh\necho export\n' >"$HOME/.local/bin/schaubild-export"
    chmod +x "$HOME/.local/bin/schaubild-export"
    mkdir -p "$HOME/.local/share/man/man1"
    printf '.TH SCHAUBILD-EXPORT 1\n.SH NAME\nschaubild-export \\- test\n' |
      gzip >"$HOME/.local/share/man/man1/schaubild-export.1.gz" ;;
esac
STUB
cat >"$work/home/.local/bin/schaubild" <<'STUB'
#!/usr/bin/env bash
echo "program started"
STUB
chmod +x "$work/bin/cmake" "$work/home/.local/bin/schaubild" "$root/scripts/install-deps.sh"

# run NAME [VAR=value...]: runs the script, keeps what it prints in
# $work/NAME.out and its status in $status.
run() {
  local name=$1
  shift
  status=0
  env -i PATH="$work/bin:/usr/bin:/bin" HOME="$work/home" DISPLAY=:99 "$@" \
    bash "$root/scripts/run.sh" >"$work/$name.out" 2>&1 || status=$?
}

log=$root/build-run/run.log

run builds
((status == 0)) || fail "builds: status $status: $(<"$work/builds.out")"
expected="Configuring the build in $root/build-run ... done
Building Schaubild (the first time for about a minute) ... done
Installing Schaubild into $work/home/.local ... done
Starting Schaubild (menu entry \"Schaubild\"; function list in $work/home/.local/bin/schaubild.ini): its window opens in a moment. This command keeps running while Schaubild is open and ends when you close it.
For schaubild-export and \"man schaubild-export\" in this terminal, type once:
    export PATH=\"\$HOME/.local/bin:\$PATH\"
program started"
[[ $(<"$work/builds.out") == "$expected" ]] ||
  fail "builds: printed"$'\n'"$(<"$work/builds.out")"$'\n'"instead of"$'\n'"$expected"
for line in "-- Looking for thing 30 - found" "[3/3] Linking CXX executable main/schaubild" \
  "-- Installing: $work/home/.local/bin/schaubild"; do
  grep -qxF -- "$line" "$log" || fail "builds: the log lacks \"$line\""
done

# After the run command, schaubild-export and its manual page work in the
# same terminal: with the lines it says to type, or without any where the
# shell's PATH holds ~/.local/bin already; MANPATH, when set, needs one too.
# finds NAME SETUP [VAR=value...]: a shell of that environment, after SETUP,
# finds the program and man its page.
finds() {
  local name=$1 setup=$2
  shift 2
  local found
  found=$(env -i PATH="$work/bin:/usr/bin:/bin" HOME="$work/home" "$@" \
    bash -c "$setup"$'\n''command -v schaubild-export && man -w schaubild-export' 2>&1) ||
    fail "$name: after \"$setup\": $found"
  [[ $found == "$work/home/.local/bin/schaubild-export"$'\n'"$work/home/.local/share/man/man1/schaubild-export.1.gz" ]] ||
    fail "$name: found"$'\n'"$found"
}
# typed NAME: the lines that the run's output says to type.
typed() { sed -n '/^For schaubild-export .* type once:$/,/^program started$/p' "$work/$1.out" | sed '1d;$d'; }
finds builds "$(typed builds)"
env -i PATH="$work/bin:/usr/bin:/bin" HOME="$work/home" bash -c 'command -v schaubild-export' >/dev/null &&
  fail "schaubild-export is found without the line: the test shows nothing"

run on_path PATH="$work/home/.local/bin:$work/bin:/usr/bin:/bin"
((status == 0)) || fail "on PATH: status $status"
grep -q "type once" "$work/on_path.out" && fail "on PATH: says to type"$'\n'"$(<"$work/on_path.out")"
finds on_path "" PATH="$work/home/.local/bin:$work/bin:/usr/bin:/bin"

run manpath MANPATH=/usr/share/man
((status == 0)) || fail "MANPATH: status $status"
[[ $(typed manpath) == '    export PATH="$HOME/.local/bin:$PATH"'$'\n''    export MANPATH="$HOME/.local/share/man:$MANPATH"' ]] ||
  fail "MANPATH: printed"$'\n'"$(<"$work/manpath.out")"
finds manpath "$(typed manpath)" MANPATH=/usr/share/man

run build_fails FAKE_BUILD_FAILS=1
((status == 1)) || fail "build fails: status $status instead of 1"
out=$(<"$work/build_fails.out")
for line in "Building failed. The end of its output:" "plot/Unit2.cpp:7:1: error: something is wrong here" \
  "The whole log: $log"; do
  grep -qxF -- "$line" <<<"$out" || fail "build fails: \"$line\" not shown in"$'\n'"$out"
done
grep -qF "Looking for thing" <<<"$out" && fail "build fails: shows the configuring too"
grep -qF "Installing Schaubild" <<<"$out" && fail "build fails: went on to install"
grep -qxF "plot/Unit2.cpp:7:1: error: something is wrong here" "$log" ||
  fail "build fails: the error is not in the log"

# On a terminal, ninja's lines count up on one line.
script -qec "env -i PATH='$work/bin:/usr/bin:/bin' HOME='$work/home' DISPLAY=:99 \
  bash '$root/scripts/run.sh'" /dev/null >"$work/terminal.out" 2>&1 || fail "terminal: failed"
out=$(tr -d '\r' <"$work/terminal.out")
grep -qF $'Building Schaubild (the first time for about a minute) ... 3/3\e[K done' <<<"$out" ||
  fail "terminal: no progress line in"$'\n'"$out"
grep -qF "Building CXX object" <<<"$out" && fail "terminal: ninja's lines shown"$'\n'"$out"
(($(wc -l <<<"$out") == 7)) || fail "terminal: not one line per step"$'\n'"$out"

status=0
script -qec "env -i PATH='$work/bin:/usr/bin:/bin' HOME='$work/home' DISPLAY=:99 FAKE_BUILD_FAILS=1 \
  bash '$root/scripts/run.sh'" /dev/null >"$work/terminal_fails.out" 2>&1 || status=$?
((status == 1)) || fail "terminal, build fails: status $status instead of 1"
grep -qF "The whole log: $log" "$work/terminal_fails.out" ||
  fail "terminal, build fails: no log shown in"$'\n'"$(<"$work/terminal_fails.out")"

((failures == 0))
