#!/usr/bin/env bash
# By-hand acceptance of the telecom page in a real window (not run in CI): starts the demo window
# under Xvfb, builds an OC-3 test as Test 1 and a DS1 test as Test 2 on the Test Setup diagram
# with mouse clicks (xdotool), opens Telecom, clicks every sub-page tab and saves a picture of
# each, with pictures of the steps on the way.
#
#   tools/telecom_tabs_xvfb.sh [OUT_DIR]      (default: telecom-shots)
#
# Needs Debian's xvfb, xdotool and imagemagick (installed with apt-get when missing and root) and
# a built program (./build.sh build). SUI_EXE picks another program; SUI_DISPLAY another display.
set -euo pipefail
cd "$(dirname "$0")/.."

out=${1:-telecom-shots}
exe=${SUI_EXE:-build/debug/sui}
display=${SUI_DISPLAY:-:93}

need=()
command -v Xvfb >/dev/null || need+=(xvfb)
command -v xdotool >/dev/null || need+=(xdotool)
command -v import >/dev/null || need+=(imagemagick)
if [ ${#need[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "missing packages: ${need[*]}" >&2
    exit 1
  fi
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${need[@]}"
fi
[ -x "$exe" ] || { echo "no program at $exe: run ./build.sh build first" >&2; exit 1; }

mkdir -p "$out"
home=$(mktemp -d)
Xvfb "$display" -screen 0 1280x1024x24 >"$out/xvfb.log" 2>&1 &
xvfb=$!
sui=
finish() {
  [ -n "$sui" ] && kill "$sui" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  rm -rf "$home"
}
trap finish EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done

SUI_HOME=$home "$exe" >"$out/sui.log" 2>&1 &
sui=$!

# The program's windows, newest last (the main window, then a step while one is open).
windows() { xdotool search --onlyvisible --pid "$sui" 2>/dev/null || true; }
main=
for _ in $(seq 100); do
  main=$(windows | head -1)
  [ -n "$main" ] && break
  sleep 0.2
done
[ -n "$main" ] || { echo "the window did not show" >&2; exit 1; }
sleep 1

shot() { import -window root "$out/$1.png"; echo "saved $out/$1.png"; }
# A click at a point of a window (its own coordinates), then a moment for the program to answer.
click() { xdotool mousemove --window "$1" "$2" "$3" click 1; sleep 1; }
# The newest window other than the main window: the open setup step.
step() {
  local w
  w=$(windows | grep -v "^$main\$" | tail -1)
  [ -n "$w" ] || { echo "no setup step is open" >&2; exit 1; }
  echo "$w"
}

shot 00-test-setup
# Test 1: OC-3. The optical interface button starts the wizard: rate (Next), interface (Next),
# STS-3 multiplex (Finish).
click "$main" 203 352
shot 01-oc3-rate-step
click "$(step)" 260 176
shot 02-oc3-interface-step
click "$(step)" 332 212
shot 03-oc3-mux-step
click "$(step)" 294 261
# Test 2: DS1. The DS1/E1 interface button: rate (Finish).
click "$main" 203 94
shot 04-ds1-rate-step
click "$(step)" 362 176
shot 05-two-tests

# Telecom, then every sub-page tab (centres of the tab labels, in the main window).
click "$main" 333 15
shot 10-telecom
tab=1
for x in 89 209 332 459 584 708; do
  click "$main" "$x" 45
  shot "1$tab-telecom-tab-$tab"
  tab=$((tab + 1))
done
