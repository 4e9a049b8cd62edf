#!/usr/bin/env bash
# Starts the real game in a real X server (Xvfb) and drives it with real X
# input events: dismiss the credits, open a menu, select and move a unit,
# advance the phase, quit through the confirmation. Checks a screenshot of
# the window and the exit status.
#   window_smoke.sh OSTREL GAME_DIR WORK UNIT_X UNIT_Y DEST_X DEST_Y
# Exit 77 = skipped (no X server can be had).
set -u
ostrel=$1 game=$2 work=$3 ux=$4 uy=$5 dx=$6 dy=$7

source "$(dirname "$0")/window_kit.sh"
WINDOW_TOOLS=(import /usr/bin/python3)
window_inside_xvfb "$0" "$@"

mkdir -p "$work"
cd "$work" || exit 1
rm -f log.txt
window_start_game --dir "$game" --log "$work/log.txt" --seed 7
at() { xdotool mousemove --window "$wid" "$1" "$2"; sleep 0.2; }
click() { at "$1" "$2"; xdotool click "${3:-1}"; sleep 0.4; }
click 100 8                               # the GAME menu opens ...
sleep 0.3
import -window root "$work/menu.png" || fail "no screenshot"
xdotool key --window "$wid" Escape        # ... and closes on the title row
sleep 0.3
click "$ux" "$uy"                         # select a unit
click "$dx" "$dy"                         # move it
import -window root "$work/moved.png" || fail "no screenshot"
xdotool key --window "$wid" F2            # next phase
sleep 0.5
xdotool key --window "$wid" Return        # dismiss the phase message
sleep 0.5
window_quit
/usr/bin/python3 - "$work/menu.png" "$work/moved.png" <<'PY' || fail "screenshots look wrong"
import sys
from PIL import Image
for path in sys.argv[1:]:
    im = Image.open(path).convert("RGB").crop((0, 0, 800, 600))
    colours = im.getcolors(1 << 20)
    if colours is None or len(colours) < 8:
        print(path, "has too few colours:", None if colours is None else len(colours))
        sys.exit(1)
PY
grep -q "No units have Moved" log.txt && fail "the move did not happen: $(cat log.txt)"
echo "window smoke test passed"
cat log.txt
