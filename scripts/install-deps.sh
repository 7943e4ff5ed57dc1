#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# install-deps.sh LIST...: installs the Debian packages of the lists (files of
# one package a line) that are not installed yet. As root it runs apt-get
# itself, otherwise through sudo, which may ask for the password; without
# sudo it prints the command to run as root and stops.
# While another program holds the package manager's lock (often the automatic
# updates right after boot), it waits for up to ten minutes and says so.
set -euo pipefail
lock_wait=600

missing=()
for list in "$@"; do
  while read -r pkg; do
    [[ -z "$pkg" || "$pkg" == \#* ]] && continue
    status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$pkg")
  done <"$list"
done

[[ ${#missing[@]} -eq 0 ]] && exit 0

line="apt-get -o DPkg::Lock::Timeout=$lock_wait install -y --no-install-recommends ${missing[*]}"
ask_root() {
  echo "Missing packages. Please run as root:" >&2
  echo "  apt-get update && DEBIAN_FRONTEND=noninteractive $line" >&2
  exit 1
}
if [[ $(id -u) -eq 0 ]]; then
  sudo=()
elif command -v sudo >/dev/null; then
  echo "Installing ${missing[*]} needs root rights: sudo may ask for your password."
  sudo -v || ask_root
  sudo=(sudo)
else
  ask_root
fi

# apt-get update has no lock timeout of its own, so it is retried.
update() {
  local waited=0 output
  until output=$("${sudo[@]}" apt-get update -qq 2>&1); do
    if [[ $output != *"Could not get lock"* ]] || ((waited >= lock_wait)); then
      printf '%s\n' "$output" >&2
      return 1
    fi
    if ((waited == 0)); then
      echo "Waiting for another program to finish with the package manager (up to $((lock_wait / 60)) minutes)..."
    fi
    sleep 5
    waited=$((waited + 5))
  done
  [[ -z $output ]] || printf '%s\n' "$output"
}

echo "Installing: ${missing[*]}"
update
# apt-get itself says "Waiting for cache lock" while it waits here.
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive $line
