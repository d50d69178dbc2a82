#!/usr/bin/env bash
# By-hand walk of what an operator meets in a real window (not run in CI): the program under Xvfb,
# driven with mouse clicks and keys (xdotool), in demo and live against the project's simulator,
# with pictures of every step. Each walk starts its own program (and simulator):
#
#   silent-port  connect to a port where nothing answers: "Connecting to the unit" has no button
#                and stays under Return and Escape until the opening's time-outs give its message
#   silent-unit  live DS1 test running, the simulator killed, the Telecom tab clicked a second
#                later: pictures each half second show whether the window repaints; then the Test
#                Setup tab clicked while "Connection lost: reconnecting" shows
#   lossy-link   live, on a network that loses 10 %, duplicates 5 % and reorders 5 % each way:
#                DS1/E1, Finish, Start; pictures of the page after each, and what the trace says of
#                the unit's clock and of the test's setup
#   smart-mode   demo Smart Mode: signal scan, a page tab clicked during the alarm scan, tributary
#                scan, a VT1.5 picked, Test Start, the telecom sub-tabs of the new test, the greyed
#                Tributary Scan clicked afterwards
#   demo-pages   demo DS1 test: its PM/Freq. sub-page; the fourth page (Logger: the demo unit has
#                no Ethernet page)
#   live-pages   live DS1 test: its sub-pages; the Ethernet page and its sub-tabs
#   live-counters  live DS1 test: AIS on for 3 s and off (its seconds), the results reset and an
#                error sent (count, errored second and rate), the rate generation switched on
#                (count and rate grow), the received frequency
#   live-print   live DS1 test: the logger's Print Report dialog, keys of its letter keyboard
#   keyboards    the test name step's field: no keyboard in demo (counted as remote use); live,
#                its letter keyboard clicked key by key
#   mac-keypad   live Ethernet test setup: the MAC field's hexadecimal keypad clicked key by key
#   script       Tools > Script: a script with bad lines played; the file must stay byte-identical
#   script-last-line  Tools > Script: a script whose last line has a wrong value, played with No
#                in each box: the play must end after that line (Play released, Load usable)
#   script-save-as  Tools > Script: old.scp loaded, a line deleted, Play, Yes to "save and then
#                play", new.scp typed in the file chooser: new.scp is written and played, old.scp
#                stays byte-identical
#   tools-tabs   demo Tools page: each of its six tabs clicked in turn, a picture of each, and
#                the Settings tab's Time Format list dropped down
#   live-ethernet  live dual-port Ethernet test made in the wizard (port 1 Gig-E 1000Base-X): the
#                status line, the Performance tab and its packet size, Start, the result dialog,
#                the other sub-tabs, then the setting and summary report printed to a file
#   two-programs the program started a second time on the data folder of a running one: the
#                second's one message, its end, the folder unchanged, the first still working;
#                then the first killed and the program started again on the same folder
#   window-size  demo main window resized by the window system (600x400, 1000x740): its size
#                and the Exit button afterwards
#   usa-time     Tools > Settings > Time Format USA, then a demo DS1 test built and started: the
#                test box's "Test Start at" field, the logger rows
#   unlock       Tools > Comm.: Lock with the screen lock, Ok, then Unlock: the "User Name /
#                Password" dialog and its Cancel clicked
#   logger-relink  live DS1 test started: the logger page lists its start; the simulator held
#                (SIGSTOP) until the link is lost, then let go on: the page lists it again; the
#                simulator killed and started again: its tests are cleared, Test 1 started anew
#                and its start listed; the test stopped and the program ended, then started
#                again: the page lists the log of the test that ran before it connected
#   scan-restart live Smart Mode: a signal scan, then an alarm scan (it runs until stopped); the
#                simulator restarted on its port meanwhile; once the window is back, the page
#                tabs clicked: they must switch again
#   live-unlock  live Tools > Comm.: Lock with a contact, Ok; Unlock with a user and password
#                the unit takes: the tab must read "Lock" at once, also after a page switch, and
#                the next click must open the lock source dialog again
#   print-kinds  demo DS1 test, Logger > Print Report: Logger Report clicked, then Setting and
#                Summary: only the last one clicked stays lit
#   two-tests    demo: an OC-3 test as Test 1 and a DS1 test as Test 2, the telecom tabs; Test 2
#                cleared: the telecom tabs and the status line; a DS1 test built again with Finish
#   power-up     live in the shell form (module type 1): Tools > Settings, Time Format USA,
#                Timeslot Type Group, Save, Yes; the program ended and started again on the same
#                data folder and unit: the Settings tab must show USA and Group again
#   e4           the E4 interface step in demo and live (STS-1/E4, rate E4, Next): its
#                loop-through and clock mode; live, the test finished and started: the E4 TX/RX
#                page's lists, an error sent and AIS on for 3 s (count, errored second, rate,
#                AIS seconds, the received frequency), then the logger page's entries
#   record-text  demo DS1 test named "Süd-DS3" typed on the keyboard: the status line and the
#                logger heading; Tools > Comm.: Contact Name "Büro Zürich 日本" and Update (the
#                unit cannot store 日: a message, nothing sent), then "Büro Zürich" and Update
#   page-name    live DS1 test: Panel Config., page 4's name selected and typed "PMja", a pause
#                (the page refreshes the lists), End, four BackSpaces and "Perf Mon", then Go 4:
#                the field and the tab keep what was typed
#   box-keys     demo: Tab and Escape on the main window (it stays); F1's help box (the
#                platform's box with OK alone), Escape, and again, Return (each closes it); the
#                DS1/E1 wizard's rate step, Return and Escape (the step stays), then its Finish;
#                Tools > Comm. Lock, then Unlock's dialog, Return and Escape (it stays), then
#                its Cancel; Panel Config., Return and Escape (it stays)
#   script-burst live DS1 test: a recorded amount, Error Type and Send Error played twice: the
#                Bit Error count must read 12
#   greyed-ds1   live DS3-M13-DS1 test: a click on the greyed DS1/E1 box must open no step
#   pdh-history  live DS1 test: a bit error lights Bit Error H; the test stopped, cleared and
#                built again: the new test's Telecom page must show its own lamps
#   clear-runs   live, three runs of the program on one data folder and unit: run A builds an
#                OC-3 Test 1 and a DS1 Test 2, clears Test 1 and shuts down; run B clears Test 2
#                and shuts down; run C starts: both tests must read "unused"
#   m13-slot     live DS3, M13 (DS1 in DS3), DS2 # 3 and DS1 # 2 (the step's Sequential reads
#                "Timeslot #10"), Finish: the diagram and the status line must say #10 too
#   sonet-history  live OC-3 test: LOS on for 3 s, two errors of the Manual Error's kind: their
#                H lamps light; Hist R: they go out; again LOS and errors, then the test stopped,
#                cleared and a new one built and started: what its lamps show
#   smart-live   live Smart Mode: Scan, pictures every half second of the VT map (its lit boxes
#                counted on each), VT 3,2 picked, Test Start: Test Setup must show the VT's test
#   live-pm      live DS1 test: AIS on for 3 s and off, an error sent, then the PM sub-page (its
#                figures are the unit's, counted from what its analyzer received)
#   silent-stop  live DS1 test running, the simulator held (SIGSTOP, its port kept), a page tab
#                clicked a second later and another five seconds after that (pages not seen
#                before; SUI_STOP_SEEN=1: seen): pictures each half second (a small window laid
#                over the main window now and then shows whether it paints again), the time to
#                "Connection lost: reconnecting" on screen and in the trace, the page-tab labels,
#                which page is in front and whether it looks as it does later; then the simulator
#                let go on and the time until the window is its own again; three runs
#                (SUI_STOP_RUNS)
#   lossy-timer  live, 3 % and then 1 % loss each way (SUI_LOSSY_LOSSES): DS1/E1 and Finish a few
#                times (SUI_FINISHES; each test cleared before the next), the time from Finish to
#                the test case's write in the trace and to the step closing; Start; the test timer
#                of the status line beside the time since the unit took the start, for three
#                minutes (the pictures' crops one below the other in lossy-timer-*-timer.png); an
#                error sent, its H lamp; the logger page before and after Stop
#   report-file  live DS1 test on 1 % loss each way: Logger > Print Report > Enter > Ok > the file
#                chooser's Ok; the report folder watched every 0.1 s: whether the report's name
#                holds a file (and its size) before the report is whole
#   script-breaks  Tools > Script: a loop of three passes with a breakpoint on its clear line,
#                played with Play Tips released: the passes run through and the red mark stays;
#                then played with Play Tips pressed: the run stops at the mark
#   lossy-held   live, 3 % and then 1 % loss each way (SUI_HELD_LOSSES): a DS1 test started, the
#                Telecom page opened for the first time and clicked at once where Send Error
#                stands on the DS1 page: pictures each half second (what the page shows while it
#                is read, whether the click was acted on); the test stopped, then Logger > Print
#                Report, Return, Ok and the file chooser's Ok a few times (SUI_PRINTS): the time
#                until the chooser goes and the report file is there; then Shutdown and its
#                question
#   held-input   live DS1 test: Test 2's greyed START tapped, and tapped again while the window
#                waits (the simulator held): it must stay unlit and unsent; "?", a pick and the
#                "no help" box's OK by mouse: the box must close; "AB" typed into Tools > Comm.'s
#                Contact Name, the simulator held, DHCP, a tap on the LAN port's greyed DHCP and
#                "7" typed: the field must not read "AB7"
#   slow-open    the opening on slow and lossy networks (3 % loss each way; every datagram to the
#                host 2.5 s late; both): the program's visible windows every half second from its
#                start until the main window shows, the longest time with none
#
#   tools/operator_walk_xvfb.sh [OUT_DIR [WALK...]]   (default: operator-walk, every walk)
#
# Needs Debian's xvfb, xdotool and imagemagick (installed with apt-get when missing and root) and
# a built program and simulator (./build.sh build). SUI_EXE and SUI_SIM pick other programs;
# SUI_DISPLAY another display, SUI_SIM_PORT the simulator's port (default: one it finds free). What each walk saw is in OUT_DIR/walk.log.
set -euo pipefail
cd "$(dirname "$0")/.."

out=${1:-operator-walk}
shift || true
walks=("$@")
[ ${#walks[@]} -gt 0 ] ||
  walks=(silent-port silent-unit lossy-link smart-mode demo-pages live-pages live-counters live-print keyboards
    mac-keypad script script-last-line tools-tabs live-ethernet two-programs window-size usa-time
    unlock panel-names logger-relink scan-restart script-save-as live-unlock print-kinds two-tests power-up e4
    record-text page-name box-keys clear-runs m13-slot sonet-history smart-live live-pm silent-stop
    lossy-timer lossy-held slow-open report-file script-breaks greyed-ds1 pdh-history
    script-burst held-input)
exe=${SUI_EXE:-build/debug/sui}
sim=${SUI_SIM:-build/debug/sim/sui-target-sim}
display=${SUI_DISPLAY:-:94}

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
[ -x "$sim" ] || { echo "no simulator at $sim: run ./build.sh build first" >&2; exit 1; }

mkdir -p "$out"
: >"$out/walk.log"
Xvfb "$display" -screen 0 1280x1024x24 >"$out/xvfb.log" 2>&1 &
xvfb=$!
sui=
simpid=
home=
finish() {
  stop_sui
  stop_sim
  kill "$xvfb" 2>/dev/null || true
}
trap finish EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done

say() { echo "$*" | tee -a "$out/walk.log"; }
now_ms() { date +%s%3N; }

# The simulator on a free port of its own choosing (it prints the port), or on SUI_SIM_PORT; a walk
# sets sim_faults to the simulator's fault options.
sim_faults=()
start_sim() {
  "$sim" --port "${SUI_SIM_PORT:-0}" --quiet "${sim_faults[@]}" >"$out/sim-$1.log" 2>&1 &
  simpid=$!
  port=
  for _ in $(seq 50); do
    port=$(grep -o '[0-9]\{4,5\}' "$out/sim-$1.log" | head -1 || true)
    [ -n "$port" ] && break
    sleep 0.1
  done
  [ -n "$port" ] || { say "the simulator printed no port"; exit 1; }
}
stop_sim() {
  if [ -n "$simpid" ]; then
    kill -CONT "$simpid" 2>/dev/null || true
    kill "$simpid" 2>/dev/null || true
    wait "$simpid" 2>/dev/null || true
  fi
  simpid=
}

# The program with its own data folder; `main` is its main window once shown.
start_sui() {
  local name=$1
  shift
  [ -n "$home" ] || home=$(mktemp -d)
  SUI_HOME=$home "$exe" "$@" >"$out/sui-$name.log" 2>&1 &
  sui=$!
  main=
}
stop_sui() {
  if [ -n "$sui" ]; then
    kill "$sui" 2>/dev/null || true
    wait "$sui" 2>/dev/null || true
  fi
  sui=
  [ -n "$home" ] && rm -rf "$home"
  home=
}
# The program's windows, newest last.
windows() { xdotool search --onlyvisible --pid "$sui" 2>/dev/null || true; }
wait_main() {
  for _ in $(seq "${1:-150}"); do
    main=$(windows | head -1)
    if [ -n "$main" ]; then
      local geometry
      geometry=$(xdotool getwindowgeometry "$main" 2>/dev/null | grep -o 'Geometry: [0-9]*' || true)
      [ "${geometry#Geometry: }" = 799 ] && break
    fi
    main=
    sleep 0.2
  done
  [ -n "$main" ] || { shot main-window-missing; say "the main window did not show"; exit 1; }
  sleep 1
}
# The newest window other than the main window and the on-screen keypads (a step, a message box).
top() {
  local w last=
  for w in $(windows | { grep -v "^${main:-none}\$" || true; }); do
    case $(xdotool getwindowgeometry "$w" 2>/dev/null | grep -o 'Geometry: [0-9]*') in
      "Geometry: 93" | "Geometry: 185" | "Geometry: 513" | "Geometry: 135") ;;
      *) last=$w ;;
    esac
  done
  echo "$last"
}

