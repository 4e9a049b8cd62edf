#!/usr/bin/env bash
# Measures the processor time the idle game uses: starts it in a virtual X
# server, closes the credits, leaves the pointer over the map and reads the
# process's CPU time over 10 seconds.
#   scripts/measure_idle_cpu.sh [build/ostrel] [build/game]
set -euo pipefail
ostrel=${1:-build/ostrel}
game=${2:-build/game}
if [[ -z "${OSTREL_IDLE_INNER:-}" ]]; then
  OSTREL_IDLE_INNER=1 exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$ostrel" "$game"
fi
"$ostrel" --dir "$game" >/dev/null 2>&1 &
pid=$!
wid=$(timeout 20 xdotool search --sync --onlyvisible --name "Invasion of Ostrel 1943" | head -1)
sleep 2
xdotool key --window "$wid" Return
xdotool mousemove --window "$wid" 400 300
sleep 1
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
t0=$(ticks); sleep 10; t1=$(ticks)
kill "$pid"
hz=$(getconf CLK_TCK)
awk -v d=$((t1 - t0)) -v hz="$hz" 'BEGIN { printf "idle game: %.1f%% of one core\n", 100 * d / hz / 10 }'
