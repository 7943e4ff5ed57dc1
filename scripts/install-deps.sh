#!/usr/bin/env bash
# Installs the Debian packages from scripts/packages.txt that are not installed yet.
# While another program holds the package manager's lock (often the automatic
# updates right after boot), it waits for up to ten minutes and says so.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
lock_wait=600

missing=()
while read -r pkg; do
  [[ -z "$pkg" || "$pkg" == \#* ]] && continue
  status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$pkg")
done < "$here/packages.txt"

[[ ${#missing[@]} -eq 0 ]] && exit 0

line="apt-get -o DPkg::Lock::Timeout=$lock_wait install -y --no-install-recommends ${missing[*]}"
if [[ $(id -u) -eq 0 ]]; then
  sudo=()
elif command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
  sudo=(sudo)
else
  echo "Missing packages. Please run as root:" >&2
  echo "  apt-get update && DEBIAN_FRONTEND=noninteractive $line" >&2
  exit 1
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