shot() { import -window root "$out/$1.png"; echo "saved $out/$1.png"; }
# A click at a point of a window (its own coordinates), then a moment for the program to answer.
click() { xdotool mousemove --window "$1" "$2" "$3" click 1; sleep "${4:-1}"; }
# Main window places: page tabs, telecom sub-tabs, the diagram and the test column.
page_tab() { click "$main" $((88 + 123 * ($1 - 1))) 15 "${2:-1}"; }
# The demo unit (model kind 1) has five pages, Logger and Tools fourth and fifth; the simulated
# unit has all six, Logger and Tools fifth and sixth.
demo_logger=4 demo_tools=5
sub_tab() { click "$main" $((89 + 124 * ($1 - 1))) 45 "${2:-1}"; }
ds1_test() {
  click "$main" 203 94 2 # the DS1/E1 interface: its rate step
  click "$(top)" 362 176 2 # Finish
}
start_test1() { click "$main" 726 214 2; }

walk_silent_port() {
  # A simulator stopped by a signal holds its port and answers nothing.
  start_sim silent-port
  kill -STOP "$simpid"
  start_sui silent-port -IP 127.0.0.1 -UDPPORT "$port"
  local w=
  for _ in $(seq 50); do
    w=$(windows | head -1)
    [ -n "$w" ] && break
    sleep 0.2
  done
  sleep 2
  shot 70-connecting
  local t0
  t0=$(now_ms)
  xdotool key --window "$w" Return Escape 2>/dev/null || true
  sleep 0.5
  shot 71-after-return-and-escape
  # The connecting window gives way to the failure message once the opening's tries end.
  local box=
  for _ in $(seq 3200); do
    box=$(windows | { grep -v "^$w\$" || true; } | tail -1)
    [ -n "$box" ] && break
    sleep 0.1
  done
  local t1
  t1=$(now_ms)
  sleep 0.3
  shot 72-message
  say "silent-port: the message showed $((t1 - t0)) ms after the keys (port $port)"
  [ -n "$box" ] && xdotool key --window "$box" Return 2>/dev/null || true
  t0=$(now_ms)
  for _ in $(seq 40); do
    kill -0 "$sui" 2>/dev/null || break
    sleep 0.05
  done
  if kill -0 "$sui" 2>/dev/null; then
    say "silent-port: the program still runs 2 s after its message was closed"
  else
    say "silent-port: the program ended $(($(now_ms) - t0)) ms after its message was closed"
  fi
  stop_sui
  stop_sim
}

walk_silent_unit() {
  start_sim silent-unit
  start_sui silent-unit -IP 127.0.0.1 -UDPPORT "$port"
  wait_main
  ds1_test
  start_test1
  sleep 2
  shot 10-live-ds1-running
  kill -9 "$simpid"
  wait "$simpid" 2>/dev/null || true
  simpid=
  sleep 1
  local t0
  t0=$(now_ms)
  xdotool mousemove --window "$main" 333 15 click 1
  local previous= changed= changes=0 before=0
  for i in $(seq -w 1 40); do
    sleep 0.5
    # The time the picture was taken at: a change shows between two pictures' times.
    local at
    at=$(($(now_ms) - t0))
    shot "11-unit-killed-$i"
    local sum
    sum=$(md5sum "$out/11-unit-killed-$i.png" | cut -c1-32)
    if [ -n "$previous" ] && [ "$sum" != "$previous" ]; then
      [ -n "$changed" ] || changed="between $before and $at"
      changes=$((changes + 1))
    fi
    previous=$sum
    before=$at
  done
  # The test clock stops with the unit's records; the "Connection lost: reconnecting" dots change
  # each second once the window answers again.
  say "silent-unit: first change on screen ${changed:-never} ms after the Telecom click, then" \
    "$changes changed pictures of 39 (a window request waits at most one time-out)"
  # While "Connection lost: reconnecting" shows the pages stay: the status line says so.
  page_tab 1 2
  shot 12-tab-clicked-while-reconnecting
  stop_sui
}

walk_lossy_link() {
  sim_faults=(--seed "${SUI_SIM_SEED:-7}" --to-host loss=0.1,dup=0.05,reorder=0.05
    --from-host loss=0.1,dup=0.05,reorder=0.05)
  start_sim lossy-link
  sim_faults=()
  SUI_TRACE=1 start_sui lossy-link -IP 127.0.0.1 -UDPPORT "$port"
  # The opening's requests are resent or asked again on such a network: it takes longer. A lost
  # unit-link open is sent again only after its whole 90 s try, and a worker's lost frame after
  # the session's time-out, so allow some minutes.
  local opened
  opened=$(now_ms)
  wait_main 2400
  say "lossy-link: the main window showed $(((($(now_ms) - opened)) / 1000)) s after the start"
  shot 20-lossy-connected
  click "$main" 203 94 3 # the DS1/E1 interface: its rate step
  # On such a network the page's requests take longer: the step shows when they are done.
  local step=
  for _ in $(seq 60); do
    step=$(top)
    [ -n "$step" ] && break
    sleep 0.5
  done
  sleep 1
  shot 21-lossy-rate-step
  [ -n "$step" ] || say "lossy-link: the rate step did not show"
  click "$(top)" 362 176 10 # Finish
  shot 22-lossy-after-finish
  local box
  box=$(top)
  if [ -n "$box" ]; then
    say "lossy-link: a window stood over the page after Finish (geometry" \
      "$(xdotool getwindowgeometry "$box" | grep -o 'Geometry: [0-9x]*'))"
    xdotool key --window "$box" Return
    sleep 2
    shot 23-lossy-box-closed
  fi
  start_test1
  sleep 4
  shot 24-lossy-started
  local trace=$out/trace-lossy-link.log
  cp "$home/log/sui-trace.log" "$trace" 2>/dev/null || : >"$trace"
  say "lossy-link: clock sets failed $(grep -c 'SendToTargetRealTimeAPI' "$trace" || true)" \
    "times, $(grep -c "clock could not be set" "$trace" || true) gave up;" \
    "setups not taken: $(grep -c 'not set up with type' "$trace" || true)"
  stop_sui
  stop_sim
}

walk_smart_mode() {
  start_sui smart-mode
  wait_main
  page_tab 3 # the telecom page seen once, before any test
  page_tab 2
  shot 20-smart-mode
  click "$main" 350 64 1 # Scan On/Off
  shot 21-signal-scan-running
  # The signal scan, then the alarm scan that follows it.
  sleep 55
  shot 22-alarm-scan
  page_tab 3 2
  shot 23-tab-clicked-during-alarm-scan
  local box
  box=$(top)
  [ -n "$box" ] && xdotool key --window "$box" Return 2>/dev/null || true
  sleep 1
  click "$main" 435 64 20 # Tributary Scan On/Off
  shot 24-tributary-scan
  click "$main" 289 474 1 # VT1.5 group 5, member 3
  shot 25-vt-5-3-selected
  click "$main" 599 64 4 # Test Start
  shot 26-after-test-start
  page_tab 3 2
  shot 27-telecom-of-new-test
  page_tab 1 2
  shot 28-test-setup-of-new-test
  # Back on Smart Mode the test leaves only the selection allowed: a click on the greyed
  # Tributary Scan must start nothing and leave it up.
  page_tab 2 2
  click "$main" 435 64 3 # Tributary Scan On/Off
  shot 29-greyed-tributary-scan-clicked
  stop_sui
}

walk_demo_pages() {
  start_sui demo-pages
  wait_main
  ds1_test
  start_test1
  page_tab 3 2
  for n in 1 2 3 4 5 6; do
    sub_tab "$n" 2
    shot "3$n-demo-ds1-sub-page-$n"
  done
  page_tab "$demo_logger" 2
  shot 37-demo-fourth-page
  stop_sui
}

walk_live_pages() {
  start_sim live-pages
  start_sui live-pages -IP 127.0.0.1 -UDPPORT "$port"
  wait_main
  ds1_test
  start_test1
  page_tab 3 3
  for n in 1 2 3 4 5 6; do
    sub_tab "$n" 2
    shot "4$n-live-ds1-sub-page-$n"
  done
  page_tab 4 3
  shot 47-live-ethernet-page
  for n in 1 2 3 4 5 6; do
    sub_tab "$n" 2
    shot "48-live-ethernet-tab-$n"
  done
  stop_sui
  stop_sim
}

walk_live_counters() {
  start_sim live-counters
  start_sui live-counters -IP 127.0.0.1 -UDPPORT "$port"
  wait_main
  ds1_test
  start_test1
  page_tab 3 3 # Telecom: DS1 TX/RX, the generator above the analyzer
  shot 80-live-counters-start
  click "$main" 659 227 0 # Alarm Generation AIS: On
  sleep 3
  click "$main" 659 227 2 # Off, three seconds later
  shot 81-ais-on-for-3s
  click "$main" 156 467 1 # analyzer Reset
  click "$main" 618 139 1 # Send Error (one bit error)
  sleep 3
  shot 82-one-error-sent
  click "$main" 568 195 2 # the Rate field: its rate list
  shot 83-rate-field-clicked
  click "$main" 334 243 1 # 1x10E-3
  click "$main" 436 321 2 # Ok
  click "$main" 659 195 1 # Error Generation: On
  click "$main" 156 467 0 # analyzer Reset: the rate counts from here
  sleep 4
  shot 84-rate-generation-on-4s
  click "$main" 659 195 1 # Off
  stop_sui
  stop_sim
}

# The on-screen keypad of `width` pixels on display: "x y width height" on the screen (empty when
# none shows). The keypads are tool windows of their own, found on the screen by their width.
keypad() {
  xwininfo -root -tree | grep -o " ${1}x[0-9]*+[0-9]*+[0-9]*" | tail -1 |
    sed 's/^ //; s/[x+]/ /g' | awk '{print $3, $4, $1, $2}'
}
# A click on key `index` of a keypad (its geometry, columns and key count), at its screen position.
keypad_key() {
  local x=$1 y=$2 w=$3 h=$4 columns=$5 count=$6 index=$7
  local rows=$(((count + columns - 1) / columns))
  local kx=$((x + 2 + (index % columns) * (w - 4 + 2) / columns + (w - 4 - 2 * (columns - 1)) / columns / 2))
  local ky=$((y + 2 + (index / columns) * (h - 4 + 2) / rows + (h - 4 - 2 * (rows - 1)) / rows / 2))
  xdotool mousemove "$kx" "$ky" click 1
  sleep 0.5
}
# The DS1/E1 wizard up to its test name step (rate, interface and analyzer steps, Next each).
test_name_step() {
  click "$main" 203 94 2
  click "$(top)" 260 176 2
  click "$(top)" 265 205 2
  click "$(top)" 260 176 2
}

walk_keyboards() {
  # Demo counts as remote use: no keypad is used there.
  start_sui keyboards-demo
  wait_main
  test_name_step
  shot 50-demo-test-name-step
  click "$(top)" 183 97 2 # the name field
  shot 51-demo-test-name-field-clicked
  if [ -n "$(keypad 513)" ]; then
    say "keyboards: demo shows the letter keyboard (demo should use none)"
  else
    say "keyboards: demo shows no letter keyboard, as demo counts as remote use"
  fi
  stop_sui
  # Live: the letter keyboard of the test name step types into the field.
  start_sim keyboards
  start_sui keyboards -IP 127.0.0.1 -UDPPORT "$port"
  wait_main
  test_name_step
  click "$(top)" 183 97 2 # the name field (focused already), its caret at the end of the name
  shot 52-live-test-name-field-clicked
  local pad
  pad=$(keypad 513)
  if [ -z "$pad" ]; then
    say "keyboards: live, no letter keyboard shows when the test name field is clicked"
  else
    say "keyboards: live, the letter keyboard shows at $pad (x y width height)"
    # shellcheck disable=SC2086
    # The name (at most 8 characters) emptied with Backspace, then typed.
    for _ in $(seq 8); do keypad_key $pad 13 51 12; done
    keypad_key $pad 13 51 26 # A
    keypad_key $pad 13 51 43 # B
    keypad_key $pad 13 51 17 # T
    shot 53-live-test-name-after-A-B-T
    keypad_key $pad 13 51 12 # Backspace
    shot 54-live-test-name-after-backspace
    say "keyboards: clicked Backspace 8 times, A, B, T, Backspace: the field should read \"ABT\"" \
      "then \"AB\" (53-*.png, 54-*.png)"
  fi
  stop_sui
  stop_sim
}

