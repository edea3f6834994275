#!/usr/bin/env bash
# A school's computer lab on this one machine, for tests of the shared sessions folder.
#
#   lab_network.sh up STATE                      stand the lab up (STATE must not exist)
#   lab_network.sh run STATE COMPUTER ROLE -- CMD [ARGS...]
#                                                run CMD on a lab computer as an account
#   lab_network.sh server STATE smb|ssh stop|cont|restart
#   lab_network.sh drop STATE COMPUTER [--kill]  the computer loses its share
#   lab_network.sh remount STATE COMPUTER [ROLE] mount the computer's share again
#   lab_network.sh info STATE                    key=value lines for the tests
#   lab_network.sh down STATE                    remove everything `up` made
#
# COMPUTER is smb1, smb2 (the Samba share through smbnetfs), ssh1, ssh2 (the SSH share
# through sshfs) or local (this machine's own disk, no namespaces). ROLE is student1,
# student2 or teacher. Needs root.
#
# The lab:
# - Its own network namespace. smbd listens on 127.0.0.1:445 and sshd on 127.0.0.1:22 of
#   that namespace only, so neither clashes with a Samba or SSH server that the machine
#   itself may run, and nothing is reachable from outside the lab.
# - A group and three accounts (two students, a teacher), each with a Samba password and
#   an SSH key. They are made with a password of "*": no password works, but OpenSSH
#   without PAM refuses accounts whose password is locked ("!"), and key login must work.
# - Two shares, one folder each: STATE/export/sessions served by Samba as `sessions`, and
#   STATE/export/ssh-sessions served by SSH (SFTP). They are separate so that what one
#   protocol wrote never shows up in a test of the other.
# - Four computers, each a long-lived process holding its own UTS and mount namespace
#   (inside the lab's network namespace): its own host name and /etc/machine-id, and at
#   STATE/mnt, the same path on every computer, a folder of its own (its "local disk"
#   under the mount) with the share mounted over it by the account that logged in
#   (student1 on smb1 and ssh1, student2 on smb2 and ssh2; `remount` can log in another
#   account). The FUSE mount is made without allow_other, so it answers only that
#   account, as a desktop session's mount would; the machine's /etc/fuse.conf is not
#   needed or touched.
# - `run` gives each account a HOME of its own per computer (STATE/home/COMPUTER/ROLE),
#   umask 022, no XDG_RUNTIME_DIR, the caller's working folder when the account may enter
#   it (otherwise HOME), and the caller's other environment variables.
# - The SSH share is plain sshfs, as `sshfs user@host:path mnt` mounts it: no reconnect and
#   no keep-alive, unless LAB_SSHFS_OPTIONS (extra -o options, e.g.
#   "reconnect,ServerAliveInterval=5") is set for `up`; it is kept for `remount`. So
#   `server ssh restart` ends every sshfs (the mount points become bare folders) and the
#   ssh computers need `remount`; smbnetfs reconnects by itself.
# - `drop` kills an ssh computer's ssh, or sends smbnetfs SIGTERM: either client unmounts
#   itself and leaves the bare folder. `drop --kill` SIGKILLs the client instead, leaving
#   a dead mount that answers ENOTCONN.
set -euo pipefail

SMB_PORT=445
SSH_PORT=22
SHARE=sessions
ROLES=(student1 student2 teacher)
COMPUTERS=(smb1 smb2 ssh1 ssh2)
SAFE_PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin

# mount and umount keep their notes (utab) under STATE, not in the machine's /run/mount.
[ -n "${2:-}" ] && export LIBMOUNT_UTAB="${2%/}/utab"

die() { echo "lab_network: $*" >&2; exit 1; }
say() { echo "lab_network: $*" >&2; }

usage() {
  sed -n '2,16p' "${BASH_SOURCE[0]}" | sed 's/^# \{0,1\}//' >&2
  exit 2
}

# ---------------------------------------------------------------------------------------
# Processes. A pid file holds "PID STARTTIME" so that a pid reused by another process is
# never signalled.

# Fields of /proc/PID/stat after the command name, which may hold spaces: $1 is the
# state, $20 the start time.
stat_field() { sed 's/^.*) //' "/proc/$1/stat" 2>/dev/null | cut -d' ' -f"$2" || true; }

