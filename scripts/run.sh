#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Schaubild, installs it for this user into
# ~/.local (with its menu entry) and starts the installed program.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "Schaubild needs a desktop session (X11 or Wayland): please run this command in a terminal on your desktop." >&2
  exit 1
fi

"$root/scripts/install-deps.sh" "$root/scripts/packages.txt"

prefix=$HOME/.local
build=$root/build-run
# What cmake and ninja print goes to the log; the terminal gets one line per
# step, and the end of the log when a step fails.
log=$build/run.log
mkdir -p "$build"
: >"$log"

# step TEXT: begins the step's line; what the step prints begins after the
# log's lines so far.
step() {
  step_text="$1 ..."
  printf '%s' "$step_text"
  step_start=$(($(wc -l <"$log") + 1))
}
# failed WHAT: ends the step's line, shows the end of what the step printed
# and where the whole log is, and stops.
failed() {
  echo
  echo "$1 failed. The end of its output:" >&2
  tail -n "+$step_start" "$log" | tail -n 25 >&2
  echo "The whole log: $log" >&2
  exit 1
}

# Ninja's "[done/total] ..." lines as a count on the step's line.
progress() {
  local line
  while IFS= read -r line; do
    if [[ $line =~ ^\[([0-9]+)/([0-9]+)\] ]]; then
      printf '\r%s %s/%s\033[K' "$step_text" "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}"
    fi
  done
}

step "Configuring the build in $build"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSCHAUBILD_WERROR=OFF -DBUILD_TESTING=OFF \
  -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_INSTALL_DATADIR="${XDG_DATA_HOME:-$prefix/share}" \
  >>"$log" 2>&1 || failed "Configuring"
echo " done"

# Everything the install target installs: the program, schaubild-export and
# their manual pages.
built=0
step "Building Schaubild (the first time for about a minute)"
if [[ -t 1 ]]; then
  cmake --build "$build" 2>&1 | tee -a "$log" | progress || built=$?
else
  cmake --build "$build" >>"$log" 2>&1 || built=$?
fi
((built == 0)) || failed "Building"
echo " done"

step "Installing Schaubild into $prefix"
cmake --install "$build" >>"$log" 2>&1 || failed "Installing"
echo " done"

program=$prefix/bin/schaubild
list=$program.ini
user_list=${XDG_CONFIG_HOME:-$HOME/.config}/schaubild/schaubild.ini
# Earlier versions started the program in build/, so the list lay there.
old_list=$root/build/main/schaubild.ini
if [[ -f $old_list && ! -e $list && ! -e $user_list ]]; then
  cp "$old_list" "$list"
  echo "Copied your function list from $old_list to $list."
fi

# A shell finds schaubild-export only with ~/.local/bin on its PATH, and man
# finds its page beside that folder (unless MANPATH says where to look).
# Debian's ~/.profile puts the folder on PATH at the next login; until then
# the user types the line, as no command changes its caller's environment.
setup=()
case ":$PATH:" in
  *":$prefix/bin:"*) ;;
  *) setup+=('export PATH="$HOME/.local/bin:$PATH"') ;;
esac
if [[ -n ${MANPATH:-} ]] && command -v man >/dev/null &&
  ! PATH="$prefix/bin:$PATH" man -w schaubild-export >/dev/null 2>&1; then
  setup+=('export MANPATH="$HOME/.local/share/man:$MANPATH"')
fi

echo "Starting Schaubild (menu entry \"Schaubild\"; function list in $list): its window opens in a moment. This command keeps running while Schaubild is open and ends when you close it."
if ((${#setup[@]} > 0)); then
  echo "For schaubild-export and \"man schaubild-export\" in this terminal, type once:"
  printf '    %s\n' "${setup[@]}"
fi
exec "$program"
