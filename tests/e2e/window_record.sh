#!/usr/bin/env bash
# Plays the real game in a real X server (Xvfb) with real X input events and
# records it (--record): dismiss the credits, select and move a unit, end the
# phase, save the game (F7), quit. Then replays the recording headless
# (--script) in a fresh copy of the scenario, and checks that the replay
# wrote the same log and the same saved game.
#   window_record.sh OSTREL GAME_DIR WORK UNIT_X UNIT_Y DEST_X DEST_Y
# Exit 77 = skipped (no X server can be had).
set -u
ostrel=$1 game=$2 work=$3 ux=$4 uy=$5 dx=$6 dy=$7

source "$(dirname "$0")/window_kit.sh"
WINDOW_TOOLS=()
window_inside_xvfb "$0" "$@"

rm -rf "$work"
mkdir -p "$work"
cd "$work" || exit 1
cp -r "$game" played
cp -r "$game" replayed
# No --seed: the recording names the seed drawn from the time of day.
window_start_game --dir played --log "$work/log1.txt" --record "$work/game.rec"
at() { xdotool mousemove --window "$wid" "$1" "$2"; sleep 0.2; }
click() { at "$1" "$2"; xdotool click "${3:-1}"; sleep 0.4; }
click "$ux" "$uy"                         # select a unit
click "$dx" "$dy"                         # move it
xdotool key --window "$wid" F2            # next phase: its message times out unread
sleep 4
xdotool key --window "$wid" F7            # save the game
sleep 0.5
xdotool key --window "$wid" Return        # the saved message
sleep 0.5
window_quit
grep -q "^# seed [0-9]* drawn$" game.rec || fail "the recording names no drawn seed: $(head game.rec)"
grep -q "^tick 5$" game.rec || fail "the recording has no 5 ms tick"
save=$(cd played && find . -iname 'ostrel.sav' | head -1)
[[ -n "$save" ]] || fail "the game was not saved: $(cat log1.txt)"

"$ostrel" --script game.rec --dir replayed --log "$work/log2.txt" >stdout2.txt 2>stderr2.txt
status=$?
[[ $status -eq 0 ]] || fail "the replay ended with status $status: $(cat stderr2.txt)"
cmp -s log1.txt log2.txt || fail "the replay's log differs: $(diff log1.txt log2.txt)"
cmp -s "played/$save" "replayed/$save" || fail "the replay saved another game"
grep -q "No units have Moved" log1.txt && fail "the move did not happen: $(cat log1.txt)"

# --replay in the window, eight times as fast; the recording's QUIT is not
# carried out: at its end the game is live and quits on real keys.
cp -r "$game" watched
"$ostrel" --replay game.rec --dir watched --log "$work/log3.txt" >stdout3.txt 2>stderr3.txt &
pid=$!
wid=$(timeout 20 xdotool search --sync --onlyvisible --name "Invasion of Ostrel 1943" | head -1)
[[ -n "$wid" ]] || fail "no replay window appeared: $(cat stderr3.txt)"
xdotool windowfocus --sync "$wid" 2>/dev/null || true
for _ in 1 2 3; do xdotool key --window "$wid" plus; sleep 0.1; done
for _ in $(seq 100); do
  [[ $(grep -c "Do you want to Quit" log3.txt 2>/dev/null) -ge 1 ]] && break
  sleep 0.2
done
sleep 1
kill -0 "$pid" 2>/dev/null || fail "the replay ended the program: $(cat stderr3.txt)"
xdotool key --window "$wid" Escape
sleep 0.5
xdotool key --window "$wid" Return
for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.2; done
kill -0 "$pid" 2>/dev/null && fail "the live game did not end after QUIT"
wait "$pid"; status=$?
[[ $status -eq 0 ]] || fail "the replay's exit status $status: $(cat stderr3.txt)"
{ cat log1.txt; grep "Do you want to Quit" log1.txt; } | cmp -s - log3.txt ||
  fail "the window replay's log differs: $(diff log1.txt log3.txt)"
echo "window recording replayed headless to the same game"
cat log1.txt