start_time() { stat_field "$1" 20; }

# Whether PID runs: a process that ended but is not yet reaped (by pid 1, whose child it
# became) does not count.
alive() {
  local st
  st="$(stat_field "$1" 1)"
  [ -n "$st" ] && [ "$st" != Z ]
}

record_pid() { echo "$2 $(start_time "$2")" >"$1"; }

# Prints the pid in the file when that process still runs.
live_pid() {
  local file="$1" pid st
  [ -f "$file" ] || return 1
  read -r pid st <"$file" || return 1
  [ -n "$pid" ] && [ -n "$st" ] && [ "$(start_time "$pid")" = "$st" ] && alive "$pid" || return 1
  echo "$pid"
}

# The pids of every process in session SID.
session_pids() {
  ps -e -o pid=,sid= | awk -v s="$1" '$2 == s {print $1}'
}

# The pids of every process whose namespace KIND (mnt, net) is the inode INODE. Never
# those of this script's own namespace or of pid 1's, which hold the whole machine.
ns_pids() {
  local kind="$1" inode="$2" p link
  [ -n "$inode" ] || return 0
  if [ "$inode" = "$(ns_inode self "$kind")" ] || [ "$inode" = "$(ns_inode 1 "$kind")" ]; then
    say "refusing to end the processes of the machine's own $kind namespace"
    return 0
  fi
  for p in /proc/[0-9]*; do
    link="$(readlink "$p/ns/$kind" 2>/dev/null)" || continue
    [ "$link" = "$kind:[$inode]" ] && echo "${p#/proc/}"
  done
  return 0
}

ns_inode() { readlink "/proc/$1/ns/$2" | tr -dc 0-9; }

# Waits until process PID has a KIND namespace of its own.
wait_own_ns() {
  local pid="$1" kind="$2"
  for _ in $(seq 100); do
    [ "$(ns_inode "$pid" "$kind")" != "$(ns_inode self "$kind")" ] && return 0
    alive "$pid" || break
    sleep 0.05
  done
  die "process $pid did not get a $kind namespace of its own"
}

# Sends TERM to the pids on stdin, waits up to 5 s, then KILLs what is left.
terminate() {
  local pids p
  pids="$(cat)"
  [ -n "$pids" ] || return 0
  for p in $pids; do kill -CONT "$p" 2>/dev/null || true; kill -TERM "$p" 2>/dev/null || true; done
  for _ in $(seq 50); do
    local running=0
    for p in $pids; do alive "$p" && running=1; done
    [ "$running" = 0 ] && return 0
    sleep 0.1
  done
  for p in $pids; do kill -KILL "$p" 2>/dev/null || true; done
  sleep 0.2
}

# ---------------------------------------------------------------------------------------
# State.