walk_mac_keypad() {
  # Live: an Ethernet test set up from the 10/100 port 1 of the diagram; its interface setup step
  # opens with the MAC field focused and the hexadecimal keypad beside it.
  start_sim mac-keypad
  start_sui mac-keypad -IP 127.0.0.1 -UDPPORT "$port"
  wait_main
  click "$main" 203 414 3   # 10/100 port 1: the analyzer step
  click "$(top)" 259 175 3 # Next: the port's interface step
  click "$(top)" 170 243 3 # Next: the IP-layer step with the MAC field
  shot 55-mac-step
  local pad
  pad=$(keypad 185)
  if [ -z "$pad" ]; then
    say "mac-keypad: no hexadecimal keypad shows with the MAC field"
  else
    say "mac-keypad: the hexadecimal keypad shows at $pad (x y width height)"
    # shellcheck disable=SC2086
    {
      keypad_key $pad 6 18 10 # A
      keypad_key $pad 6 18 11 # B
      keypad_key $pad 6 18 1  # 1
      keypad_key $pad 6 18 2  # 2
    }
    shot 56-mac-after-A-B-1-2
    say "mac-keypad: clicked A, B, 1, 2: the field should read AB:12:00:00:00:00 (56-*.png)"
    keypad_key $pad 6 18 16 # Backspace
    shot 57-mac-after-backspace
    say "mac-keypad: then Backspace: the selected digit is cleared and the one before it selected" \
      "(57-*.png)"
  fi
  stop_sui
  stop_sim
}

walk_live_print() {
  start_sim live-print
  start_sui live-print -IP 127.0.0.1 -UDPPORT "$port"
  wait_main
  ds1_test
  start_test1
  page_tab 5 3           # Logger
  click "$main" 709 257 3 # Print Report of Test 1: its dialog and the letter keyboard
  shot 80-print-report-dialog
  local keyboard
  keyboard=$(windows | tail -1)
  click "$keyboard" 19 70 1  # A
  click "$keyboard" 177 98 1 # B
  shot 81-user-field-after-A-B
  stop_sui
  stop_sim
}

walk_script() {
  # A script with two lines the player cannot read, in the data folder's Scripts.
  home=$(mktemp -d)
  mkdir -p "$home/data/Scripts"
  printf 'connection1.telecom.clear=on\r\nno.such.variable=2\r\nconnection1.telecom.clear=off\r\nbad=4\r\n' \
    >"$home/data/Scripts/bad.scp"
  cp "$home/data/Scripts/bad.scp" "$out/bad.scp.before"
  start_sui script
  wait_main
  page_tab "$demo_tools" 2 # Tools: its first tab is Script
  click "$main" 568 293 2 # Load: the file chooser lists the Scripts folder
  shot 60-load-chooser
  local chooser
  chooser=$(top)
  click "$chooser" 47 104 1 # bad.scp
  click "$chooser" 181 489 2 # Ok
  shot 61-script-loaded
  click "$main" 611 354 1 # Play Tips off: Play plays at once
  click "$main" 736 97 2  # Play
  shot 62-first-error-box
  local box
  box=$(top)
  if [ -n "$box" ]; then
    click "$box" 287 73 2 # Yes: stop the play
    shot 63-after-stop
    [ -n "$(top)" ] && say "script: another box is open after Stop" && shot 64-box-after-stop
    sleep 5
    shot 65-five-seconds-after-stop
  else
    say "script: no error box showed"
  fi
  if cmp -s "$home/data/Scripts/bad.scp" "$out/bad.scp.before"; then
    say "script: bad.scp is byte-identical after the walk"
  else
    say "script: bad.scp CHANGED (kept as $out/bad.scp.after)"
    cp "$home/data/Scripts/bad.scp" "$out/bad.scp.after"
  fi
  stop_sui
}

