#!/usr/bin/env bash
# The real program opens a live connection to the simulator as an ordinary user (uid and gid
# 65534), who may send no ICMP echo where net.ipv4.ping_group_range keeps the kernel's default:
# CI runs as root, where the echo always works, so this runs the one case root never sees.
#
#   tools/live_as_user.sh [BUILD_DIR]   (default build/debug; only as root, else it says so)
#
# Passes when the unit is asked for records (the session opened and the program went on) and the
# program still runs; fails with the program's trace and the simulator's log otherwise. It ends
# the program by the program's own process id, and fails when any process of the user is still
# there at its end.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build/debug}
exe=$build/sui
sim=$build/sim/sui-target-sim
uid=65534
if [ "$(id -u)" -ne 0 ]; then
  echo "live-as-user: not root; run it as root (CI does) to try an ordinary user"
  exit 0
fi
[ -x "$exe" ] && [ -x "$sim" ] || { echo "live-as-user: no program in $build" >&2; exit 1; }
as_user() { setpriv --reuid=$uid --regid=$uid --clear-groups "$@"; }
# The processes of the user, one id a line (none of them are this script's own).
user_processes() { ps -u $uid -o pid= 2>/dev/null | tr -d ' ' || true; }

work=$(mktemp -d)
simpid=
suipid=
finish() {
  local status=$?
  # The program itself, by its own id: it was started without a shell between (setpriv and env
  # replace themselves with it), so this is the program's process, not a subshell's.
  if [ -n "$suipid" ]; then
    kill "$suipid" 2>/dev/null || true
    wait "$suipid" 2>/dev/null || true
  fi
  [ -n "$simpid" ] && kill "$simpid" 2>/dev/null && wait "$simpid" 2>/dev/null || true
  rm -rf "$work"
  # Nothing of the user may outlive the run (a program left behind keeps running after CI).
  local left=
  for _ in $(seq 50); do
    left=$(user_processes)
    [ -z "$left" ] && break
    sleep 0.1
  done
  if [ -n "$left" ]; then
    echo "live-as-user: processes of uid $uid are still there:" >&2
    ps -o pid=,ppid=,args= -p "$(echo "$left" | paste -sd, -)" >&2 || true
    status=1
  fi
  exit $status
}
trap finish EXIT
chmod 755 "$work"
# The user's own data folder; the build tree readable to it.
mkdir "$work/home"
chown $uid:$uid "$work/home"
# Whatever the machine's umask: the program refuses a data folder others can write in.
chmod 700 "$work/home"
chmod -R a+rX "$build"
if ! as_user test -x "$exe"; then
  # A folder above the build tree is closed to the user: the two programs are taken along.
  cp "$exe" "$sim" "$work/"
  chmod a+rx "$work/sui" "$work/sui-target-sim"
  exe=$work/sui
  sim=$work/sui-target-sim
fi

"$sim" --port 0 >"$work/sim.log" 2>&1 &
simpid=$!
port=
for _ in $(seq 50); do
  port=$(grep -o 'listening on 127.0.0.1:[0-9]*' "$work/sim.log" | grep -o '[0-9]*$' || true)
  [ -n "$port" ] && break
  sleep 0.1
done
[ -n "$port" ] || { echo "live-as-user: the simulator printed no port" >&2; exit 1; }

range=$(cat /proc/sys/net/ipv4/ping_group_range 2>/dev/null || echo '?')
echo "live-as-user: echo groups $range"
read -r low high <<<"$range" || true
if [[ "$low" =~ ^[0-9]+$ && "$high" =~ ^[0-9]+$ ]] && [ "$low" -le $uid ] && [ "$uid" -le "$high" ]; then
  # Container runtimes often open the echo to every group: the run still checks the live link,
  # but not the case of a user without the echo.
  echo "live-as-user: WARNING: group $uid may send an echo here; the no-echo case is not tried"
fi
before=$(user_processes)
if [ -n "$before" ]; then
  echo "live-as-user: uid $uid already runs processes ($(echo "$before" | paste -sd' ' -))" >&2
  exit 1
fi
# Not through the shell function: `$!` of a function run in the background is a subshell's id.
setpriv --reuid=$uid --regid=$uid --clear-groups \
  env HOME="$work/home" SUI_HOME="$work/home" SUI_TRACE=1 QT_QPA_PLATFORM=offscreen \
  "$exe" -IP 127.0.0.1 -UDPPORT "$port" >"$work/sui.log" 2>&1 &
suipid=$!
asked=
for _ in $(seq 600); do
  if grep -q 'data protocol 2 ' "$work/sim.log"; then
    asked=yes
    break
  fi
  kill -0 "$suipid" 2>/dev/null || break
  sleep 0.1
done
trace=$work/home/log/sui-trace.log
if [ -z "$asked" ] || ! kill -0 "$suipid" 2>/dev/null; then
  echo "live-as-user: the program as uid $uid did not open the live connection" >&2
  echo "--- program output" >&2
  cat "$work/sui.log" >&2 || true
  echo "--- trace" >&2
  tail -40 "$trace" >&2 2>/dev/null || true
  echo "--- simulator" >&2
  tail -40 "$work/sim.log" >&2 || true
  exit 1
fi
echo "live-as-user: the program as uid $uid opened the live connection to port $port"
grep -h 'no ICMP echo' "$trace" 2>/dev/null | head -1 || true