check_state_arg() {
  [ -n "${1:-}" ] || usage
  case "$1" in
    /*) ;;
    *) die "STATE must be an absolute path: $1" ;;
  esac
  case "$1" in
    *[[:space:]]* | *\\*) die "STATE must not contain spaces or backslashes: $1" ;;
  esac
}

account() { sed -n "s/^$2=//p" "$1/accounts"; }

computer_kind() {
  case "$1" in
    smb1 | smb2) echo smb ;;
    ssh1 | ssh2) echo ssh ;;
    local) echo local ;;
    *) die "unknown computer: $1 (smb1, smb2, ssh1, ssh2 or local)" ;;
  esac
}

check_role() {
  case "$1" in
    student1 | student2 | teacher) ;;
    *) die "unknown role: $1 (student1, student2 or teacher)" ;;
  esac
}

holder_pid() {
  live_pid "$1/computers/$2/holder.pid" || die "computer $2 is not running"
}

net_pid() { live_pid "$1/net.pid" || die "the lab's network is not running"; }

in_net() {
  local state="$1"; shift
  nsenter -t "$(net_pid "$state")" -n -- "$@"
}

# The file system type of the top mount at PATH inside the mount namespace of PID.
top_fstype() {
  awk -v m="$2" '{ for (i = 7; $i != "-"; i++) ; if ($5 == m) t = $(i + 1) } END { print t }' \
    "/proc/$1/mountinfo"
}

# Makes HOME for ROLE on COMPUTER when it is not there yet, and prints it.
home_of() {
  local state="$1" computer="$2" role="$3" user home
  user="$(account "$state" "$role")"
  home="$state/home/$computer/$role"
  if [ ! -d "$home" ]; then
    mkdir -p "$state/home/$computer"
    chmod 0755 "$state/home" "$state/home/$computer"
    install -d -m 0700 -o "$user" -g "$user" "$home"
  fi
  echo "$home"
}

# ---------------------------------------------------------------------------------------
# Servers. Every process that runs on is started as one simple command in the background,
# never through a shell function, so that $! is that process itself (nsenter, setsid,
# unshare, setpriv and env each exec the next).

write_smb_conf() {
  local state="$1" group="$2" d="$1/smb"
  mkdir -p "$d"/{private,lock,state,cache,pid,ncalrpc,binddns,log}
  chmod 0700 "$d"
  cat >"$d/smb.conf" <<EOF
[global]
  interfaces = 127.0.0.1
  bind interfaces only = yes
  smb ports = $SMB_PORT
  disable netbios = yes
  server role = standalone server
  workgroup = LAB
  map to guest = never
  load printers = no
  printcap name = /dev/null
  disable spoolss = yes
  usershare max shares = 0
  private dir = $d/private
  lock directory = $d/lock
  state directory = $d/state
  cache directory = $d/cache
  pid directory = $d/pid
  ncalrpc dir = $d/ncalrpc
  binddns dir = $d/binddns
  log level = 1
  passdb backend = tdbsam:$d/private/passdb.tdb

[$SHARE]
  path = $state/export/sessions
  read only = no
  valid users = @$group
  # A class shares its folder: whoever of the group made a file or folder, the others
  # must be able to read, change, replace and remove it. Samba gives new files and
  # folders the group (force group, and the folder's set-group-id bit), read and write
  # for owner and group whatever mode the client asked for (create/directory mask and
  # force modes), nothing for others, and no execute bits made up from DOS attributes
  # (map archive).
  force group = $group
  create mask = 0660
  force create mode = 0660
  directory mask = 2770
  force directory mode = 2770
  map archive = no
EOF
}

start_smbd() {
  local state="$1" pid
  # smbd signals its whole process group when it exits: it gets a session of its own. Its
  # own mount namespace tells its processes (one per client) from every other. -l sends
  # its log to STATE/smb/log/log.smbd from the start, never to /var/log/samba.
  nsenter -t "$(net_pid "$state")" -n -- setsid unshare --mount --propagation private -- \
    smbd --foreground --no-process-group -s "$state/smb/smb.conf" -l "$state/smb/log" \
    </dev/null >>"$state/logs/smbd.out" 2>&1 &
  pid=$!
  wait_own_ns "$pid" mnt
  record_pid "$state/smbd.pid" "$pid"
  wait_listen "$state" "$SMB_PORT" "$pid" smbd
}

write_sshd_conf() {
  local state="$1" d="$1/ssh"
  mkdir -p "$d/keys"
  chmod 0755 "$d" "$d/keys"
  ssh-keygen -q -t ed25519 -N '' -C lab-host -f "$d/host_ed25519"
  echo "127.0.0.1 $(cut -d' ' -f1,2 "$d/host_ed25519.pub")" >"$d/known_hosts"
  chmod 0644 "$d/known_hosts"
  cat >"$d/sshd_config" <<EOF
Port $SSH_PORT
ListenAddress 127.0.0.1
HostKey $d/host_ed25519
PidFile none
AuthorizedKeysFile $d/keys/%u
PubkeyAuthentication yes
PasswordAuthentication no
KbdInteractiveAuthentication no
UsePAM no
StrictModes no
PermitRootLogin no
AllowUsers $(account "$state" student1) $(account "$state" student2) $(account "$state" teacher)
AllowTcpForwarding no
X11Forwarding no
PrintMotd no
LogLevel VERBOSE
# Other students of the group may read what one made, never the world; whether they may
# also write it depends on the mode the program asked for (its umask), as on any SFTP
# server: this OpenSSH has no way to force a mode.
Subsystem sftp internal-sftp -u 0007
EOF
}

start_sshd() {
  local state="$1" pid
  # sshd needs /run/sshd: a private mount namespace with a tmpfs on /run keeps the
  # machine's /run as it was. The connections' processes have sessions of their own but
  # share that namespace.
  nsenter -t "$(net_pid "$state")" -n -- setsid unshare --mount --propagation private -- sh -c \
    'mount -t tmpfs -o mode=0755 lab-run /run && mkdir -m 0755 /run/sshd && exec "$@"' sh \
    /usr/sbin/sshd -D -E "$state/logs/sshd.log" -f "$state/ssh/sshd_config" \
    </dev/null >>"$state/logs/sshd.out" 2>&1 &
  pid=$!
  wait_own_ns "$pid" mnt
  record_pid "$state/sshd.pid" "$pid"
  wait_listen "$state" "$SSH_PORT" "$pid" sshd
}

wait_listen() {
  local state="$1" port="$2" pid="$3" name="$4"
  for _ in $(seq 100); do
    if in_net "$state" ss -Hltn "sport = :$port" | grep -q LISTEN; then return 0; fi
    alive "$pid" || die "$name exited at start"
    sleep 0.1
  done
  die "$name does not listen on 127.0.0.1:$port"
}

# Every process of server smbd or sshd: all that share its mount namespace.
server_pids() {
  local pid
  pid="$(live_pid "$1/$2.pid")" || return 0
  ns_pids mnt "$(ns_inode "$pid" mnt)"
}

stop_server() {
  server_pids "$1" "$2" | terminate
  rm -f "$1/$2.pid"
}

# ---------------------------------------------------------------------------------------
# Computers.

start_computer() {
  local state="$1" computer="$2" host="$3" c="$1/computers/$2" pid
  mkdir -p "$c/local" "$c/dev"
  chmod 0755 "$c"
  od -An -N16 -tx1 /dev/urandom | tr -d ' \n' >"$c/machine-id"
  echo >>"$c/machine-id"
  chmod 0444 "$c/machine-id"
  echo "$host" >"$c/hostname"
  local dbus_bind=""
  [ -e /var/lib/dbus/machine-id ] && dbus_bind="mount --bind $c/machine-id /var/lib/dbus/machine-id &&"
  nsenter -t "$(net_pid "$state")" -n -- setsid unshare --uts --mount --propagation private -- sh -c \
    "hostname '$host' && mount --bind '$c/machine-id' /etc/machine-id && $dbus_bind
     mount -t tmpfs -o mode=0755,size=64k lab-dev '$c/dev' && mknod -m 0666 '$c/dev/fuse' c 10 229 &&
     mount --bind '$c/dev/fuse' /dev/fuse &&
     mount --bind '$c/local' '$state/mnt' && touch '$c/ready' && exec sleep infinity" \
    </dev/null >>"$state/logs/$computer.holder.out" 2>&1 &
  pid=$!
  record_pid "$c/holder.pid" "$pid"
  for _ in $(seq 100); do
    [ -f "$c/ready" ] && wait_own_ns "$pid" mnt && return 0
    alive "$pid" || die "computer $computer did not start"
    sleep 0.05
  done
  die "computer $computer did not start"
}

# Writes the files an account needs to mount the share of KIND: smbnetfs's settings and
# credentials, or an ssh_config naming the account's key and the server's host key.
client_config() {
  local state="$1" computer="$2" role="$3" kind="$4" user home
  user="$(account "$state" "$role")"
  home="$(home_of "$state" "$computer" "$role")"
  if [ "$kind" = smb ]; then
    install -d -m 0700 -o "$user" -g "$user" "$home/.smb"
    # No network browsing and no keyring: the share is named by address. The workaround
    # that hides .git, HEAD, .directory and Desktop.ini from stat() is off.
    cat >"$home/.smb/smbnetfs.conf" <<EOF
smb_query_browsers "false"
use_libsecret "false"
stat_workaround_enable_default_entries "false"
stat_workaround_depth 0
log_file "$home/.smb/smbnetfs.log"
auth "127.0.0.1" "$user" "$(cat "$state/secrets/$role")"
EOF
    printf '[global]\n  client min protocol = SMB2\n' >"$home/.smb/smb.conf"
    chown "$user:$user" "$home/.smb/smbnetfs.conf" "$home/.smb/smb.conf"
    chmod 0600 "$home/.smb/smbnetfs.conf" "$home/.smb/smb.conf"
  else
    cat >"$home/ssh_config" <<EOF
Host *
  IdentityFile $state/keys/$role/id_ed25519
  IdentitiesOnly yes
  UserKnownHostsFile $state/ssh/known_hosts
  GlobalKnownHostsFile /dev/null
  StrictHostKeyChecking yes
  BatchMode yes
  LogLevel ERROR
EOF
    chown "$user:$user" "$home/ssh_config"
    chmod 0600 "$home/ssh_config"
  fi
}

# Mounts the computer's share at STATE/mnt as ROLE and waits until it answers.
mount_share() {
  local state="$1" computer="$2" role="$3" kind user uid gid home hpid c pid opts
  kind="$(computer_kind "$computer")"
  c="$state/computers/$computer"
  user="$(account "$state" "$role")"
  uid="$(id -u "$user")"
  gid="$(id -g "$user")"
  hpid="$(holder_pid "$state" "$computer")"
  client_config "$state" "$computer" "$role" "$kind"
  home="$state/home/$computer/$role"
  # The account that mounts must be able to write the mount point (fusermount checks).
  chown "$user:$user" "$c/local"
  chmod 0755 "$c/local"
  echo "$role" >"$c/account"
  local run=(nsenter -t "$hpid" -u -m -n -- setsid
    setpriv --reuid="$uid" --regid="$gid" --init-groups --
    env -i PATH="$SAFE_PATH" HOME="$home" USER="$user" LOGNAME="$user" LANG=C.UTF-8)
  if [ "$kind" = smb ]; then
    # nonempty: a program may have written into the bare folder while the share was gone
    # (sshfs, on FUSE 3, mounts over such a folder anyway).
    "${run[@]}" smbnetfs "$state/mnt" -f \
      -o "nonempty,modules=subdir,subdir=/127.0.0.1/$SHARE" \
      </dev/null >>"$state/logs/$computer.client.log" 2>&1 &
  else
    opts="$(cat "$state/sshfs-options" 2>/dev/null || true)"
    "${run[@]}" sshfs -f -F "$home/ssh_config" -p "$SSH_PORT" ${opts:+-o "$opts"} \
      "$user@127.0.0.1:$state/export/ssh-sessions" "$state/mnt" \
      </dev/null >>"$state/logs/$computer.client.log" 2>&1 &
  fi
  pid=$!
  record_pid "$c/client.pid" "$pid"
  for _ in $(seq 300); do
    if [ "$(top_fstype "$hpid" "$state/mnt")" = "fuse.$([ "$kind" = smb ] && echo smbnetfs || echo sshfs)" ] &&
      timeout 20 "${run[@]}" ls "$state/mnt" >/dev/null 2>&1; then
      return 0
    fi
    alive "$pid" || die "the $kind client of $computer exited (see $state/logs/$computer.client.log)"
    sleep 0.1
  done
  die "the share of $computer does not answer"
}

# Ends the computer's FUSE client and takes a mount left behind off STATE/mnt.
unmount_share() {
  local state="$1" computer="$2" c="$1/computers/$2" hpid pid
  if pid="$(live_pid "$c/client.pid")"; then
    session_pids "$pid" | terminate
  fi
  rm -f "$c/client.pid"
  if hpid="$(live_pid "$c/holder.pid")"; then
    while [ "$(top_fstype "$hpid" "$state/mnt")" = fuse.smbnetfs ] ||
      [ "$(top_fstype "$hpid" "$state/mnt")" = fuse.sshfs ]; do
      nsenter -t "$hpid" -m -- umount -l "$state/mnt" || break
    done
  fi
}

# ---------------------------------------------------------------------------------------
# Subcommands.

cmd_up() {
  local state="$1" tag="" group
  [ "$(id -u)" = 0 ] || die "needs root"
  [ ! -e "$state" ] || die "$state exists already"
  # The accounts must be able to reach STATE: every folder above it must let others in.
  local p
  p="$(dirname "$state")"
  while :; do
    [ -d "$p" ] || die "$p does not exist"
    [ "$(( $(stat -c %a "$p" | sed 's/^\(.*\)\(.\)$/\2/') & 1 ))" = 1 ] ||
      die "$p does not let other accounts pass (mode $(stat -c %a "$p")); choose a STATE under /tmp"
    [ "$p" = / ] && break
    p="$(dirname "$p")"
  done
  mkdir -m 0755 "$state"
  mkdir -m 0755 "$state/logs" "$state/mnt" "$state/computers" "$state/home"
  mkdir -m 0700 "$state/secrets"
  echo "${LAB_SSHFS_OPTIONS:-}" >"$state/sshfs-options"

  trap '[ $? = 0 ] || up_failed "$state"' EXIT

  local try
  for _ in $(seq 20); do
    try="pn$(od -An -N2 -tx1 /dev/urandom | tr -d ' \n')"
    if ! getent group "${try}g" "${try}a1" "${try}a2" "${try}t" >/dev/null &&
      ! getent passwd "${try}a1" "${try}a2" "${try}t" >/dev/null; then
      tag="$try"
      break
    fi
  done
  [ -n "$tag" ] || die "found no free account names"
  group="${tag}g"
  echo "$tag" >"$state/tag"
  printf 'student1=%s\nstudent2=%s\nteacher=%s\ngroup=%s\n' \
    "${tag}a1" "${tag}a2" "${tag}t" "$group" >"$state/accounts"
  # STATE/created lists what was made here, and only that is removed by `down`: a name
  # that some other lab took in the meantime makes useradd fail, never theirs go.
  groupadd "$group"
  echo "$group" >>"$state/created"
  local role user
  for role in "${ROLES[@]}"; do
    user="$(account "$state" "$role")"
    useradd --no-create-home --user-group --groups "$group" --shell /usr/sbin/nologin \
      --password '*' "$user"
    echo "$user" >>"$state/created"
  done

  # The two shares. The set-group-id bit gives everything made in them the class's group.
  install -d -m 0755 "$state/export"
  install -d -m 2770 -o root -g "$group" "$state/export/sessions" "$state/export/ssh-sessions"

  # Secrets: a Samba password and an SSH key per account.
  install -d -m 0755 "$state/keys"
  for role in "${ROLES[@]}"; do
    user="$(account "$state" "$role")"
    od -An -N12 -tx1 /dev/urandom | tr -d ' \n' >"$state/secrets/$role"
    install -d -m 0700 -o "$user" -g "$user" "$state/keys/$role"
    ssh-keygen -q -t ed25519 -N '' -C "$user" -f "$state/keys/$role/id_ed25519"
    chown "$user:$user" "$state/keys/$role/id_ed25519" "$state/keys/$role/id_ed25519.pub"
  done

  # The lab's network: a namespace with only a loopback interface.
  setsid unshare --net -- sleep infinity </dev/null >/dev/null 2>&1 &
  wait_own_ns "$!" net
  record_pid "$state/net.pid" "$!"
  in_net "$state" ip link set lo up

  write_smb_conf "$state" "$group"
  for role in "${ROLES[@]}"; do
    user="$(account "$state" "$role")"
    printf '%s\n%s\n' "$(cat "$state/secrets/$role")" "$(cat "$state/secrets/$role")" |
      smbpasswd -c "$state/smb/smb.conf" -a -s "$user" >>"$state/logs/smbpasswd.out" 2>&1
  done
  start_smbd "$state"

  write_sshd_conf "$state"
  for role in "${ROLES[@]}"; do
    user="$(account "$state" "$role")"
    install -m 0644 "$state/keys/$role/id_ed25519.pub" "$state/ssh/keys/$user"
  done
  start_sshd "$state"

  start_computer "$state" smb1 lab-smb-1
  start_computer "$state" smb2 lab-smb-2
  start_computer "$state" ssh1 lab-ssh-1
  start_computer "$state" ssh2 lab-ssh-2
  mount_share "$state" smb1 student1
  mount_share "$state" smb2 student2
  mount_share "$state" ssh1 student1
  mount_share "$state" ssh2 student2
  trap - EXIT
}

up_failed() {
  local state="$1" f
  trap - EXIT
  set +e
  say "up failed; the logs:"
  for f in "$state"/logs/* "$state"/smb/log/* "$state"/home/*/*/.smb/smbnetfs.log; do
    [ -f "$f" ] && [ -s "$f" ] || continue
    echo "----- $f" >&2
    tail -n 40 "$f" >&2
  done
  say "cleaning up"
  cmd_down "$state" || true
}

