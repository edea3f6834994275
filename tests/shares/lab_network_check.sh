#!/usr/bin/env bash
# Checks lab_network.sh itself: stands a lab up, passes files between its computers over
# both shares, loses and mounts a share again, takes the lab down and looks for anything
# left behind. Needs root.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
lab="$here/lab_network.sh"

base="$(mktemp -d /tmp/lab-check.XXXXXX)"
chmod 0755 "$base"
state="$base/lab"
cleanup() {
  "$lab" down "$state" || true
  rm -rf "$base"
}
trap cleanup EXIT

passed=0
failed=0
check() {
  local what="$1"
  shift
  if "$@"; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAILED: $what" >&2
  fi
}

run() { "$lab" run "$state" "$@"; }
info() { "$lab" info "$state" | sed -n "s/^$1=//p"; }

"$lab" up "$state"
mnt="$(info mount)"

# A file one student writes on one computer, the other reads and changes on another.
share_round_trip() {
  local first="$1" second="$2" text="from $1 $RANDOM"
  run "$first" student1 -- sh -c "printf '%s' '$text' >'$mnt/round-trip.txt'" &&
    [ "$(run "$second" student2 -- cat "$mnt/round-trip.txt")" = "$text" ]
}
check "smb1 writes, smb2 reads" share_round_trip smb1 smb2
check "ssh1 writes, ssh2 reads" share_round_trip ssh1 ssh2

# Through Samba, what one student made the others of the class may rewrite.
check "student2 rewrites student1's file on the SMB share" \
  run smb2 student2 -- sh -c "printf changed >'$mnt/round-trip.txt' && [ \"\$(cat '$mnt/round-trip.txt')\" = changed ]"
check "the SMB share stores files with the class's group, 0660" \
  [ "$(stat -c '%a %G' "$(info smb.export)/round-trip.txt")" = "660 $(info group)" ]

# Each computer is a machine of its own.
identities() {
  local c
  for c in smb1 smb2 ssh1 ssh2 local; do
    run "$c" student1 -- sh -c 'echo "$(hostname) $(cat /etc/machine-id)"'
  done
}
ids="$(identities)"
check "host names differ between computers" [ "$(cut -d' ' -f1 <<<"$ids" | sort -u | wc -l)" = 5 ]
check "machine ids differ between computers" [ "$(cut -d' ' -f2 <<<"$ids" | sort -u | wc -l)" = 5 ]
check "host name of smb1" [ "$(run smb1 student1 -- hostname)" = "$(info smb1.hostname)" ]

# run passes the exit status through and sets up the seat.
status=0
run ssh2 teacher -- sh -c 'exit 7' || status=$?
check "run passes the exit status through" [ "$status" = 7 ]
check "run sets HOME, umask and no XDG_RUNTIME_DIR" \
  [ "$(run smb2 teacher -- sh -c 'echo "$HOME $(umask) ${XDG_RUNTIME_DIR-unset} $(id -un)"')" = \
  "$(info home.smb2.teacher) 0022 unset $(info teacher)" ]

# A dropped SSH share leaves the bare local folder; remount brings the share back.
"$lab" drop "$state" ssh1
check "after drop, ssh1's mount point is its own empty folder" \
  [ "$(run ssh1 student1 -- sh -c "ls -A '$mnt' | wc -l; stat -c %d '$mnt' '$(dirname "$mnt")' | uniq | wc -l")" = "0
1" ]
"$lab" remount "$state" ssh1
check "after remount, ssh1 sees the share again" run ssh1 student1 -- test -f "$mnt/round-trip.txt"

"$lab" drop "$state" smb2 --kill
check "after drop --kill, smb2's mount is dead" \
  sh -c "! '$lab' run '$state' smb2 student2 -- ls '$mnt' 2>/dev/null"
"$lab" remount "$state" smb2
check "after remount, smb2 sees the share again" run smb2 student2 -- test -f "$mnt/round-trip.txt"

# A stalled server answers again once it goes on; a restarted one too.
"$lab" server "$state" smb stop
"$lab" server "$state" smb cont
check "the SMB share answers after the server went on" run smb1 student1 -- test -f "$mnt/round-trip.txt"
"$lab" server "$state" smb restart
check "the SMB share answers after the server restarted" \
  run smb1 student1 -- sh -c "for i in 1 2 3 4 5 6 7 8 9 10; do test -f '$mnt/round-trip.txt' && exit 0; sleep 1; done; exit 1"

# down leaves nothing behind.
pids="$("$lab" info "$state" | sed -n 's/^[a-z0-9._]*pid=\([0-9]\+\)$/\1/p')"
tag="$(info tag)"
student1="$(info student1)"
# What Qt makes for a program run with no XDG_RUNTIME_DIR.
run local student1 -- mkdir -m 0700 "/tmp/runtime-$student1"
"$lab" down "$state"
check "down removes STATE" [ ! -e "$state" ]
# An ended process may wait a moment as a zombie for pid 1 to reap it.
none_running() {
  local p
  for p in "$@"; do
    [ -e "/proc/$p" ] && [ "$(sed 's/^.*) //' "/proc/$p/stat" | cut -d' ' -f1)" != Z ] && return 1
  done
  return 0
}
check "down ends every process of the lab" none_running $pids
check "down removes the accounts and the group" \
  sh -c "! getent passwd | grep -q '^$tag' && ! getent group | grep -q '^$tag'"
check "down removes the accounts' /tmp/runtime folders" [ ! -e "/tmp/runtime-$student1" ]
check "down leaves no mount behind" sh -c "! findmnt -rn -o TARGET | grep -q '^$base'"
"$lab" down "$state"
check "down again does nothing" [ ! -e "$state" ]

echo "lab_network_check: $passed passed, $failed failed"
[ "$failed" = 0 ]