walk_script_last_line() {
  home=$(mktemp -d)
  mkdir -p "$home/data/Scripts"
  printf 'connection1.telecom.clear=on\r\nthis is not a script line\r\nzuduvevarov.telecom.ds1.interfaceconfiguration.lbo=banana\r\n' \
    >"$home/data/Scripts/last.scp"
  start_sui script-last-line
  wait_main
  page_tab "$demo_tools" 2
  click "$main" 568 293 2 # Load
  click "$(top)" 47 104 1 # last.scp
  click "$(top)" 181 489 2 # Ok
  click "$main" 611 354 1 # Play Tips off
  click "$main" 736 97 2  # Play
  local box n
  for n in 1 2 3; do
    box=$(top)
    [ -n "$box" ] || break
    shot "6$((5 + n))-last-line-box-$n"
    local size
    size=$(xdotool getwindowgeometry "$box" | grep -o 'Geometry: [0-9x]*' | grep -o '[0-9x]*$')
    click "$box" $((${size%x*} - 51)) $((${size#*x} - 23)) 2 # No (bottom right): go on playing
  done
  sleep 3
  shot 69-last-line-three-seconds-after
  [ -n "$(top)" ] && say "script-last-line: a box is still open"
  stop_sui
}

walk_script_save_as() {
  # A script of two lines; the walk deletes one and plays under a new name.
  home=$(mktemp -d)
  mkdir -p "$home/data/Scripts"
  printf 'connection1.telecom.clear=on\r\nconnection1.telecom.clear=off\r\n' \
    >"$home/data/Scripts/old.scp"
  cp "$home/data/Scripts/old.scp" "$out/old.scp.before"
  start_sui script-save-as
  wait_main
  page_tab "$demo_tools" 2 # Tools: its first tab is Script
  click "$main" 568 293 2 # Load
  local chooser box
  chooser=$(top)
  click "$chooser" 47 104 1 # old.scp
  click "$chooser" 181 489 2 # Ok
  shot 66-save-as-old-loaded
  click "$main" 568 197 1 # Delete: row 0 goes, the script is changed
  click "$main" 611 354 1 # Play Tips off: Play plays at once
  click "$main" 736 97 2  # Play: "save and then play it?"
  shot 67-save-and-play-question
  box=$(top)
  if [ -z "$box" ]; then
    say "script-save-as: no question showed"
    stop_sui
    return
  fi
  # Yes, at its place on the screen (the box is centred on the main window).
  xdotool mousemove 528 568 click 1
  sleep 2
  shot 68-save-as-chooser
  chooser=$(top)
  click "$chooser" 250 401 1 # the name field
  xdotool key --clearmodifiers ctrl+a
  xdotool type --delay 50 new.scp
  sleep 1
  shot 69-save-as-new-name
  click "$chooser" 181 489 3 # Ok: saved, then played
  shot 6a-after-save-as-play
  box=$(top)
  [ -n "$box" ] && say "script-save-as: a box is open after the play" && shot 6b-box-after-play
  if cmp -s "$home/data/Scripts/old.scp" "$out/old.scp.before"; then
    say "script-save-as: old.scp is byte-identical"
  else
    say "script-save-as: old.scp CHANGED (kept as $out/old.scp.after)"
    cp "$home/data/Scripts/old.scp" "$out/old.scp.after"
  fi
  if [ -f "$home/data/Scripts/new.scp" ]; then
    cp "$home/data/Scripts/new.scp" "$out/new.scp.after"
    say "script-save-as: new.scp holds $(tr -d '\r' <"$home/data/Scripts/new.scp" | tr '\n' ' ')"
  else
    say "script-save-as: no new.scp was written"
  fi
  ls -a "$home/data/Scripts" | tr '\n' ' ' | sed 's/^/script-save-as: Scripts holds /' |
    tee -a "$out/walk.log"
  echo | tee -a "$out/walk.log"
  stop_sui
}

walk_tools_tabs() {
  start_sui tools-tabs
  wait_main
  page_tab "$demo_tools" 2
  shot 70-tools-page
  # The tools tabs lie where the telecom sub-tabs do.
  for n in 2 3 4 5 6 1; do
    sub_tab "$n" 2
    shot "71-tools-tab-$n"
    if [ "$n" = 3 ]; then
      click "$main" 671 137 1 # Settings: the Time Format list drops down
      shot 72-time-format-list
      xdotool key Escape
      sleep 1
    fi
  done
  stop_sui
}

walk_live_ethernet() {
  start_sim live-ethernet
  start_sui live-ethernet -IP 127.0.0.1 -UDPPORT "$port"
  wait_main
  # The wizard from port 1's slot: Packet Analyzer, Dual Ports; port 1 Gig-E, port 2 as offered.
  click "$main" 204 416 2
  shot 90-ethernet-analyzer-step
  click "$main" 450 525 2 # Next: port 1's rate step
  click "$main" 449 337 1 # its Interface list
  click "$main" 401 358 1 # Gig-E: 1000Base-X Optical
  shot 91-port-1-gig-e
  click "$main" 434 526 2 # Next: port 1's interface step
  shot 92-port-1-interface-step
  click "$main" 519 531 2 # Next: port 2's rate step
  shot 93-port-2-rate-step
  click "$main" 500 526 3 # Finish
  shot 94-ethernet-test-made
  page_tab 4 3
  sub_tab 1 2
  shot 95-performance-tab
  click "$main" 641 250 2 # the packet size field and its keypad
  shot 96-packet-size-keypad
  click "$main" 399 148 1 # the keypad's Enter
  click "$main" 537 504 2 # Start
  shot 97-throughput-running
  sleep 8
  shot 98-throughput-done
  click "$main" 705 504 3 # Results
  shot 99-throughput-results
  click "$main" 701 500 2 # Back
  local box
  for n in 2 3 4 5; do
    sub_tab "$n" 2
    shot "9a-ethernet-tab-$n"
    # A refused tab says why in a box (Slave outside Dual Test Sets): its Ok closes it.
    box=$(top)
    if [ -n "$box" ]; then
      say "live-ethernet: tab $n answered with a box"
      click "$main" 406 348 1
      [ -z "$(top)" ] || say "live-ethernet: the box of tab $n is still open"
    fi
  done
  page_tab 5 3            # Logger
  click "$main" 709 257 3 # Print Report of Test 1: setting and summary, to a new file
  shot 9b-print-report-dialog
  click "$main" 715 499 1 # the letter keyboard's Enter, which uncovers Ok
  click "$main" 354 426 3 # Ok: the file chooser
  shot 9c-report-file-chooser
  click "$main" 335 526 3 # Ok
  shot 9d-after-print
  local report
  report=$(find "$home/data/PrintOut" -name '*.prn' 2>/dev/null | head -1)
  if [ -n "$report" ]; then
    tr -d '\r' <"$report" >"$out/live-ethernet-setting-report.txt"
    say "live-ethernet: report kept as $out/live-ethernet-setting-report.txt;" \
      "$(grep -c 'Out of Bound' "$out/live-ethernet-setting-report.txt" || true) out-of-range values"
  else
    say "live-ethernet: no report file was written"
  fi
  stop_sui
  stop_sim
}

# Every file under the data folder with its checksum and time: what a run that writes nothing
# leaves as it was.
folder_state() {
  (cd "$home" && find . -printf '%p %y %T@\n' -type f -exec md5sum {} + | sort)
}

walk_two_programs() {
  start_sui two-first -DEMO
  wait_main
  local first=$sui
  shot e0-first-running
  local before
  before=$(folder_state)
  SUI_HOME=$home "$exe" -DEMO >"$out/sui-two-second.log" 2>&1 &
  local second=$! t0 box=
  t0=$(now_ms)
  for _ in $(seq 100); do
    box=$(xdotool search --onlyvisible --pid "$second" 2>/dev/null | tail -1 || true)
    [ -n "$box" ] && break
    sleep 0.1
  done
  sleep 0.5
  shot e1-second-start
  if [ -n "$box" ]; then
    say "two-programs: the second showed a window $(($(now_ms) - t0)) ms after its start" \
      "($(xdotool getwindowname "$box" 2>/dev/null || true)," \
      "$(xdotool getwindowgeometry "$box" 2>/dev/null | grep -o 'Geometry: [0-9x]*' || true))"
    say "two-programs: windows of the second: $(xdotool search --onlyvisible --pid "$second" 2>/dev/null | wc -l)"
    xdotool key --window "$box" Return 2>/dev/null || true
  else
    say "two-programs: the second showed no window"
  fi
  local status=running
  for _ in $(seq 50); do
    kill -0 "$second" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$second" 2>/dev/null; then
    kill "$second" 2>/dev/null || true
  else
    wait "$second" && status=0 || status=$?
  fi
  say "two-programs: the second ended with status $status once its message was closed"
  if [ "$(folder_state)" = "$before" ]; then
    say "two-programs: the data folder is byte for byte as before the second start"
  else
    say "two-programs: the data folder changed:"
    diff <(echo "$before") <(folder_state) | tee -a "$out/walk.log" || true
  fi
  page_tab "$demo_tools" 2 # the first still answers: its Tools page
  shot e2-first-still-working
  kill -0 "$first" 2>/dev/null && say "two-programs: the first still runs" ||
    say "two-programs: the first ended"
  # A first that is killed leaves no lock behind.
  kill -9 "$first" 2>/dev/null || true
  wait "$first" 2>/dev/null || true
  SUI_HOME=$home "$exe" -DEMO >"$out/sui-two-third.log" 2>&1 &
  sui=$!
  main=
  wait_main
  shot e3-after-kill-started-again
  say "two-programs: after the first was killed the program started again on the same folder"
  stop_sui
}

geometry() { xdotool getwindowgeometry "$1" 2>/dev/null | grep -o 'Geometry: [0-9x]*' | cut -c11-; }

walk_window_size() {
  start_sui window-size
  wait_main
  shot a0-window-own-size
  say "window-size: the main window is $(geometry "$main")"
  local size
  for size in "600 400" "1000 740"; do
    # shellcheck disable=SC2086
    xdotool windowsize "$main" $size
    sleep 2
    shot "a1-window-asked-${size// /x}"
    say "window-size: asked ${size// /x} by the window system, the window is $(geometry "$main")"
  done
  # The Exit button (the bottom band's right end) still takes a click: the quit question shows.
  click "$main" 739 578 2
  shot a2-exit-clicked
  if [ -n "$(top)" ]; then
    say "window-size: Exit answered with its question"
    xdotool key --window "$(top)" Escape 2>/dev/null || true
  else
    say "window-size: Exit showed no question"
  fi
  stop_sui
}

walk_usa_time() {
  start_sui usa-time
  wait_main
  page_tab "$demo_tools" 2
  sub_tab 3 2
  click "$main" 671 137 1 # Settings: the Time Format list drops down
  shot b0-time-format-list
  xdotool key Down Return
  sleep 1
  shot b1-time-format-usa
  page_tab 1 2
  ds1_test
  start_test1
  sleep 2
  shot b2-test-box-usa-time
  page_tab "$demo_logger" 3 # Logger
  click "$main" 707 173 5 # Activate Logger of Test 1: its rows' times
  shot b4-logger-usa-time
  stop_sui
}

walk_unlock() {
  start_sui unlock
  wait_main
  page_tab "$demo_tools" 2
  sub_tab 2 2 # Comm.
  click "$main" 209 523 2 # Lock
  shot c1-lock-dialog
  local dialog
  dialog=$(top)
  [ -n "$dialog" ] && click "$dialog" 100 298 2 # Ok
  shot c2-locked
  click "$main" 209 523 2 # Unlock
  shot c3-unlock-dialog
  dialog=$(top)
  if [ -z "$dialog" ]; then
    say "unlock: no dialog showed on Unlock"
  else
    say "unlock: the dialog is $(geometry "$dialog")"
    click "$dialog" "${SUI_CANCEL_X:-235}" "${SUI_CANCEL_Y:-228}" 2 # Cancel
    shot c4-after-cancel
    if [ -n "$(top)" ]; then
      say "unlock: the dialog is still open after Cancel"
    else
      say "unlock: Cancel closed the dialog; the unit stays locked"
    fi
  fi
  stop_sui
}

walk_panel_names() {
  start_sui panel-names
  wait_main
  ds1_test
  start_test1
  page_tab 3 2
  sub_tab 4 2
  shot d0-telecom-page-4
  click "$main" 725 65 2 # Panel Config. of the upper half
  shot d1-panel-config
  local dialog
  dialog=$(top)
  if [ -n "$dialog" ]; then
    say "panel-names: the panel layout dialog is $(geometry "$dialog")"
    click "$dialog" "${SUI_GO_X:-618}" "${SUI_GO_Y:-205}" 2 # Go of page 4
  fi
  shot d2-after-go
  stop_sui
}

# Waits until the main window shows no other window (the connection message has gone), at most
# `1` seconds; says how long it took.
wait_alone() {
  local t0
  t0=$(now_ms)
  for _ in $(seq "$1"); do
    [ -z "$(top)" ] && break
    sleep 1
  done
  echo $(($(now_ms) - t0))
}

walk_logger_relink() {
  start_sim logger-relink
  local simport=$port
  start_sui logger-relink -IP 127.0.0.1 -UDPPORT "$simport"
  wait_main
  ds1_test
  start_test1
  page_tab 5 4 # Logger: the test's start, fetched from the unit
  shot b0-logger-test-running
  # The unit held: the link check finds it silent after 15 s and the window says so.
  kill -STOP "$simpid"
  sleep 22
  shot b1-logger-unit-held
  kill -CONT "$simpid"
  say "logger-relink: the window worked again $(wait_alone 40) ms after the unit went on"
  page_tab 5 4
  shot b2-logger-after-link-came-back
  # The unit restarted: its tests cleared (the pages show it, no box of the window's own); a
  # DS1 test made and started again on it.
  kill "$simpid"
  wait "$simpid" 2>/dev/null || true
  "$sim" --port "$simport" --quiet >"$out/sim-logger-relink-2.log" 2>&1 &
  simpid=$!
  local box= t0
  t0=$(now_ms)
  for _ in $(seq 60); do
    sleep 1
    box=$(top)
    [ -n "$box" ] && [ "$(xdotool getwindowname "$box" 2>/dev/null)" != "" ] && break
  done
  say "logger-relink: a window showed $(($(now_ms) - t0)) ms after the restart"
  sleep 10
  shot b3-logger-restart-message
  box=$(top)
  if [ -n "$box" ]; then
    xdotool key --window "$box" Return 2>/dev/null || true
    sleep 2
  fi
  page_tab 5 3
  shot b4-logger-after-unit-restart
  page_tab 1 2
  ds1_test
  start_test1
  page_tab 5 4
  shot b5-logger-test-started-again
  # Test 1 stopped, then the program ends; started again, it lists the log of the test that ran
  # before it connected.
  page_tab 1 2
  click "$main" 726 214 3 # STOP
  shot b5b-logger-after-stop
  cp "$home/log/sui-trace.log" "$out/trace-logger-relink.log" 2>/dev/null || true
  stop_sui
  start_sui logger-relink-2 -IP 127.0.0.1 -UDPPORT "$simport"
  wait_main
  page_tab 5 4
  shot b6-logger-test-before-connection
  stop_sui
  stop_sim
}

walk_scan_restart() {
  start_sim scan-restart
  start_sui scan-restart -IP 127.0.0.1 -UDPPORT "$port"
  wait_main
  page_tab 2 2
  shot a0-live-smart-mode
  click "$main" 350 64 3 # Scan On/Off: the unit plays a whole signal scan at once
  shot a1-live-signal-scan
  click "$main" 524 64 3 # Alarm Scan On/Off
  shot a2-live-alarm-scan
  page_tab 3 2
  shot a3-tab-clicked-during-alarm-scan
  local box
  box=$(top)
  [ -n "$box" ] && xdotool key --window "$box" Return 2>/dev/null || true
  # The unit restarts on the same port: its scan is gone.
  stop_sim
  "$sim" --port "$port" --quiet >"$out/sim-scan-restart-2.log" 2>&1 &
  simpid=$!
  local t0
  t0=$(now_ms)
  for i in $(seq -w 1 12); do
    sleep 5
    shot "a4-after-restart-$i"
  done
  say "scan-restart: pictures a4-* every 5 s for 60 s after the restart at $t0 ms"
  page_tab 3 3
  shot a5-telecom-tab-clicked-after-restart
  page_tab 1 3
  shot a6-setup-tab-clicked-after-restart
  page_tab 2 3
  shot a7-smart-mode-tab-clicked-after-restart
  stop_sui
  stop_sim
}

walk_live_unlock() {
  start_sim live-unlock
  start_sui live-unlock -IP 127.0.0.1 -UDPPORT "$port" -USER alice -PWD s3cret
  wait_main
  page_tab 6 2
  sub_tab 2 2             # Comm.
  click "$main" 209 523 2 # Lock
  local dialog
  dialog=$(top)
  if [ -z "$dialog" ]; then
    say "live-unlock: no lock source dialog"
    stop_sui
    stop_sim
    return
  fi
  xdotool type --window "$dialog" --delay 50 "Dana"
  shot e0-lock-source
  click "$main" 592 515 1   # the letter keyboard's Enter, which uncovers Ok
  click "$dialog" 100 298 2 # Ok
  shot e1-locked
  click "$main" 209 523 2 # Unlock: the identification
  dialog=$(top)
  if [ -z "$dialog" ]; then
    say "live-unlock: no identification dialog on Unlock"
  else
    say "live-unlock: the identification dialog is $(geometry "$dialog")"
    xdotool type --window "$dialog" --delay 50 "alice"
    xdotool key --window "$dialog" Tab
    xdotool type --window "$dialog" --delay 50 "s3cret"
    shot e2-identification
    click "$main" 364 410 2 # Ok
    [ -z "$(top)" ] || say "live-unlock: a window is still open after the unlock"
  fi
  shot e3-after-unlock
  page_tab 1 2
  page_tab 6 2
  sub_tab 2 2
  shot e4-after-page-switch
  click "$main" 209 523 2 # the next click: Lock again, or the identification once more
  shot e5-next-click
  dialog=$(top)
  [ -n "$dialog" ] && say "live-unlock: the next click opened a window of $(geometry "$dialog")"
  stop_sui
  stop_sim
}

walk_print_kinds() {
  start_sui print-kinds
  wait_main
  ds1_test
  page_tab "$demo_logger" 3 # Logger
  click "$main" 709 257 3 # Print Report of Test 1
  local dialog
  dialog=$(top)
  if [ -z "$dialog" ]; then
    say "print-kinds: no Print Report dialog"
    stop_sui
    return
  fi
  say "print-kinds: the dialog is $(geometry "$dialog")"
  shot f0-print-report
  click "$dialog" 169 209 1 # Logger Report
  shot f1-logger-report-lit
  click "$dialog" 169 172 1 # Setting and Summary Test Report
  shot f2-setting-report-lit
  stop_sui
}

walk_two_tests() {
  start_sui two-tests
  wait_main
  click "$main" 203 352 2      # the optical interface: its rate step
  click "$(top)" 260 176 2     # Next: the OC-3 interface step
  click "$(top)" 332 212 2     # Next: the STS-3 multiplex step
  click "$(top)" 294 261 2     # Finish
  ds1_test                     # Test 2
  shot h0-two-tests
  page_tab 3 2
  sub_tab 1 2
  shot h1-telecom-tab-1
  sub_tab 4 2
  shot h2-telecom-tab-4
  page_tab 1 2
  click "$main" 726 479 4 # Clear of Test 2
  shot h3-test-2-cleared
  page_tab 3 2
  sub_tab 4 2
  shot h4-telecom-tab-4-after-clear
  sub_tab 3 2
  shot h5-telecom-tab-3-after-clear
  page_tab 1 2
  ds1_test # a new Test 2 built with Finish
  shot h6-new-test-2
  stop_sui
}

walk_power_up() {
  start_sim power-up
  local line=(TLV-200 /TELVANO:5 /URL:127.0.1.0 -UDPPORT "$port")
  start_sui power-up-1 "${line[@]}"
  wait_main
  page_tab 6 2
  sub_tab 3 2             # Settings
  click "$main" 671 137 1 # Time Format
  xdotool key Down Return
  sleep 1
  click "$main" 671 274 1 # Timeslot Display Option, Type
  xdotool key Down Return
  sleep 1
  shot g0-usa-group
  click "$main" 337 312 2 # Save: "Save configuration?"
  shot g1-save-question
  local box
  box=$(top)
  [ -n "$box" ] && click "$main" 357 346 2 # Yes
  shot g2-saved
  if [ -f "$home/data/Configuration/User_0.set" ]; then
    say "power-up: the user file holds: $(tr -d '\r' <"$home/data/Configuration/User_0.set" | tr '\n' ' ')"
  else
    say "power-up: no user file was written"
  fi
  # The program ends; its data folder and the unit stay.
  kill "$sui" 2>/dev/null || true
  wait "$sui" 2>/dev/null || true
  sui=
  start_sui power-up-2 "${line[@]}"
  wait_main
  page_tab 6 2
  sub_tab 3 2
  shot g3-settings-after-restart
  page_tab 3 2
  shot g4-telecom-after-restart
  stop_sui
  stop_sim
}

# The wizard's E4 interface step: STS-1/E4, the rate list dropped and E4 (its fourth entry)
# taken by key, Next.
e4_step() {
  click "$main" 203 271 2 # STS-1/E4: the rate step
  click "$(top)" 278 55 1 # the rate list
  xdotool key Down Down Down Return
  sleep 1
  click "$(top)" 259 175 2 # Next
}

walk_e4() {
  start_sui e4-demo
  wait_main
  e4_step
  shot b0-demo-e4-step
  stop_sui
  start_sim e4
  start_sui e4 -IP 127.0.0.1 -UDPPORT "$port"
  wait_main
  e4_step
  shot b1-live-e4-step
  click "$(top)" 342 204 2 # Finish
  start_test1
  page_tab 3 3
  shot b2-live-e4-tx-rx
  click "$main" 668 137 2 # Send Error (one bit error)
  click "$main" 582 241 0 # Alarm Generation AIS: On
  sleep 3
  click "$main" 582 241 2 # Off, three seconds later
  shot b3-error-and-ais-3s
  page_tab 5 3
  shot b4-live-e4-logger
  say "e4: pictures b0 (demo step), b1 (live step), b2 to b4 (page, counts, logger)"
  stop_sui
  stop_sim
}

# The windows of the program besides the main window and the keypads, as a count.
others() { local w n=0; for w in $(windows); do [ "$w" = "$main" ] || n=$((n + 1)); done; echo $n; }

walk_record_text() {
  start_sui record-text
  wait_main
  test_name_step
  local step
  step=$(top)
  click "$step" 183 97 1 # the name field
  xdotool key ctrl+a
  xdotool type --delay 100 "Süd-DS3"
  sleep 1
  shot e0-test-name-typed
  click "$step" 229 181 2 # Finish
  shot e1-status-line
  say "record-text: the test named \"Süd-DS3\" on the keyboard: status line in e1-status-line.png"
  page_tab "$demo_logger" 2 # Logger
  shot e2-logger-heading
  page_tab "$demo_tools" 2
  sub_tab 2 2          # Comm.
  click "$main" 263 114 1 # Contact Name
  xdotool key ctrl+a
  xdotool type --delay 100 "Büro Zürich 日本"
  sleep 1
  shot e3-contact-typed
  click "$main" 335 281 2 # Update
  shot e4-contact-update
  local box
  box=$(top)
  if [ -n "$box" ]; then
    say "record-text: Update with \"日本\" showed a box ($(geometry "$box")), e4-contact-update.png"
    xdotool key Escape
    sleep 1
    if [ -n "$(top)" ]; then say "record-text: the box stays after Escape"; else say "record-text: Escape closed the box"; fi
  else
    say "record-text: Update with \"日本\" showed no box"
  fi
  click "$main" 263 114 1
  xdotool key ctrl+a
  xdotool type --delay 100 "Büro Zürich"
  click "$main" 335 281 2 # Update
  sub_tab 1 2
  sub_tab 2 2 # the tab shown again reads the unit's copy
  shot e5-contact-after-update
  [ -n "$(top)" ] && say "record-text: a box shows after the second Update"
  stop_sui
}

walk_page_name() {
  # Live: the unit's records reach the telecom page every second, and each refreshes the lists.
  start_sim page-name
  start_sui page-name -IP 127.0.0.1 -UDPPORT "$port"
  wait_main
  ds1_test
  page_tab 3 2
  sub_tab 4 2
  click "$main" 725 65 2 # Panel Config. of the upper half
  local dialog
  dialog=$(top)
  if [ -z "$dialog" ]; then
    say "page-name: no panel layout dialog"
    stop_sui
    stop_sim
    return
  fi
  click "$dialog" 82 202 1 # page 4's name
  xdotool key ctrl+a
  xdotool type --delay 150 "PMja"
  sleep 3
  shot f0-name-typed
  xdotool key End BackSpace BackSpace BackSpace BackSpace
  xdotool type --delay 150 "Perf Mon"
  sleep 3
  shot f1-name-retyped
  click "$dialog" "${SUI_GO_X:-618}" "${SUI_GO_Y:-205}" 2 # Go of page 4
  shot f2-after-go
  say "page-name: typed \"PMja\", then End, 4 BackSpaces and \"Perf Mon\": the field" \
    "(f0-*.png, f1-*.png) and page 4's tab after Go (f2-after-go.png)"
  stop_sui
  stop_sim
}

walk_box_keys() {
  start_sui box-keys
  wait_main
  xdotool key Tab Tab Tab
  sleep 1
  shot g0-main-after-three-tabs
  xdotool key Escape
  sleep 1
  shot g0-main-after-escape
  say "box-keys: after Escape on the main window, $(windows | grep -c "^$main\$" || true) main" \
    "window(s) shown, $(others) other window(s)"
  local before key
  for key in Escape Return; do
    xdotool key F1
    sleep 2
    shot "g1-help-box-before-$key"
    before=$(others)
    xdotool key "$key"
    sleep 1
    shot "g1-after-help-$key"
    say "box-keys: F1 gave $before other window(s); after $key $(others)"
  done
  click "$main" 203 94 2 # the DS1/E1 interface: its rate step
  local step
  step=$(top)
  shot g2-rate-step
  xdotool key Return
  sleep 2
  shot g3-after-return
  if [ -n "$step" ] && [ "$(top)" = "$step" ]; then say "box-keys: Return on the rate step left it open"; else say "box-keys: Return on the rate step closed it or opened another step"; fi
  xdotool key Escape
  sleep 2
  shot g4-after-escape
  if [ -n "$step" ] && [ "$(top)" = "$step" ]; then say "box-keys: Escape on the rate step left it open"; else say "box-keys: Escape on the rate step closed it"; fi
  [ -n "$step" ] && click "$step" 362 176 2 # Finish: the DS1 test
  shot g5-after-finish
  say "box-keys: after the rate step's Finish, $(others) other window(s)"
  page_tab "$demo_tools" 2
  sub_tab 2 2             # Comm.
  click "$main" 209 523 2 # Lock
  local dialog
  dialog=$(top)
  [ -n "$dialog" ] && click "$dialog" 100 298 2 # Ok
  click "$main" 209 523 2                       # Unlock
  dialog=$(top)
  before=$(others)
  shot g6-unlock-dialog
  xdotool key Return
  sleep 1
  xdotool key Escape
  sleep 1
  shot g7-unlock-after-return-and-escape
  say "box-keys: Unlock gave $before other window(s); after Return and Escape $(others)"
  [ -n "$dialog" ] && click "$dialog" "${SUI_CANCEL_X:-235}" "${SUI_CANCEL_Y:-228}" 2 # Cancel
  shot g8-after-unlock-cancel
  say "box-keys: after the Unlock dialog's Cancel, $(others) other window(s)"
  page_tab 3 2
  click "$main" 725 65 2 # Panel Config.
  before=$(others)
  shot g9-panel-config
  xdotool key Return
  sleep 1
  xdotool key Escape
  sleep 1
  shot g10-panel-config-after-return-and-escape
  say "box-keys: Panel Config. gave $before other window(s); after Return and Escape $(others)"
  stop_sui
}

# The colour of a pixel of the screen picture NAME, at screen place X Y.
pixel() { convert "$out/$1.png" -format "%[hex:u.p{$2,$3}]" info:; }
# The darkest grey (0 black to 1 white) of a screen picture's W x H area at X Y.
darkest() { convert "$out/$1.png" -crop "$4x$5+$2+$3" -colorspace gray -format "%[fx:minima]" info:; }
# What the status line's row of a test (1 or 2) holds past "unused": "a test" or "unused".
status_of() {
  local y=$((780 + 14 * ($2 - 1)))
  if awk -v grey="$(darkest "$1" 460 "$y" 240 12)" 'BEGIN { exit !(grey < 0.5) }'; then
    echo "a test"
  else
    echo "unused"
  fi
}
# Shutdown and its question's Yes; the data folder stays for the next run.
shutdown() {
  click "$main" 738 578 2
  local box
  box=$(top)
  [ -n "$box" ] && click "$box" 124 125 1
  for _ in $(seq 40); do
    kill -0 "$sui" 2>/dev/null || break
    sleep 0.25
  done
  if kill -0 "$sui" 2>/dev/null; then
    say "$1: the program still runs 10 s after Shutdown and Yes"
    kill "$sui" 2>/dev/null || true
  fi
  wait "$sui" 2>/dev/null || true
  sui=
}
clear_test() { click "$main" 726 $((256 + 224 * ($1 - 1))) "${2:-3}"; }
oc3_test() {
  click "$main" 203 352 2  # the optical interface: its rate step
  click "$(top)" 260 176 2 # Next: the OC-3 interface step
  click "$(top)" 332 212 2 # Next: the STS-3 multiplex step
  click "$(top)" 294 261 3 # Finish
}

walk_clear_runs() {
  start_sim clear-runs
  start_sui clear-runs-a -IP 127.0.0.1 -UDPPORT "$port"
  wait_main
  oc3_test # Test 1
  ds1_test # Test 2
  shot i0-run-a-two-tests
  clear_test 1
  shot i1-run-a-test-1-cleared
  say "clear-runs: run A, after Clear of Test 1: Test 1 $(status_of i1-run-a-test-1-cleared 1)," \
    "Test 2 $(status_of i1-run-a-test-1-cleared 2)"
  shutdown clear-runs
  start_sui clear-runs-b -IP 127.0.0.1 -UDPPORT "$port"
  wait_main
  shot i2-run-b-start
  say "clear-runs: run B starts with Test 1 $(status_of i2-run-b-start 1), Test 2 $(status_of i2-run-b-start 2)"
  clear_test 2
  shot i3-run-b-test-2-cleared
  say "clear-runs: run B, after Clear of Test 2: Test 2 $(status_of i3-run-b-test-2-cleared 2)"
  shutdown clear-runs
  start_sui clear-runs-c -IP 127.0.0.1 -UDPPORT "$port"
  wait_main
  shot i4-run-c-start
  local one two
  one=$(status_of i4-run-c-start 1)
  two=$(status_of i4-run-c-start 2)
  if [ "$one" = unused ] && [ "$two" = unused ]; then
    say "clear-runs: pass: run C starts with both tests unused"
  else
    say "clear-runs: FAIL: run C starts with Test 1 $one, Test 2 $two"
  fi
  stop_sui
  stop_sim
}

walk_m13_slot() {
  start_sim m13-slot
  start_sui m13-slot -IP 127.0.0.1 -UDPPORT "$port"
  wait_main
  click "$main" 203 180 2  # the DS3/E3 interface: its rate step (DS3)
  click "$(top)" 261 176 2 # Next: the DS3 interface step
  click "$(top)" 264 205 2 # Next: the analyzer/multiplex step
  click "$(top)" 280 57 1  # its list: M13 (DS1 in DS3) is the third entry
  xdotool key Down Down Return
  sleep 1
  click "$(top)" 261 176 2 # Next: the M13 multiplex step
  local step
  step=$(top)
  click "$step" 190 108 1 # DS2 #: 3
  xdotool key Down Down Return
  sleep 1
  click "$step" 190 138 1 # DS1 #: 2
  xdotool key Down Return
  sleep 1
  shot j0-m13-step-ds2-3-ds1-2
  click "$step" 302 482 4 # Finish
  shot j1-m13-after-finish
  say "m13-slot: after Finish Test 1 is $(status_of j1-m13-after-finish 1); the step (j0), the" \
    "diagram's label under M13 and the status line (j1) are to read Timeslot #10 and DS1 #10"
  page_tab 3 3
  shot j2-m13-telecom
  stop_sui
  stop_sim
}

# The SONET analyzer's LOS, B1 (BIP) and B3 (BIP) H lamps of a picture: "lit" or "dark" each.
history_lamps() {
  local name at lamps=
  for at in "LOS 325 584" "B1 643 584" "B3 643 681"; do
    # shellcheck disable=SC2086
    set -- "$1" $at
    name=$2
    if [ "$(pixel "$1" "$3" "$4")" = FFFF00 ]; then lamps="$lamps $name H lit"; else lamps="$lamps $name H dark"; fi
  done
  echo "${lamps# }"
}
# LOS on for 3 s, then two errors of the Manual Error's kind (the page offers Path B3 first on an
# OC-3 test).
los_and_errors() {
  click "$main" 46 120 0 # LOS On
  sleep 3
  click "$main" 46 120 1  # Off
  click "$main" 666 131 1 # Send Error
  click "$main" 666 131 3 # and again
}

walk_sonet_history() {
  start_sim sonet-history
  start_sui sonet-history -IP 127.0.0.1 -UDPPORT "$port"
  wait_main
  oc3_test
  start_test1
  page_tab 3 3 # Telecom: SONET TX/RX
  shot k0-sonet-start
  los_and_errors
  shot k1-los-3s-and-two-errors
  say "sonet-history: after LOS 3 s and two errors: $(history_lamps k1-los-3s-and-two-errors)"
  click "$main" 698 436 3 # Hist R
  shot k2-after-hist-r
  local lamps
  lamps=$(history_lamps k2-after-hist-r)
  if [ "$lamps" = "LOS H dark B1 H dark B3 H dark" ]; then
    say "sonet-history: pass: Hist R put out the history lamps"
  else
    say "sonet-history: FAIL: after Hist R: $lamps"
  fi
  los_and_errors
  shot k3-again
  page_tab 1 2
  start_test1 # Stop
  clear_test 1
  shot k4-stopped-and-cleared
  oc3_test
  start_test1
  page_tab 3 3
  shot k5-new-test-telecom
  lamps=$(history_lamps k5-new-test-telecom)
  if [ "$lamps" = "LOS H dark B1 H dark B3 H dark" ]; then
    say "sonet-history: pass: the new test starts with its history lamps dark (k5)"
  else
    say "sonet-history: the new test starts with: $lamps (k5; its counts are 0)"
  fi
  stop_sui
  stop_sim
}

# The lit VT1.5 boxes of the Smart Mode map in a picture: those not of the page's background.
vt_boxes() {
  local g m n=0 missing=
  for m in 1 2 3 4; do
    for g in 1 2 3 4 5 6 7; do
      if [ "$(pixel "$1" $((302 + 53 * (g - 1))) $((580 + 47 * (m - 1))))" != BEC9DA ]; then
        n=$((n + 1))
      else
        missing="$missing $g,$m"
      fi
    done
  done
  echo "$n${missing:+ (empty:$missing)}"
}

walk_smart_live() {
  local runs=${SUI_SMART_RUNS:-3} run i counts
  for run in $(seq "$runs"); do
    # Each run on a new unit: no test left by the run before.
    start_sim "smart-live-$run"
    start_sui "smart-live-$run" -IP 127.0.0.1 -UDPPORT "$port"
    wait_main
    page_tab 2 2
    shot "l$run-0-smart-mode"
    click "$main" 350 64 0 # Scan On/Off
    counts=
    for i in $(seq -w 1 10); do
      sleep 0.5
      shot "l$run-1-scan-$i"
      counts="$counts $(vt_boxes "l$run-1-scan-$i" | cut -d' ' -f1)"
    done
    say "smart-live: run $run, VT boxes lit every half second after Scan:$counts"
    say "smart-live: run $run, the map at the end: $(vt_boxes "l$run-1-scan-10")"
    click "$main" 182 427 2 # VT1.5 group 3, member 2
    shot "l$run-2-vt-3-2-picked"
    click "$main" 599 64 5 # Test Start
    shot "l$run-3-after-test-start"
    if [ "$(status_of "l$run-3-after-test-start" 1)" = "a test" ]; then
      say "smart-live: pass: run $run, Test Start built Test 1 (l$run-3)"
    else
      say "smart-live: FAIL: run $run, Test 1 is unused after Test Start (l$run-3)"
    fi
    stop_sui
    stop_sim
  done
}

walk_live_pm() {
  start_sim live-pm
  start_sui live-pm -IP 127.0.0.1 -UDPPORT "$port"
  wait_main
  ds1_test
  start_test1
  page_tab 3 3            # Telecom: DS1 TX/RX
  click "$main" 659 227 0 # Alarm Generation AIS: On
  sleep 3
  click "$main" 659 227 2 # Off, three seconds later
  click "$main" 618 139 2 # Send Error (one bit error)
  shot m0-ais-3s-and-an-error
  sub_tab 5 4 # PM/Freq.: the PM page above
  shot m1-pm-page
  sleep 10
  shot m2-pm-page-10s-later
  say "live-pm: the PM page after AIS 3 s and one error (m1) and 10 s later (m2)"
  stop_sui
  stop_sim
}

# The program's trace stamps its lines with the machine's up time: each line of the trace (its
# rotated files first) as "MS TEXT", MS in ms since the epoch.
up_epoch=$(($(now_ms) - $(awk '{ printf "%d", $1 * 1000 }' /proc/uptime)))
stamped_trace() {
  cat "$home"/log/sui-trace.log.{3,2,1} "$home/log/sui-trace.log" 2>/dev/null |
    awk -v base="$up_epoch" 'match($0, /^\[[0-9]+ d [0-9]+:[0-9]+:[0-9]+:[0-9]+\]/) {
      split(substr($0, 2, RLENGTH - 2), f, /[ d:]+/)
      printf "%.0f %s\n", base + (((f[1] * 24 + f[2]) * 60 + f[3]) * 60 + f[4]) * 1000 + f[5],
        substr($0, RLENGTH + 3)
    }' || true
}
# The time of the first trace line at or after `1` (ms) that matches the expression `2`.
first_trace() { stamped_trace | awk -v from="$1" -v re="$2" '!t && $1 >= from && $0 ~ re { t = $1 } END { print t }'; }
# The first test case's write (a long one: a read is short) that left at or after `1` (ms): "SENT
# ACKED" in ms, ACKED empty while the unit has not acknowledged it.
testcase_write() {
  stamped_trace | awk -v from="$1" '
    !id && $1 >= from && /Sending opcode 13 \(TestcaseOpcode\).*\(1[0-9][0-9] bytes\)/ {
      sent = $1; id = $0; sub(/.* id #/, "", id); sub(/ .*/, "", id)
    }
    id && !acked && /Received Acknowlege opcode 13 \(TestcaseOpcode\)/ && index($0, "id #" id " ") { acked = $1 }
    END { print sent, acked }'
}
# Seconds with one decimal from ms ("-" for none); `since` from the time `2` to the time `1`.
secs() { if [ -n "$1" ]; then awk -v ms="$1" 'BEGIN { printf "%.1f", ms / 1000 }'; else echo -; fi; }
since() { if [ -n "$1" ]; then secs $(($1 - $2)); else echo never; fi; }
# The screen place of the main window's corner: ox, oy.
origin() {
  local position
  position=$(xdotool getwindowgeometry "$main" | grep -o 'Position: [0-9]*,[0-9]*' | cut -c11-)
  ox=${position%,*} oy=${position#*,}
}
# A part of screen picture `1` at the main window's place X Y, W x H wide, saved as picture `6`.
crop() { convert "$out/$1.png" -crop "$4x$5+$((ox + $2))+$((oy + $3))" +repage "$out/$6.png"; }
# How many pixels of two pictures of one size differ.
differ() {
  compare -metric AE -fuzz 10% "$out/$1.png" "$out/$2.png" null: 2>&1 | awk '{ printf "%d", $1 }' || true
}
# How many of the six page-tab labels of screen picture `1` show (dark text in their places).
labels_drawn() {
  local n=0 left grey
  for left in 43 165 288 414 537 662; do
    grey=$(convert "$out/$1.png" -crop "90x14+$((ox + left))+$((oy + 9))" -colorspace gray \
      -format "%[fx:minima]" info:)
    awk -v g="$grey" 'BEGIN { exit !(g < 0.35) }' && n=$((n + 1))
  done
  echo "$n"
}
# A small red window laid over the main window's Shutdown corner (a program of the walk's own).
cover_on() {
  [ -f "$out/cover.png" ] || convert -size 120x30 xc:red "$out/cover.png"
  display -geometry "+$((ox + 672))+$((oy + 566))" "$out/cover.png" &
  cover=$!
}
cover_off() {
  [ -n "${cover:-}" ] && { kill "$cover" 2>/dev/null || true; wait "$cover" 2>/dev/null || true; }
  cover=
}

walk_silent_stop() {
  local run
  for run in $(seq "${SUI_STOP_RUNS:-3}"); do
    silent_stop_run "$run"
  done
}
silent_stop_run() {
  local r=s$1 run=$1
  start_sim "silent-stop-$run"
  SUI_TRACE=1 start_sui "silent-stop-$run" -IP 127.0.0.1 -UDPPORT "$port"
  wait_main
  origin
  ds1_test
  start_test1
  # The pages clicked later are not seen before the stop (SUI_STOP_SEEN=1: they are): what they
  # look like in front is taken once the unit answers again.
  local n
  if [ "${SUI_STOP_SEEN:-}" = 1 ]; then
    for n in 3 5 1; do page_tab "$n" 3; done
  fi
  sleep 2
  shot "$r-ref-page-1"
  crop "$r-ref-page-1" 672 566 120 30 "$r-ref-corner"
  local t0 at i clicks=0 box_at= box= samples=$out/$r-samples.txt probe=0 covered=
  : >"$samples"
  t0=$(now_ms)
  kill -STOP "$simpid"
  for i in $(seq -w 1 150); do
    sleep 0.5
    at=$(($(now_ms) - t0))
    if [ "$clicks" = 0 ] && [ "$at" -ge 1000 ]; then
      xdotool mousemove --window "$main" 333 15 click 1 # Telecom
      clicks=1
      echo "$at click Telecom" >>"$samples"
    elif [ "$clicks" = 1 ] && [ "$at" -ge 6000 ]; then
      xdotool mousemove --window "$main" 580 15 click 1 # Logger
      clicks=2
      echo "$at click Logger" >>"$samples"
    fi
    # Every third second the corner is covered for a moment: the next pictures show whether the
    # window paints it again.
    covered=
    if [ "$probe" = 0 ] && [ $((10#$i % 6)) = 0 ]; then
      cover_on
      probe=1
    elif [ "$probe" = 1 ]; then
      cover_off
      probe=2
    elif [ "$probe" = 2 ]; then
      covered=yes
      probe=0
    fi
    shot "$r-$i" >/dev/null
    box=$(top)
    echo "$at $i ${covered:+uncovered} ${box:+box=$(geometry "$box" || true)}" >>"$samples"
    if [ -n "$box" ] && [ -z "$box_at" ]; then
      box_at=$at
      say "silent-stop: run $run, a window over the page $(secs "$at") s after the stop" \
        "($(geometry "$box" || true), picture $r-$i)"
    fi
    # Three seconds of the box, or a minute and a quarter without it.
    if [ -n "$box_at" ] && [ $((at - box_at)) -ge 3000 ] && [ "$probe" = 0 ]; then break; fi
  done
  cover_off
  local lost
  lost=$(first_trace "$t0" 'Connection watchdog: (link down|the session does not answer)')
  if [ -n "$lost" ]; then
    say "silent-stop: run $run, the trace found the link lost $(secs $((lost - t0))) s after the" \
      "stop: $(stamped_trace | awk -v t="$lost" '$1 == t { $1 = ""; print; exit }')"
  else
    say "silent-stop: run $run, FAIL: the trace says nothing of a lost link"
  fi
  if [ -n "$box_at" ] && [ "$box_at" -le 16000 ]; then
    say "silent-stop: run $run, pass: \"Connection lost\" on screen within 16 s ($(secs "$box_at") s)"
  else
    say "silent-stop: run $run, FAIL: no \"Connection lost\" on screen within 16 s" \
      "(after $(secs "$box_at") s; watched $(secs "$at") s)"
  fi
  # The unit goes on: the window must be its own again.
  kill -CONT "$simpid"
  say "silent-stop: run $run, the window alone again $(secs "$(wait_alone 60)") s after the" \
    "unit went on"
  sleep 2
  shot "$r-back"
  cp "$home/log/sui-trace.log" "$out/trace-$r.log" 2>/dev/null || true
  for n in 3 5 1; do
    page_tab "$n" 3
    shot "$r-ref-page-$n"
    crop "$r-ref-page-$n" 0 0 800 30 "$r-ref-tabs-$n"
    crop "$r-ref-page-$n" 0 30 800 530 "$r-ref-body-$n"
  done
  say "silent-stop: run $run, back: $r-back; then each page clicked: $r-ref-page-3 (labels" \
    "$(labels_drawn "$r-ref-page-3")/6), $r-ref-page-5, $r-ref-page-1"
  # What the pictures show: changes, labels, the page in front, the covered corner painted again.
  local previous= sum changes=0 count=0 line p front best d k unpainted=0 probes=0 blank=0 summary=
  local clicked_3= clicked_5= front_3= front_5=
  while read -r at p rest; do
    if [ "$p" = click ]; then
      if [ "$rest" = Telecom ]; then clicked_3=$at; else clicked_5=$at; fi
      continue
    fi
    count=$((count + 1))
    sum=$(md5sum "$out/$r-$p.png" | cut -c1-32)
    if [ -n "$previous" ] && [ "$sum" != "$previous" ]; then changes=$((changes + 1)); fi
    previous=$sum
    crop "$r-$p" 0 0 800 30 "$r-tabs"
    front= best=
    for k in 3 5 1; do
      d=$(differ "$r-tabs" "$r-ref-tabs-$k")
      if [ -z "$best" ] || [ "$d" -lt "$best" ]; then best=$d front=$k; fi
    done
    if [ -n "$clicked_3" ] && [ -z "$front_3" ] && [ "$front" = 3 ]; then front_3=$((at - clicked_3)); fi
    if [ -n "$clicked_5" ] && [ -z "$front_5" ] && [ "$front" = 5 ]; then front_5=$((at - clicked_5)); fi
    crop "$r-$p" 0 30 800 530 "$r-body"
    d=$(differ "$r-body" "$r-ref-body-$front")
    line="$at ms: labels $(labels_drawn "$r-$p")/6, page $front in front, its body differs in $d px"
    if [[ $rest == *uncovered* ]]; then
      probes=$((probes + 1))
      crop "$r-$p" 672 566 120 30 "$r-corner"
      if [ "$(differ "$r-corner" "$r-ref-corner")" -gt 200 ]; then
        unpainted=$((unpainted + 1))
        line="$line; the covered corner NOT painted again"
      fi
    fi
    if [[ $rest == *box=* ]]; then line="$line; ${rest##* }"; fi
    echo "$line" >>"$out/$r-pictures.txt"
    # A picture of the clicked page's body that matches neither it nor anything drawn.
    if [ "$d" -gt 50000 ]; then blank=$((blank + 1)); fi
  done <"$samples"
  say "silent-stop: run $run, $changes changed pictures of $count; the corner painted again" \
    "after $((probes - unpainted)) of $probes covers; per picture in $r-pictures.txt"
  summary=$(awk '/labels/ { split($4, l, "/"); if (l[1] < 6) b++ } END { print b + 0 }' "$out/$r-pictures.txt")
  say "silent-stop: run $run, pictures with page-tab labels missing: $summary;" \
    "with the body unlike the page in front: $blank; Telecom in front $(secs "$front_3") s" \
    "after its click, Logger $(secs "$front_5") s after its click"
  awk '{ print "  " $0 }' "$out/$r-pictures.txt" | sed -n '1~4p' | head -25 >>"$out/walk.log"
  cp "$home/log/sui-trace.log" "$out/trace-silent-stop-$run.log" 2>/dev/null || true
  stop_sui
  stop_sim
}

walk_lossy_timer() {
  local loss
  for loss in ${SUI_LOSSY_LOSSES:-0.03 0.01}; do
    lossy_timer_run "$loss"
  done
}
# Waits at most `1` half seconds for the step or box over the main window; its id, or empty.
wait_top() {
  local w=
  for _ in $(seq "$1"); do
    w=$(top)
    [ -n "$w" ] && break
    sleep 0.5
  done
  echo "$w"
}
lossy_timer_run() {
  local loss=$1 r=t${1#0.} n t t0 step shown closed sent acked late=0 tries=0
  sim_faults=(--seed "${SUI_SIM_SEED:-3}" --to-host "loss=$loss" --from-host "loss=$loss")
  start_sim "lossy-timer-$loss"
  sim_faults=()
  t0=$(now_ms)
  SUI_TRACE=1 start_sui "lossy-timer-$loss" -IP 127.0.0.1 -UDPPORT "$port"
  wait_main 2400
  say "lossy-timer: loss $loss, the main window showed $(secs $(($(now_ms) - t0))) s after the start"
  origin
  # DS1/E1 and Finish, the test cleared before the next one.
  for n in $(seq "${SUI_FINISHES:-3}"); do
    t=$(now_ms)
    click "$main" 203 94 0 # the DS1/E1 interface: its rate step
    step=$(wait_top 240)
    if [ -z "$step" ]; then
      say "lossy-timer: loss $loss, FAIL: the rate step did not show in 120 s (Finish $n)"
      break
    fi
    shown=$(($(now_ms) - t))
    sleep 1
    t=$(now_ms)
    click "$step" 362 176 0 # Finish
    closed=
    for _ in $(seq 480); do
      if [ -z "$(top)" ]; then
        closed=$(($(now_ms) - t))
        break
      fi
      sleep 0.5
    done
    shot "$r-finish-$n"
    # The test is shown once the unit took it: its row of the status line.
    local built=
    for _ in $(seq 480); do
      shot "$r-building" >/dev/null
      if [ "$(status_of "$r-building" 1)" = "a test" ]; then
        built=$(($(now_ms) - t))
        break
      fi
      sleep 0.5
    done
    read -r sent acked < <(testcase_write "$t")
    tries=$((tries + 1))
    if [ -z "$sent" ] || [ $((sent - t)) -gt 12000 ]; then late=$((late + 1)); fi
    say "lossy-timer: loss $loss, Finish $n: the step showed $(secs "$shown") s after the" \
      "interface click; after Finish the test case's write left in $(since "$sent" "$t") s," \
      "acknowledged in $(since "$acked" "$t") s, the step closed in $(secs "$closed") s," \
      "the test in the status line in $(secs "$built") s ($r-finish-$n)"
    if [ "$n" -lt "${SUI_FINISHES:-3}" ]; then
      t=$(now_ms)
      clear_test 1 0
      for _ in $(seq 240); do
        shot "$r-clearing" >/dev/null
        [ "$(status_of "$r-clearing" 1)" = unused ] && break
        sleep 0.5
      done
      say "lossy-timer: loss $loss, Clear: Test 1 unused after $(secs $(($(now_ms) - t))) s"
    fi
  done
  if [ "$late" = 0 ]; then
    say "lossy-timer: loss $loss, pass: every write of $tries Finishes left within 12 s"
  else
    say "lossy-timer: loss $loss, FAIL: $late of $tries Finishes' writes left after more than 12 s"
  fi
  # Start: the unit's test runs from the write's acknowledgement (or from its sending at the
  # earliest).
  shot "$r-before-start"
  crop "$r-before-start" 675 152 110 14 "$r-started-field-0"
  t=$(now_ms)
  click "$main" 726 214 0 # Start/Stop
  sent= acked=
  for _ in $(seq 360); do
    read -r sent acked < <(testcase_write "$t")
    [ -n "$acked" ] && break
    sleep 0.5
  done
  say "lossy-timer: loss $loss, Start: the write left $(since "$sent" "$t") s after the click," \
    "acknowledged $(since "$acked" "$t") s"
  local from=${sent:-$t} to=${acked:-$(now_ms)} k at picture field_at= error_at= lamp_at=
  local samples=$out/$r-timer.txt crops=()
  : >"$samples"
  for k in $(seq -w 0 "$((${SUI_TIMER_SECONDS:-180} / 5))"); do
    at=$(now_ms)
    picture="$r-timer-$k"
    shot "$picture" >/dev/null
    crop "$picture" 0 566 260 30 "$picture-status"
    crops+=("$out/$picture-status.png")
    if [ -z "$field_at" ]; then
      crop "$picture" 675 152 110 14 "$r-started-field"
      if [ "$(differ "$r-started-field" "$r-started-field-0")" -gt 20 ]; then
        field_at=$((at - t))
        say "lossy-timer: loss $loss, \"Test Started at\" filled $(secs "$field_at") s after" \
          "Start ($picture)"
      fi
    fi
    if [ -n "$error_at" ] && [ -z "$lamp_at" ] &&
      [ "$(pixel "$picture" $((ox + 536)) $((oy + 359)))" = FFFF00 ]; then
      lamp_at=$((at - error_at))
      crop "$picture" 440 350 340 20 "$r-error-row"
      say "lossy-timer: loss $loss, the Bit Error H lamp lit $(secs "$lamp_at") s after Send" \
        "Error ($picture, the row: $r-error-row)"
    fi
    echo "$k: unit's test time $(secs $((at - to)))-$(secs $((at - from))) s" >>"$samples"
    case $((10#$k)) in
      9) page_tab 3 0 ;; # Telecom: the error's counter
      10)
        click "$main" 618 139 0 # Send Error (one bit error)
        error_at=$(now_ms)
        ;;
      30) page_tab 5 0 ;; # Logger: Test Start listed
    esac
    sleep $((5 - ($(now_ms) - at) / 1000 > 0 ? 5 - ($(now_ms) - at) / 1000 : 0))
  done
  convert "${crops[@]}" -append "$out/lossy-timer-$loss-timer.png"
  say "lossy-timer: loss $loss, the status line every 5 s: lossy-timer-$loss-timer.png, the" \
    "unit's times in $r-timer.txt"
  if [ -n "$error_at" ] && [ -z "$lamp_at" ]; then
    say "lossy-timer: loss $loss, the sent error's H lamp never lit"
  fi
  shot "$r-logger-running"
  page_tab 1 2
  t=$(now_ms)
  click "$main" 726 214 0 # Start/Stop: Stop
  for _ in $(seq 360); do
    read -r sent acked < <(testcase_write "$t")
    [ -n "$acked" ] && break
    sleep 0.5
  done
  say "lossy-timer: loss $loss, Stop: the write left $(since "$sent" "$t") s after the click," \
    "acknowledged $(since "$acked" "$t") s; the unit's test ran $(since "$sent" "$to")-$(since \
      "$acked" "$from") s"
  sleep 15
  shot "$r-stopped"
  page_tab 5 15
  shot "$r-logger-stopped"
  say "lossy-timer: loss $loss, pictures: Test Setup after Stop $r-stopped, the logger page" \
    "while running $r-logger-running and after Stop $r-logger-stopped"
  cp "$home/log/sui-trace.log" "$out/trace-lossy-timer-$loss.log" 2>/dev/null || true
  stop_sui
  stop_sim
}

walk_lossy_held() {
  local loss
  for loss in ${SUI_HELD_LOSSES:-0.03 0.01}; do
    lossy_held_run "$loss"
  done
}
# Closes the boxes over the main window (a request given up on a lossy link tells it), each said.
dismiss_boxes() {
  local b n=0
  for _ in $(seq 10); do
    b=$(top)
    [ -z "$b" ] && break
    n=$((n + 1))
    shot "$1-box-$n"
    say "lossy-held: a box over the main window ($1-box-$n), closed with Return"
    xdotool key --window "$b" Return 2>/dev/null || true
    sleep 1
  done
}
lossy_held_run() {
  local loss=$1 r=h${1#0.} t k step dialog chooser n gone file before
  sim_faults=(--seed "${SUI_SIM_SEED:-5}" --to-host "loss=$loss" --from-host "loss=$loss")
  start_sim "lossy-held-$loss"
  sim_faults=()
  SUI_TRACE=1 start_sui "lossy-held-$loss" -IP 127.0.0.1 -UDPPORT "$port"
  wait_main 2400
  origin
  sleep 3
  dismiss_boxes "$r-opened"
  click "$main" 203 94 0 # the DS1/E1 interface: its rate step
  step=$(wait_top 240)
  [ -n "$step" ] && click "$step" 362 176 0 # Finish
  for _ in $(seq 240); do [ -z "$(top)" ] && break; sleep 0.5; done
  sleep 3
  dismiss_boxes "$r-built"
  start_test1
  sleep 5
  dismiss_boxes "$r-started"
  shot "$r-started"
  # Telecom, never opened before, and at once a click where Send Error stands on the DS1 page.
  t=$(now_ms)
  page_tab 3 0
  sleep 0.5
  click "$main" 618 139 0
  say "lossy-held: loss $loss, Telecom clicked, then $(secs $(($(now_ms) - t))) s after it a click" \
    "where Send Error stands"
  for k in $(seq -w 0 50); do
    shot "$r-telecom-$k" >/dev/null
    sleep 0.5
  done
  say "lossy-held: loss $loss, the Telecom page each half second from the tab click:" \
    "$r-telecom-00 .. $r-telecom-50"
  sleep 5
  shot "$r-telecom-after"
  page_tab 1 2
  click "$main" 726 214 0 # Start/Stop: Stop
  sleep 15
  page_tab 5 5 # Logger
  shot "$r-logger"
  for n in $(seq "${SUI_PRINTS:-3}"); do
    click "$main" 709 257 0 # Print Report of Test 1
    dialog=$(wait_top 120)
    if [ -z "$dialog" ]; then
      say "lossy-held: loss $loss, print $n: the Print Report dialog did not show"
      break
    fi
    sleep 1
    shot "$r-print-$n-dialog"
    xdotool key --window "$dialog" Return 2>/dev/null || true
    sleep 1
    click "$dialog" 108 276 0 # Ok
    chooser=
    for _ in $(seq 240); do
      w=$(top)
      if [ -n "$w" ] && [ "$w" != "$dialog" ]; then chooser=$w; break; fi
      sleep 0.5
    done
    if [ -z "$chooser" ]; then
      shot "$r-print-$n-no-chooser"
      say "lossy-held: loss $loss, print $n: no file chooser came"
      break
    fi
    sleep 1
    shot "$r-print-$n-chooser"
    before=$(ls "$home/data/PrintOut" 2>/dev/null | wc -l)
    t=$(now_ms)
    click "$chooser" 181 489 0 # the chooser's Ok
    gone=
    for _ in $(seq 240); do
      if ! windows | grep -q "^$chooser\$"; then gone=$(($(now_ms) - t)); break; fi
      sleep 0.25
    done
    file=$(ls -t "$home/data/PrintOut" 2>/dev/null | head -1)
    shot "$r-print-$n-after"
    if [ -z "$gone" ]; then
      say "lossy-held: loss $loss, print $n: FAIL: the chooser stayed 60 s after its Ok" \
        "($r-print-$n-after); Ok clicked again"
      click "$chooser" 181 489 10
    else
      say "lossy-held: loss $loss, print $n: the chooser went $(secs "$gone") s after its Ok;" \
        "files before $before, newest: ${file:-none} ($(stat -c %s "$home/data/PrintOut/$file" 2>/dev/null || echo -) bytes)"
    fi
    sleep 20
  done
  t=$(now_ms)
  click "$main" 739 578 0 # Shutdown
  gone=
  for _ in $(seq 240); do
    if [ -n "$(top)" ]; then gone=$(($(now_ms) - t)); break; fi
    sleep 0.25
  done
  shot "$r-shutdown"
  say "lossy-held: loss $loss, Shutdown: its question $(if [ -n "$gone" ]; then echo "showed $(secs "$gone") s after the click"; else echo "did not show in 60 s"; fi)"
  [ -n "$(top)" ] && xdotool key --window "$(top)" Escape 2>/dev/null || true
  cp "$home/log/sui-trace.log" "$out/trace-lossy-held-$loss.log" 2>/dev/null || true
  stop_sui
  stop_sim
}

walk_slow_open() {
  local kind
  for kind in ${SUI_OPEN_KINDS:-loss late both}; do
    case $kind in
      loss) sim_faults=(--seed "${SUI_SIM_SEED:-3}" --to-host loss=0.03 --from-host loss=0.03) ;;
      late) sim_faults=(--to-host delay=1,delay-ms=2500) ;;
      both) sim_faults=(--seed "${SUI_SIM_SEED:-3}" --to-host loss=0.03,delay=0.97,delay-ms=2500
        --from-host loss=0.03) ;;
    esac
    start_sim "slow-open-$kind"
    sim_faults=()
    local t0 at ws w sizes previous=- first= since=0 gap longest=0 longest_at= shown=
    local log=$out/slow-open-$kind.txt
    : >"$log"
    t0=$(now_ms)
    SUI_TRACE=1 start_sui "slow-open-$kind" -IP 127.0.0.1 -UDPPORT "$port"
    # `since`: when the screen last became empty of the program's windows (empty when one shows).
    for _ in $(seq "$((${SUI_OPEN_SECONDS:-600} * 2))"); do
      at=$(($(now_ms) - t0))
      ws=$(windows)
      sizes=
      for w in $ws; do sizes="$sizes $(geometry "$w" || true)"; done
      sizes=${sizes# }
      if [ "$sizes" != "$previous" ]; then
        echo "$(secs "$at") s: ${sizes:-no window}" >>"$log"
        if [ -n "$sizes" ]; then shot "o-$kind-$at" >/dev/null; fi
      fi
      previous=$sizes
      if [ -z "$sizes" ]; then
        if [ -z "$since" ]; then since=$at; fi
      elif [ -n "$since" ]; then
        if [ -z "$first" ]; then first=$at; fi
        gap=$((at - since))
        if [ "$gap" -gt "$longest" ]; then
          longest=$gap
          longest_at=$since
        fi
        since=
      fi
      if [[ " $sizes " == *" 799x"* ]]; then
        shown=$at
        break
      fi
      kill -0 "$sui" 2>/dev/null || break
      sleep 0.5
    done
    if [ -n "$since" ] && [ $((at - since)) -gt "$longest" ]; then
      longest=$((at - since))
      longest_at=$since
    fi
    say "slow-open: $kind, first window $(secs "$first") s after the start, the main window" \
      "$(secs "$shown") s; the longest time with no window $(secs "$longest") s (from" \
      "$(secs "$longest_at") s); the windows seen in slow-open-$kind.txt"
    cp "$home/log/sui-trace.log" "$out/trace-slow-open-$kind.log" 2>/dev/null || true
    stop_sui
    stop_sim
  done
}

walk_script_breaks() {
  home=$(mktemp -d)
  mkdir -p "$home/data/Scripts"
  printf 'advancedfeature.variabledefine=n\r\nadvancedfeature.[n].setvalue=3\r\nadvancedfeature.while.begin.[n].greaterthan=0\r\nconnection1.telecom.clear=on\r\nadvancedfeature.[n].decrement=1\r\nadvancedfeature.while.end=[n]\r\n' \
    >"$home/data/Scripts/loop.scp"
  start_sui script-breaks
  wait_main
  page_tab "$demo_tools" 2 # Tools: its first tab is Script
  click "$main" 568 293 2  # Load
  local chooser
  chooser=$(top)
  click "$chooser" 47 104 1  # loop.scp
  click "$chooser" 181 489 2 # Ok
  shot s0-loop-loaded
  click "$main" ${SUI_BREAK_ROW_X:-150} ${SUI_BREAK_ROW_Y:-200} 1 # the clear line
  click "$main" 569 415 1 # Break Point Add
  shot s1-break-point-added
  click "$main" 611 354 1 # Play Tips released
  click "$main" 736 97 6  # Play
  shot s2-after-play-without-tips
  click "$main" 611 354 1 # Play Tips pressed
  click "$main" 736 97 4  # Play
  shot s3-play-with-tips
  stop_sui
}

walk_report_file() {
  sim_faults=(--to-host loss=0.01 --from-host loss=0.01 --seed 5)
  start_sim report-file
  sim_faults=()
  start_sui report-file -IP 127.0.0.1 -UDPPORT "$port"
  wait_main
  ds1_test
  start_test1
  page_tab 5 3            # Logger
  click "$main" 709 257 3 # Print Report of Test 1
  shot r0-print-report-dialog
  click "$main" 715 499 1 # the letter keyboard's Enter, which uncovers Ok
  click "$main" 354 426 3 # Ok: the file chooser
  shot r1-report-file-chooser
  xdotool mousemove --window "$main" 335 526 click 1 # Ok
  local from seen=
  from=$(now_ms)
  for n in $(seq 600); do
    local listing
    listing=$(find "$home/data/PrintOut" -name '*.prn' -printf '%f %s\n' 2>/dev/null | sort | tr '\n' ' ')
    if [ "$listing" != "$seen" ]; then
      say "report-file: $(( $(now_ms) - from )) ms after Ok: ${listing:-no report file}"
      seen=$listing
    fi
    [ "$n" = 3 ] && shot r2-while-gathering
    [ -n "$listing" ] && [ "${listing##* 0 }" = "$listing" ] && break
    sleep 0.1
  done
  shot r3-after-print
  stop_sui
  stop_sim
}

# The DS3/E3 interface made a DS3-M13-DS1 test with the wizard's first choices (DS2 #1, DS1 #1).
m13_test() {
  click "$main" 203 180 2  # the DS3/E3 interface: its rate step (DS3)
  click "$(top)" 261 176 2 # Next: the DS3 interface step
  click "$(top)" 264 205 2 # Next: the analyzer/multiplex step
  click "$(top)" 280 57 1  # its list: M13 (DS1 in DS3) is the third entry
  xdotool key Down Down Return
  sleep 1
  click "$(top)" 261 176 2 # Next: the M13 multiplex step
  click "$(top)" 302 482 4 # Finish
}

walk_greyed_ds1() {
  start_sim greyed-ds1
  start_sui greyed-ds1 -IP 127.0.0.1 -UDPPORT "$port"
  wait_main
  m13_test
  shot v0-m13-test
  say "greyed-ds1: after Finish Test 1 is $(status_of v0-m13-test 1)"
  click "$main" 203 94 2 # the greyed DS1/E1 interface
  shot v1-greyed-ds1-clicked
  if [ -z "$(top)" ]; then
    say "greyed-ds1: pass: a click on the greyed DS1/E1 box opens no set-up step (v1)"
  else
    say "greyed-ds1: FAIL: a step opened on the greyed DS1/E1 box (v1)"
  fi
  stop_sui
  stop_sim
}

# A live DS1 test: a bit error sent, the analyzer's Bit Error H lit; the test stopped, cleared and
# a DS1 test built and started again: its Telecom page's lamps (w3) are the new test's own.
walk_pdh_history() {
  start_sim pdh-history
  start_sui pdh-history -IP 127.0.0.1 -UDPPORT "$port"
  wait_main
  ds1_test
  start_test1
  page_tab 3 3 # Telecom: DS1 TX/RX, the generator above the analyzer
  click "$main" 618 139 3 # Send Error (one bit error)
  shot w0-one-error-sent
  page_tab 1 2
  start_test1 # Stop
  clear_test 1
  shot w1-stopped-and-cleared
  ds1_test
  start_test1
  shot w2-new-test
  page_tab 3 3
  shot w3-new-test-telecom
  # The analyzer's Bit Error H lamp: yellow while lit.
  local first again
  first=$(pixel w0-one-error-sent 775 571)
  again=$(pixel w3-new-test-telecom 775 571)
  if [ "$first" = FFFF00 ] && [ "$again" != FFFF00 ]; then
    say "pdh-history: pass: Bit Error H lit after the error (w0), dark on the new test (w3)"
  else
    say "pdh-history: FAIL: Bit Error H after the error $first (w0), on the new test $again (w3)"
  fi
  stop_sui
  stop_sim
}

# A live DS1 test started; Tools > Script: a recorded "amount 6, Error Type, then Send Error"
# played twice: the analyzer's Bit Error count must read 12 (one burst of 6 per play).
walk_script_burst() {
  home=$(mktemp -d)
  mkdir -p "$home/data/Scripts"
  printf '%s\r\n' "connection1.telecom.ds1.generator.errorgeneration.amountcounsecutiveerror=6" \
    "connection1.telecom.ds1.generator.errorgeneration.errortype=biterror" \
    "connection1.telecom.ds1.generator.errorgeneration.senderror=on" >"$home/data/Scripts/burst.scp"
  start_sim script-burst
  start_sui script-burst -IP 127.0.0.1 -UDPPORT "$port"
  wait_main
  ds1_test
  start_test1
  page_tab 6 2            # Tools: its first tab is Script
  click "$main" 568 293 2 # Load
  local chooser
  chooser=$(top)
  click "$chooser" 47 104 1  # burst.scp
  click "$chooser" 181 489 2 # Ok
  click "$main" 611 354 1    # Play Tips off: Play plays at once
  click "$main" 736 97 4     # Play
  shot x0-first-play
  click "$main" 736 97 4     # Play again
  shot x1-second-play
  page_tab 3 3 # Telecom: DS1 TX/RX, the analyzer's Bit Error count
  shot x2-telecom-after-two-plays
  say "script-burst: x2 shows the Bit Error count after two plays (one burst of 6 each: 12)"
  stop_sui
  stop_sim
}

walk_held_input() {
  # Live against the simulator. A greyed START (Test 2, unused) tapped with no wait and during a
  # wait (the simulator held): the unit must get no test-case write for it. The help mode: "?",
  # a pick on the Test Setup page, then the "no help" box's OK by mouse. Keys typed after a tap on
  # the greyed START during a wait must not reach the field that had the focus.
  start_sim held-input
  start_sui held-input -IP 127.0.0.1 -UDPPORT "$port"
  wait_main
  ds1_test
  shot h0-ds1-test
  local before after
  before=$(grep -c "TEST_CASE\|Testcase\|test case" "$out/sim-held-input.log" || true)
  click "$main" "${SUI_START2_X:-726}" "${SUI_START2_Y:-440}" 2 # Test 2's greyed START
  shot h1-greyed-start2-tapped
  kill -STOP "$simpid"
  page_tab 3 0.3 # the Telecom page reads the unit: the window waits
  click "$main" "${SUI_START2_X:-726}" "${SUI_START2_Y:-440}" 0.3
  shot h2-during-wait
  sleep 3
  kill -CONT "$simpid"
  sleep 4
  page_tab 1 2
  shot h3-after-wait
  say "held-input: Test 2's START after a tap with no wait and one held by a wait:" \
    "h1-greyed-start2-tapped.png, h3-after-wait.png"
  # The help mode and its box.
  click "$main" "${SUI_HELP_X:-697}" "${SUI_HELP_Y:-580}" 1 # "?"
  shot h4-help-mode
  click "$main" 203 94 2 # a pick: the DS1/E1 interface
  local box
  box=$(top)
  shot h5-help-box
  if [ -z "$box" ]; then
    say "held-input: no box after the pick"
  else
    local geometry
    geometry=$(xdotool getwindowgeometry "$box" | grep -o 'Geometry: [0-9x]*')
    say "held-input: the pick's box ${geometry}, $(others) other window(s)"
    click "$box" "${SUI_OK_X:-200}" "${SUI_OK_Y:-56}" 1
    shot h6-after-ok
    say "held-input: after a click on its OK, $(others) other window(s)"
  fi
  # Keys after a dropped tap: "AB" typed into Contact Name; DHCP with the simulator held (the
  # window waits); meanwhile a tap on the LAN port's greyed DHCP and "7" typed.
  page_tab 6 2
  sub_tab 2 2             # Comm.
  click "$main" 263 114 1 # Contact Name
  xdotool key ctrl+a
  xdotool type --delay 100 "AB"
  sleep 1
  shot h7-contact-typed
  kill -STOP "$simpid"
  click "$main" 712 113 0.5 # the management port's DHCP (a maker button: the focus stays): the window waits
  click "$main" 712 240 0.2 # the greyed DHCP of the LAN port
  xdotool type --delay 100 "7"
  sleep 0.5
  shot h8-during-wait
  sleep 2
  kill -CONT "$simpid"
  sleep 4
  shot h9-after-wait
  say "held-input: Contact Name before (h7-contact-typed.png) and after the wait (h9-after-wait.png)"
  stop_sui
  stop_sim
}

for walk in "${walks[@]}"; do
  say "== $walk"
  "walk_${walk//-/_}"
done