cmd_run() {
  local state="$1" computer="$2" role="$3"
  shift 3
  [ "${1:-}" = -- ] && shift
  [ $# -gt 0 ] || usage
  local kind user uid gid home
  kind="$(computer_kind "$computer")"
  check_role "$role"
  user="$(account "$state" "$role")"
  [ -n "$user" ] || die "no accounts in $state"
  uid="$(id -u "$user")"
  gid="$(id -g "$user")"
  home="$(home_of "$state" "$computer" "$role")"
  local seat=(setpriv --reuid="$uid" --regid="$gid" --init-groups --
    env -u XDG_RUNTIME_DIR HOME="$home" USER="$user" LOGNAME="$user" PATH="$SAFE_PATH"
    LAB_CWD="$PWD"
    sh -c 'umask 022; cd "$LAB_CWD" 2>/dev/null || cd "$HOME"; unset LAB_CWD; exec "$@"' lab-run "$@")
  if [ "$kind" = local ]; then
    exec "${seat[@]}"
  fi
  exec nsenter -t "$(holder_pid "$state" "$computer")" -u -m -n -- "${seat[@]}"
}

cmd_server() {
  local state="$1" which="$2" action="$3" p
  case "$which" in smb) which=smbd ;; ssh) which=sshd ;; *) usage ;; esac
  case "$action" in
    stop | cont)
      live_pid "$state/$which.pid" >/dev/null || die "$which is not running"
      for p in $(server_pids "$state" "$which"); do
        kill "-${action^^}" "$p" 2>/dev/null || true
      done
      ;;
    restart)
      stop_server "$state" "$which"
      if [ "$which" = smbd ]; then start_smbd "$state"; else start_sshd "$state"; fi
      ;;
    *) usage ;;
  esac
}

