#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs scripts/install-deps.sh against stand-ins for id, sudo, dpkg-query and
# apt-get that record their calls: who installs what, as root, through sudo,
# or not at all. Also checks that the two package lists do not overlap.
set -euo pipefail
scripts=$1
work=$(mktemp -d /tmp/schaubild-install-deps-test-XXXXXX)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# The stand-ins; $work/installed lists what counts as installed.
mkdir "$work/bin" "$work/bin-sudo"
for tool in bash env dirname sleep grep; do ln -s "$(command -v $tool)" "$work/bin/$tool"; done
cat >"$work/bin/id" <<'STUB'
#!/usr/bin/env bash
echo "$FAKE_UID"
STUB
cat >"$work/bin/dpkg-query" <<'STUB'
#!/usr/bin/env bash
grep -qxF "${!#}" "$FAKE_WORK/installed" && printf 'install ok installed'
STUB
cat >"$work/bin/apt-get" <<'STUB'
#!/usr/bin/env bash
echo "${SUDO_BY:-}apt-get $* [DEBIAN_FRONTEND=${DEBIAN_FRONTEND:-}]" >>"$FAKE_WORK/calls"
STUB
cat >"$work/bin-sudo/sudo" <<'STUB'
#!/usr/bin/env bash
if [[ $1 == -v ]]; then
  echo "sudo -v" >>"$FAKE_WORK/calls"
  exit "$FAKE_SUDO_STATUS"
fi
SUDO_BY="sudo " exec "$@"
STUB
chmod +x "$work"/bin/* "$work"/bin-sudo/*

printf 'a\n# a comment\n\nb\n' >"$work/run.txt"
printf 'c\nd\n' >"$work/test.txt"
printf 'b\nd\n' >"$work/installed"

# run NAME UID SUDO(yes/no/refuses) LISTS...: runs the script, keeps its
# output in $work/NAME.out and its status in $status.
run() {
  local name=$1 uid=$2 sudo=$3
  shift 3
  local path=$work/bin sudo_status=0
  [[ $sudo == no ]] || path=$work/bin-sudo:$path
  [[ $sudo == refuses ]] && sudo_status=1
  : >"$work/calls"
  status=0
  env -i PATH="$path" FAKE_UID="$uid" FAKE_WORK="$work" FAKE_SUDO_STATUS="$sudo_status" \
    /bin/bash "$scripts/install-deps.sh" "$@" >"$work/$name.out" 2>&1 || status=$?
}

expect_calls() {
  local name=$1 expected=$2
  [[ $(<"$work/calls") == "$expected" ]] ||
    fail "$name: calls"$'\n'"$(<"$work/calls")"$'\n'"instead of"$'\n'"$expected"
}

lock='-o DPkg::Lock::Timeout=600'
install="install -y --no-install-recommends"

run root 0 yes "$work/run.txt" "$work/test.txt"
((status == 0)) || fail "root: status $status"
expect_calls root "apt-get update -qq [DEBIAN_FRONTEND=]
apt-get $lock $install a c [DEBIAN_FRONTEND=noninteractive]"

run run_list_only 0 no "$work/run.txt"
expect_calls run_list_only "apt-get update -qq [DEBIAN_FRONTEND=]
apt-get $lock $install a [DEBIAN_FRONTEND=noninteractive]"

run user_with_sudo 1000 yes "$work/run.txt" "$work/test.txt"
((status == 0)) || fail "user with sudo: status $status"
expect_calls user_with_sudo "sudo -v
sudo apt-get update -qq [DEBIAN_FRONTEND=]
sudo apt-get $lock $install a c [DEBIAN_FRONTEND=noninteractive]"
grep -q "sudo may ask for your password" "$work/user_with_sudo.out" ||
  fail "user with sudo: not told that sudo may ask: $(<"$work/user_with_sudo.out")"

for case in "user_without_sudo no" "user_refused_by_sudo refuses"; do
  read -r name sudo <<<"$case"
  run "$name" 1000 "$sudo" "$work/run.txt" "$work/test.txt"
  ((status == 1)) || fail "$name: status $status instead of 1"
  [[ $(grep -v '^sudo -v$' "$work/calls" || true) == "" ]] || fail "$name: installed: $(<"$work/calls")"
  grep -qxF "  apt-get update && DEBIAN_FRONTEND=noninteractive apt-get $lock $install a c" \
    "$work/$name.out" || fail "$name: no command for root in: $(<"$work/$name.out")"
done

printf 'a\nc\n' >>"$work/installed"
run nothing_missing 1000 yes "$work/run.txt" "$work/test.txt"
((status == 0)) || fail "nothing missing: status $status"
expect_calls nothing_missing ""

# The project's lists: each package in one of them only.
both=$(comm -12 <(grep -v '^#' "$scripts/packages.txt" | grep . | sort) \
  <(grep -v '^#' "$scripts/test-packages.txt" | grep . | sort))
[[ -z $both ]] || fail "in both package lists: $both"

((failures == 0))
