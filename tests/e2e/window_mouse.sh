#!/usr/bin/env bash
# The mouse wheel and the minimap in the real window, with real X input
# events: the wheel scrolls the map down by two steps of 40 pixels, Shift and
# the wheel three steps to the right, a click on the minimap centres the view
# there. Each view is taken with the game's own snapshot (F8) and checked:
# the map window's picture moved by exactly the steps, and the minimap's
# frame stands around the point clicked. The window asks the window manager
# for the logical screen as its smallest size.
#   window_mouse.sh OSTREL GAME_DIR WORK
# Exit 77 = skipped (no X server can be had).
set -u
ostrel=$1 game=$2 work=$3

source "$(dirname "$0")/window_kit.sh"
WINDOW_TOOLS=(xprop /usr/bin/python3)
window_inside_xvfb "$0" "$@"

mkdir -p "$work"
cd "$work" || exit 1
rm -f log.txt
window_start_game --dir "$game" --log "$work/log.txt" --seed 7
at() { xdotool mousemove --window "$wid" "$1" "$2"; sleep 0.3; }
# F8 writes the screen; the path comes in the message, which a key closes.
snapshot() {
  xdotool key --window "$wid" F8
  sleep 0.6
  local path
  path=$(grep "^message: Screen saved as " log.txt | tail -1 | sed 's/^message: Screen saved as //')
  [[ "$path" == /* ]] || path="$game/$path"   # the program runs in the game folder
  rm -f "$work/$1.bmp"
  [[ -f "$path" ]] || fail "no snapshot for $1: $(tail -2 log.txt)"
  mv "$path" "$work/$1.bmp"
  xdotool key --window "$wid" Return
  sleep 0.4
}
at 400 300
snapshot start
xdotool click --repeat 2 --delay 150 5    # two notches down
sleep 0.4
snapshot wheel
xdotool keydown shift
xdotool click --repeat 3 --delay 150 5    # three notches down with Shift: right
xdotool keyup shift
sleep 0.4
at 400 300
snapshot shift
at 700 50
xdotool click 1                           # the minimap
sleep 0.4
at 400 300
snapshot minimap
# The window's smallest size, for the window manager: the screen it shows
# (the desktop is larger).
hints=$(xprop -id "$wid" WM_NORMAL_HINTS 2>/dev/null || true)
window_quit
grep -q "minimum size: 800 by 600" <<<"$hints" || fail "no minimum size of 800 by 600: $hints"
/usr/bin/python3 - "$work" <<'PY' || fail "the views are not where the mouse put them"
import sys
from PIL import Image
work = sys.argv[1]
def page(name):
    return Image.open(f"{work}/{name}.bmp").load()
start, wheel, shift, mini = page("start"), page("wheel"), page("shift"), page("minimap")
def moved(before, after, dx, dy):
    # after(x, y) shows what before showed at (x + dx, y + dy), inside the map window.
    for y in range(120, 560 - dy, 3):
        for x in range(20, 750 - dx, 3):
            if after[x, y] != before[x + dx, y + dy]:
                return f"pixel {x},{y}"
    return None
for what, fault in (("wheel", moved(start, wheel, 0, 80)), ("shift", moved(wheel, shift, 120, 0))):
    if fault:
        print(what, "did not move the map as the steps say:", fault)
        sys.exit(1)
# The minimap's frame (colour 3) around the click at (700, 50).
xs = [x for x in range(640, 791) for y in range(10, 101) if mini[x, y] == 3]
ys = [y for x in range(640, 791) for y in range(10, 101) if mini[x, y] == 3]
if not xs:
    print("no minimap frame")
    sys.exit(1)
cx, cy = (min(xs) + max(xs)) / 2, (min(ys) + max(ys)) / 2
if abs(cx - 700) > 6 or abs(cy - 50) > 6:
    print("the frame's centre is at", cx, cy)
    sys.exit(1)
PY
echo "window mouse test passed"