cmd_drop() {
  local state="$1" computer="$2" how="${3:-}" kind c pid p hpid
  kind="$(computer_kind "$computer")"
  [ "$kind" != local ] || die "local has no share"
  c="$state/computers/$computer"
  pid="$(live_pid "$c/client.pid")" || die "$computer has no share mounted"
  hpid="$(holder_pid "$state" "$computer")"
  if [ "$how" = --kill ]; then
    # The client dies at once: the kernel keeps a dead mount that answers ENOTCONN.
    for p in $(session_pids "$pid"); do kill -KILL "$p" 2>/dev/null || true; done
  elif [ "$kind" = ssh ]; then
    # The connection dies: sshfs sees the end of its ssh and unmounts itself.
    for p in $(session_pids "$pid"); do
      [ "$p" != "$pid" ] && kill -KILL "$p" 2>/dev/null || true
    done
  else
    # smbnetfs is told to end: it unmounts itself.
    kill -TERM "$pid"
  fi
  for _ in $(seq 100); do
    alive "$pid" || break
    sleep 0.1
  done
  alive "$pid" && die "the client of $computer did not exit"
  rm -f "$c/client.pid"
  return 0
}

cmd_remount() {
  local state="$1" computer="$2" role="${3:-}" kind
  kind="$(computer_kind "$computer")"
  [ "$kind" != local ] || die "local has no share"
  [ -n "$role" ] || role="$(cat "$state/computers/$computer/account")"
  check_role "$role"
  unmount_share "$state" "$computer"
  mount_share "$state" "$computer" "$role"
}

