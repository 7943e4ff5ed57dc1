#!/usr/bin/env bash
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
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSCHAUBILD_WERROR=OFF -DBUILD_TESTING=OFF \
  -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_INSTALL_DATADIR="${XDG_DATA_HOME:-$prefix/share}"
# Everything the install target installs: the program, schaubild-export and
# their manual pages.
cmake --build "$build"
cmake --install "$build"

program=$prefix/bin/schaubild
list=$program.ini
user_list=${XDG_CONFIG_HOME:-$HOME/.config}/schaubild/schaubild.ini
# Earlier versions started the program in build/, so the list lay there.
old_list=$root/build/main/schaubild.ini
if [[ -f $old_list && ! -e $list && ! -e $user_list ]]; then
  cp "$old_list" "$list"
  echo "Copied your function list from $old_list to $list."
fi

echo "Schaubild is installed in $prefix (menu entry \"Schaubild\"); it keeps its function list in $list."
echo "Starting Schaubild: its window opens in a moment. This command keeps running while Schaubild is open and ends when you close it."
exec "$program"
