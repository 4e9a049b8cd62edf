#!/usr/bin/env bash
# Network play in two real windows on one X display (Xvfb): the host (AXIS)
# and the joining program (ALLIED) connect over the loopback address; a unit
# selected and moved by real X input in the host's window appears in the
# joining program's window (its log names the move as it comes, and its own
# snapshot of the map changes where the unit went). The joining program is
# then killed and started again: it joins again, catches up, and its new
# window shows the move. Then the host quits and the other program is told
# and ends.
#   window_network.sh OSTREL GAME_DIR WORK UNIT_X UNIT_Y DEST_X DEST_Y
# Exit 77 = skipped (no X server can be had).
set -u
ostrel=$1 game=$2 work=$3 ux=$4 uy=$5 dx=$6 dy=$7

source "$(dirname "$0")/window_kit.sh"
WINDOW_TOOLS=(/usr/bin/python3)
window_inside_xvfb "$0" "$@"

mkdir -p "$work"
cd "$work" || exit 1
rm -rf host join && mkdir host join
cp -r "$game/." host/ && cp -r "$game/." join/
jpid=
fail() { echo "FAIL: $*"; kill "$pid" "$jpid" 2>/dev/null; exit 1; }
window_of() {  # the visible window of process $1
  local w=
  for _ in $(seq 100); do
    w=$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -1)
    [[ -n "$w" ]] && break
    sleep 0.2
  done
  echo "$w"
}
"$ostrel" --dir host --log "$work/host.log" --seed 7 --host 0 >host.out 2>&1 &
pid=$!
for _ in $(seq 100); do grep -q "port [0-9]" host.out && break; sleep 0.1; done
port=$(grep -o "port [0-9]*" host.out | head -1 | cut -d' ' -f2)
[[ -n "$port" ]] || fail "the host printed no port: $(cat host.out)"
wid=$(window_of "$pid")
[[ -n "$wid" ]] || fail "no host window"
"$ostrel" --dir join --log "$work/join.log" --join "127.0.0.1:$port" >join.out 2>&1 &
jpid=$!
jwid=$(window_of "$jpid")
[[ -n "$jwid" ]] || fail "no joining window"
xdotool windowmove "$jwid" 224 168
xdotool windowmove "$wid" 0 0
xdotool windowactivate --sync "$wid" 2>/dev/null || xdotool windowraise "$wid"
for _ in $(seq 100); do grep -q "you play ALLIED" join.log 2>/dev/null && break; sleep 0.1; done
grep -q "net: Connected to 127.0.0.1: you play ALLIED" join.log || fail "not connected: $(tail -3 join.log)"
grep -q "net: Connected to 127.0.0.1: you play AXIS" host.log || fail "the host did not connect"
sleep 1
xdotool key --window "$wid" Return        # the start-up pause and the connection's line
xdotool key --window "$jwid" Return
sleep 0.5
xdotool key --window "$wid" Return
xdotool key --window "$jwid" Return
sleep 0.5
# The joining window's own snapshot (F8), before and after the move.
snapshot() {
  xdotool key --window "$jwid" F8
  sleep 0.8
  [[ -f join/Snapshot.bmp ]] || fail "no snapshot: $(tail -2 join.log)"
  mv join/Snapshot.bmp "$1"
  xdotool key --window "$jwid" Return
  sleep 0.4
}
# Exit 0 when the map around the destination differs between two snapshots.
moved_between() {
  /usr/bin/python3 - "$1" "$2" "$dx" "$dy" <<'PY'
import sys
from PIL import Image
a, b = Image.open(sys.argv[1]).convert("RGB"), Image.open(sys.argv[2]).convert("RGB")
x, y = int(sys.argv[3]), int(sys.argv[4])
changed = sum(a.getpixel((i, j)) != b.getpixel((i, j))
              for i in range(max(0, x - 20), min(800, x + 20)) for j in range(max(0, y - 20), min(600, y + 20)))
print("pixels changed at the destination:", changed)
sys.exit(0 if changed > 50 else 1)
PY
}
snapshot before.bmp
at() { xdotool mousemove --window "$wid" "$1" "$2"; sleep 0.3; }
at "$ux" "$uy"; xdotool click 1; sleep 0.5   # select a unit in the host's window
at "$dx" "$dy"; xdotool click 1; sleep 0.5   # move it
for _ in $(seq 50); do grep -q "^action: AXIS moves " join.log && break; sleep 0.1; done
move=$(grep "^action: AXIS moves " join.log | head -1)
[[ -n "$move" ]] || fail "the move did not reach the joining program: $(tail -4 join.log)"
sleep 0.5
snapshot after.bmp
moved_between before.bmp after.bmp || fail "the joining window does not show the move"
# The joining program killed mid-turn and started again: it joins again,
# catches up, and its new window shows the move too.
kill -9 "$jpid"; wait "$jpid" 2>/dev/null
for _ in $(seq 100); do grep -q "The connection to the opponent was lost" host.log && break; sleep 0.1; done
grep -q "net: The connection to the opponent was lost" host.log || fail "the host did not see the loss"
xdotool key --window "$wid" Return        # the host's box of the lost connection
"$ostrel" --dir join --log "$work/join.log" --join "127.0.0.1:$port" >join.out 2>&1 &
jpid=$!
jwid=$(window_of "$jpid")
[[ -n "$jwid" ]] || fail "no joining window the second time"
xdotool windowmove "$jwid" 224 168
for _ in $(seq 300); do [[ $(grep -c "net: Connected to 127.0.0.1: you play ALLIED" join.log) -ge 2 ]] && break; sleep 0.1; done
[[ $(grep -c "net: Connected to 127.0.0.1: you play ALLIED" join.log) -ge 2 ]] || fail "not connected again: $(tail -3 join.log)"
cmp -s host/ostrel-net.record join/ostrel-net.record || fail "the records differ after joining again"
sleep 1
xdotool key --window "$jwid" Return       # the start-up pause and the connection's line
xdotool key --window "$wid" Return        # the host's connection line
sleep 0.5
xdotool key --window "$jwid" Return
sleep 0.5
snapshot again.bmp
moved_between before.bmp again.bmp || fail "the window started again does not show the move"
# The game goes on: the host ends its Movement phase, and the joining
# program started again watches it (after the boxes of the phase's end on
# both screens).
xdotool windowactivate --sync "$wid" 2>/dev/null || xdotool windowraise "$wid"
sleep 0.5
xdotool key --window "$wid" F2
for _ in $(seq 150); do grep -q "^action: AXIS ends the Movement phase" join.log && break; sleep 0.1; done
grep -q "^action: AXIS ends the Movement phase" join.log || fail "the game did not go on: $(tail -3 join.log)"
xdotool key --window "$wid" Escape        # the host quits ...
sleep 0.5
xdotool key --window "$wid" Return        # ... confirmed
for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.2; done
kill -0 "$pid" 2>/dev/null && fail "the host did not end after QUIT"
for _ in $(seq 100); do grep -q "The opponent left the game" join.log && break; sleep 0.1; done
grep -q "net: The opponent left the game" join.log || fail "the joining program was not told: $(tail -3 join.log)"
xdotool key --window "$jwid" Return 2>/dev/null
for _ in $(seq 100); do kill -0 "$jpid" 2>/dev/null || break; sleep 0.2; done
kill -0 "$jpid" 2>/dev/null && fail "the joining program did not end"
echo "ok: $move"