cmd_info() {
  local state="$1" role computer c pid kind
  [ -f "$state/accounts" ] || die "no lab in $state"
  echo "state=$state"
  echo "tag=$(cat "$state/tag")"
  echo "mount=$state/mnt"
  echo "smb.url=smb://127.0.0.1/$SHARE"
  echo "smb.port=$SMB_PORT"
  echo "smb.export=$state/export/sessions"
  echo "smb.pid=$(live_pid "$state/smbd.pid" || true)"
  echo "ssh.target=127.0.0.1:$state/export/ssh-sessions"
  echo "ssh.port=$SSH_PORT"
  echo "ssh.export=$state/export/ssh-sessions"
  echo "ssh.pid=$(live_pid "$state/sshd.pid" || true)"
  echo "net.pid=$(live_pid "$state/net.pid" || true)"
  cat "$state/accounts"
  for role in "${ROLES[@]}"; do
    echo "uid.$role=$(id -u "$(account "$state" "$role")" 2>/dev/null || true)"
  done
  echo "gid.group=$(getent group "$(account "$state" group)" | cut -d: -f3)"
  for computer in "${COMPUTERS[@]}"; do
    c="$state/computers/$computer"
    kind="$(computer_kind "$computer")"
    echo "$computer.kind=$kind"
    echo "$computer.hostname=$(cat "$c/hostname" 2>/dev/null || true)"
    echo "$computer.machine_id=$(cat "$c/machine-id" 2>/dev/null || true)"
    echo "$computer.pid=$(live_pid "$c/holder.pid" || true)"
    echo "$computer.account=$(cat "$c/account" 2>/dev/null || true)"
    echo "$computer.client_pid=$(live_pid "$c/client.pid" || true)"
    echo "$computer.local=$c/local"
  done
  echo "local.hostname=$(hostname)"
  echo "local.machine_id=$(cat /etc/machine-id 2>/dev/null || true)"
  for computer in "${COMPUTERS[@]}" local; do
    for role in "${ROLES[@]}"; do
      echo "home.$computer.$role=$state/home/$computer/$role"
    done
  done
}

cmd_down() {
  local state="$1" computer c pid inode role user
  [ -d "$state" ] || return 0
  [ "$(id -u)" = 0 ] || die "needs root"
  # Mounts first, while the clients can still answer the unmount.
  for computer in "${COMPUTERS[@]}"; do
    if [ -d "$state/computers/$computer" ]; then unmount_share "$state" "$computer"; fi
  done
  # Everything left in a computer (programs a test left running, the holder itself).
  for computer in "${COMPUTERS[@]}"; do
    c="$state/computers/$computer"
    if pid="$(live_pid "$c/holder.pid")"; then
      inode="$(ns_inode "$pid" mnt)"
      ns_pids mnt "$inode" | terminate
    fi
  done
  stop_server "$state" smbd
  stop_server "$state" sshd
  # Whatever still runs in the lab's network, then the network.
  if pid="$(live_pid "$state/net.pid")"; then
    inode="$(ns_inode "$pid" net)"
    ns_pids net "$inode" | { grep -vx "$pid" || true; } | terminate
    echo "$pid" | terminate
  fi
  if [ -f "$state/created" ]; then
    for role in "${ROLES[@]}"; do
      user="$(account "$state" "$role")"
      grep -qx "$user" "$state/created" || continue
      # Any process still running as the account would keep userdel from working.
      ps -e -o pid=,uid= | awk -v u="$(id -u "$user" 2>/dev/null || echo -1)" '$2 == u {print $1}' | terminate
      # Qt makes /tmp/runtime-USER for a program that has no XDG_RUNTIME_DIR.
      if [ -d "/tmp/runtime-$user" ] && [ "$(stat -c %U "/tmp/runtime-$user")" = "$user" ]; then
        rm -rf --one-file-system "/tmp/runtime-$user"
      fi
      if getent passwd "$user" >/dev/null; then userdel "$user" 2>/dev/null || userdel -f "$user"; fi
      if getent group "$user" >/dev/null; then groupdel "$user"; fi
    done
    user="$(account "$state" group)"
    if grep -qx "$user" "$state/created" && getent group "$user" >/dev/null; then groupdel "$user"; fi
  fi
  # Nothing may still be mounted under STATE in this namespace before it goes.
  if findmnt -rn -o TARGET | grep -q "^$state\(/\|$\)"; then
    die "something is still mounted under $state"
  fi
  rm -rf --one-file-system "$state"
}

main() {
  [ $# -ge 2 ] || usage
  local cmd="$1" state="$2"
  shift 2
  check_state_arg "$state"
  state="${state%/}"
  case "$cmd" in
    up) [ $# -eq 0 ] || usage; cmd_up "$state" ;;
    run) [ $# -ge 3 ] || usage; cmd_run "$state" "$@" ;;
    server) [ $# -eq 2 ] || usage; cmd_server "$state" "$@" ;;
    drop) [ $# -ge 1 ] || usage; cmd_drop "$state" "$@" ;;
    remount) [ $# -ge 1 ] || usage; cmd_remount "$state" "$@" ;;
    info) cmd_info "$state" ;;
    down) cmd_down "$state" ;;
    *) usage ;;
  esac
}

main "$@"
